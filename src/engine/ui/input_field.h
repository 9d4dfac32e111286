#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace devava::ui {

/// One line of typed text. A tap gives it the keyboard; Return or a press elsewhere ends the edit.
class InputField : public Control, public IDeselect {
 public:
  const std::string& GetText() const { return text; }
  /// Cuts the text to the limit, and raises `onValueChanged` if it changes.
  void SetText(std::string_view newText);
  bool IsEditing() const { return editing; }

  void Describe(Properties& properties) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDeselect(const PointerEvent&) override { EndEdit(); }

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  /// Shows a dot for each character.
  bool masked = false;
  /// In characters; 0 is no limit.
  int limit = 0;
  /// A left-aligned text that shows the value, or as much of its end as fits.
  Handle<Text> label;
  /// Optional: shown while there is no text; blinks at the text's end, as a child of the label anchored left.
  Handle<Object> placeholder;
  Handle<Object> caret;

 protected:
  void OnUpdate() override;
  void OnLayout() override;
  void OnDisable() override;

 private:
  void EndEdit();
  std::string VisibleText() const;

  std::string text;
  bool editing = false;
};

}  // namespace devava::ui
