/*
 * Keeps the text or picture of an object in step with the language table. Waking takes the
 * authored wording as the default and subscribes to the language event. Enabling, SetData and that
 * event all run ChangeByLanguage, which renews the text first and then the picture.
 */
#include "i18n/change_language.h"

#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "i18n/mulit_language_manager_text.h"

namespace devava {

void ChangeLanguage::Describe(Properties& properties) {
  properties.Add("key", ChangeText_Key);
  properties.Add("imageKey", ChangeImage_Key);
  properties.Add("default", DefaultString);
  properties.Add("tail", TailString);
}

void ChangeLanguage::OnWake() {
  // The wording has to be read before ChangeTextByLanguage first overwrites it; read later, it
  // would be a translation and not the authored default.
  if (const auto text = Get<ui::Text>()) DefaultString = text->GetText();
  MulitLanguageManagerText::Instance().onEvent_ChangeLanguage.Add(this, [this] { ChangeByLanguage(); });
}

void ChangeLanguage::ChangeByLanguage(std::string_view textKey, std::string_view imageKey) {
  if (!textKey.empty()) ChangeText_Key = textKey;
  if (!imageKey.empty()) ChangeImage_Key = imageKey;
  ChangeTextByLanguage();
  ChangeImageByLanguage();
}

void ChangeLanguage::SetData(std::string_view textKey, std::string_view defaultWording) {
  ChangeText_Key = textKey;
  DefaultString = defaultWording;
  ChangeByLanguage();
}

void ChangeLanguage::ChangeTextByLanguage() {
  const auto text = Get<ui::Text>();
  // An empty key leaves the shown text alone, so neither DefaultString nor TailString is written
  // then.
  if (text && !ChangeText_Key.empty()) text->SetText(Localised(ChangeText_Key, DefaultString) + TailString);
}

void ChangeLanguage::ChangeImageByLanguage() {
  if (ChangeImage_Key.empty()) return;
  const std::string path = Localised(ChangeImage_Key, ChangeImage_Key);
  // Not every language has its own picture; without one the image shows none.
  const bool exists = resources::HasPicture(path);
  // A RawImage is changed only where the object has no Image.
  if (const auto image = Get<ui::Image>()) {
    image->sprite = exists ? resources::LoadSprite(path) : Sprite();
  } else if (const auto rawImage = Get<ui::RawImage>()) {
    rawImage->texture = exists ? resources::LoadTexture(path) : Texture();
  }
}

void ChangeLanguage::ChangeLine(Handle<Object> textObject) {
  const auto text = Object::Part<ui::Text>(textObject);
  const Handle<Object> line = object->ChildCount() > 0 ? object->ChildAt(0) : nullptr;
  if (!text || !line || line->Name() != "line" || !line->Get<ui::Image>()) return;
  if (const auto underline = line->Get<FlowParentUnderLine>()) {
    // The size is set before the width is measured, so that the bar fits the text as it is finally
    // shown.
    text->size = text->FittedSize();
    underline->UpdateWeight(text->PreferredWidth());
  }
}

}  // namespace devava
