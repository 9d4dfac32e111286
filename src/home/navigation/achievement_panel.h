#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace devava {

/// A page that its child "BackAchievement_Button" closes. No screen opens it yet.
class AchievementPanel : public Component {
 public:
  void ShowPanel(bool isShow) {
    Child<ui::Button>("BackAchievement_Button")->onClick.Set(this, [this] { object->SetActive(false); });
    object->SetActive(isShow);
  }
};

}  // namespace devava
