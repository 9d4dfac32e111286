#pragma once

#include "engine/scene/component.h"

/// The developer mode's buttons. Outside that mode they do nothing.
namespace devava {

/// On the home screen: grants coins and tools, and steps through the groups of each A/B test. It turns the log on.
class Home_TestButtonGroup : public Component {
 protected:
  void OnWake() override;

 private:
  void ShowLabels();
};

/// In the play scene: solves the board, grants tools, and shows and shortens the interstitials' cool-down.
class Game_TestButtonGroup : public Component {
 protected:
  void OnWake() override;
  void OnUpdate() override;
};

}  // namespace devava
