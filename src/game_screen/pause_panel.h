#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "ui_kit/scale_scene.h"

namespace devava {

class DevavaPuzzleController;

/// The dialog that covers the board while the game is paused, on "PausePanel". Resuming and going home first offer an
/// interstitial ad; restarting never does.
class Pause_Panel : public Component {
 public:
  void SetData(Handle<DevavaPuzzleController> controller);
  /// Does nothing while it is shown.
  void Show_PausePanel(float secondsPlayed);
  void ClosePanel() { object->SetActive(false); }

  /// Hours, minutes and seconds, of at least two digits each: "01:02:05".
  static std::string TimeText(float seconds);

 protected:
  void OnWake() override;

 private:
  void Close_PausePanel();
  void Continue_PausePanel();
  void Back_PausePanel();
  void Restart_PausePanel();

  void ResumeAfterAd();
  void ReadyClosePanel();
  Routine CorutineBackHome();
  void ShowThumbnail();

  Handle<DevavaPuzzleController> board;
  ScaleScene scaleIn;
  /// Back or Restart has been pressed. From then on nothing resumes the game, and nothing leaves a second time.
  bool leaving = false;
};

}  // namespace devava
