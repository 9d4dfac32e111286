#pragma once

#include "screen_kit/home_panel_parent.h"
#include "store/building_puzzle_info.h"
#include "ui_kit/dialog_transition.h"

namespace devava {

/// The continue dialog of a picture with a game in progress. It hides as it wakes, and opens whenever it is activated.
class PlayPuzzlePanel : public HomePanelParent {
 public:
  /// Shows that game and begins to load its picture. `scene` names the page that it was tapped on.
  void SetData(std::shared_ptr<BuildingPuzzleInfo> game, std::string_view scene);

  void ContinueGame();
  /// Opens the start dialog. The saved game stays until the new one is saved over it.
  void RestartGame(bool fromUser);
  void ClosePanel();

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  std::shared_ptr<BuildingPuzzleInfo> buildingPuzzleInfo;
  std::string mFromScene;
  DialogTransition transition;
};

}  // namespace devava
