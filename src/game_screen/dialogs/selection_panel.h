#pragma once

#include "home/home_panel_parent.h"

namespace devava {

// INTERIM: the start dialog; only what the home controller calls, doing nothing.
class SelectionPanel : public HomePanelParent {
 public:
  void SetFromScene(const std::string& /*source*/, const std::string& /*thirdPage*/) {}
  void InScene() {}
  void NoAnimationInScene() {}
  void ClosePanel(bool /*sendEvent*/) {}
};

}  // namespace devava
