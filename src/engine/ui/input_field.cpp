/*
 * Keeps the typed text, edits it while the field has the keyboard, and shows it through the label.
 * A press on a usable field starts the edit, and updates apply Backspace, then typed characters,
 * then the test for the end. Each edit passes through `SetText`, so the filter and the limit hold
 * for all of them.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace devava::ui {
namespace {

constexpr char32_t kMaskDot = U'\u2022';
constexpr double kBlinkSeconds = 1;

}  // namespace

void InputField::SetText(std::string_view newText) {
  std::u32string characters = strings::ToCodePoints(newText);
  // Control characters such as line breaks go before the limit counts: with a limit of 3, "a", a
  // line break and "bcd" leave "abc".
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  if (limit > 0 && std::ssize(characters) > limit) characters.resize(limit);
  const std::string accepted = strings::FromCodePoints(characters);
  // `text` is replaced before the event, so a listener that calls `GetText` sees the new value.
  if (std::exchange(text, accepted) != accepted) onValueChanged.Raise(accepted);
}

void InputField::Describe(Properties& properties) {
  Control::Describe(properties);
  properties.Add("text", text);
  properties.Add("masked", masked);
  properties.Add("limit", limit);
  properties.Add("label", label);
  properties.Add("placeholder", placeholder);
  properties.Add("caret", caret);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  editing = IsUsable();
}

void InputField::OnUpdate() {
  if (!editing) return;
  if (Input::KeyPressed("Backspace") && !text.empty()) {
    std::u32string characters = strings::ToCodePoints(text);
    characters.pop_back();
    SetText(strings::FromCodePoints(characters));
  }
  if (!Input::TypedText().empty()) SetText(text + Input::TypedText());
  // Tested last, so that characters typed in the same frame as Return still reach `onEndEdit`.
  if (Input::KeyPressed("Return") || !IsUsable()) EndEdit();
}

void InputField::OnLayout() {
  Control::OnLayout();
  if (placeholder) placeholder->SetActive(text.empty());
  if (!label) return;
  label->rich = false;
  label->SetText(VisibleText());
  if (!caret) return;
  caret->SetActive(editing && std::fmod(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2);
  caret->SetAnchoredPosition({label->PreferredWidth(), caret->AnchoredPosition().y});
}

void InputField::OnDisable() {
  Control::OnDisable();
  // This drops the edit without raising `onEndEdit`.
  editing = false;
}

void InputField::EndEdit() {
  // The flag is cleared first, so a deselect after Return raises nothing more.
  if (std::exchange(editing, false)) onEndEdit.Raise(std::string(text));
}

std::string InputField::VisibleText() const {
  std::u32string characters = strings::ToCodePoints(text);
  // Masked before measuring, because the dots' width decides how much fits.
  if (masked) std::ranges::fill(characters, kMaskDot);
  std::u32string_view end = characters;
  while (!end.empty() && label->WidthOf(strings::FromCodePoints(end)) > label->object->Width()) end.remove_prefix(1);
  return strings::FromCodePoints(end);
}

}  // namespace devava::ui
