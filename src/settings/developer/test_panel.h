#pragma once

#include "engine/scene/component.h"

namespace devava {

namespace ui {
class InputField;
}

/// Asks for the developer mode's pass phrase, whose MD5 digest is the setting "developer_digest". While that is empty,
/// no phrase is right. A wrong phrase earns an ad.
class TestPanel : public Component {
 public:
  /// The build whose identifier is the setting "internal_app_id" is let in without being asked.
  void ShowTestPanel();
  void Close() { object->SetActive(false); }

 protected:
  void OnWake() override;

 private:
  void Confirm();
  void TurnDeveloperModeOn();
  void DoAD();

  Handle<ui::InputField> mInputField;
  Handle<Object> TestButtonGroup;
};

}  // namespace devava
