#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace devava {

/// Localises the text or the picture of its object, each time that it is enabled. The authored text is the default
/// wording: `<Text text="Start"/><ChangeLanguage key="Home_SelectionDifficulty_Start"/>`.
class ChangeLanguage : public Component {
 public:
  /// Switches to other keys; an empty one stays as it is.
  void ChangeByLanguage(std::string_view textKey = {}, std::string_view imageKey = {});
  /// Replaces the text key and the default wording, also with empty ones.
  void SetData(std::string_view textKey, std::string_view defaultWording);
  /// Makes this object's first child, if that is a "line", as wide as the text of `textObject`.
  void ChangeLine(Handle<Object> textObject);

  void Describe(Properties& properties) override;

  std::string ChangeText_Key;
  /// The table maps it to a resource path; it is its own default.
  std::string ChangeImage_Key;
  std::string DefaultString;
  /// Appended to the localised text.
  std::string TailString;

 protected:
  void OnWake() override;
  void OnEnable() override { ChangeByLanguage(); }

 private:
  void ChangeTextByLanguage();
  void ChangeImageByLanguage();
};

/// A bar under a text, as wide as that text.
class FlowParentUnderLine : public Component {
 public:
  void UpdateWeight(float width) { object->SetWidth(width); }
};

}  // namespace devava
