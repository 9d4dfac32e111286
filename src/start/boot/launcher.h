#pragma once

#include "engine/scene/component.h"

namespace devava {

/// The boot's last step: loads the player's progress, waits for consent, and opens the home screen.
class Launcher : public Component {
 public:
  void Launch();

 protected:
  void OnUpdate() override;

 private:
  void WillShowPrivacy();
  void overBuildingPuzzleInfo();
  bool IsCanInGame() const;

  bool AlreadyBuildingPuzzle = false;
  bool AlreadyFinishPuzzleInfo = false;
  bool AlreadyJump = false;
  bool privacyShown = false;
};

}  // namespace devava
