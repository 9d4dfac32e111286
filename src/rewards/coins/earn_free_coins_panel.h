#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace devava {

// INTERIM: the free-coins panel; only what the tool purchase calls, doing nothing.
class EarnFreeCoinsPanel : public Component {
 public:
  void SetData(Action /*refresh*/, Action /*exit*/) {}
  void Show(const std::string& /*reason*/, bool /*first*/, int /*neededCoins*/, Action /*enoughCoins*/) {}
};

}  // namespace devava
