#pragma once

#include "board/devava_puzzle_controller.h"

namespace devava {

/// The whole picture at once: the mode of every new game.
class DevavaPuzzleController_OVERALL : public DevavaPuzzleController {
 public:
  bool IsWin() override;

 protected:
  void OnWake() override;
  std::string PictureLabel() const override { return "WinSceneScript GetDevavaTexture_Overall"; }
  int PiecesPerFrame() const override { return max_row; }
};

}  // namespace devava
