#pragma once

#include "engine/scene/component.h"

namespace devava {

namespace ui {
class Button;
class Text;
}  // namespace ui

/// The overlay on a list of catalogue content: loading, offline with a retry button, or nothing. Its template is
/// "Prefabs/HomeScene/NoNet", which takes no taps but the button's. It works before it has ever been active.
class NoNetPanel : public Component {
 public:
  static constexpr float kRetrySeconds = 5;

  /// Binds the screen's retry action and begins a new round of loading; with `doAction`, a retry starts at once.
  void SetData(bool doAction, Action call, bool isHaveData);
  /// Shows the state that fits, unless this round of loading has ended.
  void AutoShow(bool haveData, bool haveNet);
  /// Shows the overlay with those parts: the indicator over a list, and the message in place of one.
  void ForceShow(bool haveData, bool noData);
  /// The data has arrived: hidden until the next `SetData`.
  void GetDataOver();
  /// A request failed. With data to show, that ends the loading too.
  void GetData_NoNet(bool haveData);

 protected:
  void OnWake() override { FindParts(); }

 private:
  void FindParts();
  void Retry();
  /// Goes on while the overlay is hidden.
  Routine WaitSecend();
  void ShowWhat(bool isRetry);
  void ShowParts(bool haveData, bool noData);
  void SetBusy(bool busy);

  Handle<Object> NoData;
  Handle<Object> HaveData;
  Handle<ui::Text> ContentText;
  Handle<ui::Button> ReTry_btn;
  Action CallFunc;
  RoutineHandle wait;
  bool IsFinish = false;
  bool mIsHaveData = false;
};

}  // namespace devava
