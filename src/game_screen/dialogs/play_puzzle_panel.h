#pragma once

#include "home/home_panel_parent.h"

namespace devava {

// INTERIM: the continue dialog; only what the home controller calls, doing nothing.
class PlayPuzzlePanel : public HomePanelParent {
 public:
  void SetData(std::shared_ptr<BuildingPuzzleInfo> /*savedGame*/, const std::string& /*scene*/) {}
};

}  // namespace devava
