#pragma once

#include "home/home_panel_parent.h"

namespace devava {

// INTERIM: the resume window; only what the home screen calls, doing nothing.
class SuspensionPanel : public HomePanelParent {
 public:
  void ShowInScene() {}
  void ShowOutScene() {}

  bool canShow = false;
  bool NeedSendFirstShow = false;
};

}  // namespace devava
