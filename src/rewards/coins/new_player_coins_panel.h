#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace devava {

/// The one-time coin gift, on "Prefabs/HomeScene/NewPlayerCoinsPanel" (the plain gift) and
/// "Prefabs/HomeScene/NewPlayerCoinsPanel_FinishNewPlayer" (right after the first-time tutorial).
class NewPlayerCoinsPanel : public Component {
 public:
  /// Called by the popup queue right after it creates the panel; `finish` runs once the panel has faded out.
  void SetData(Action finish, bool isNewPlayer);

 protected:
  Action mFinishAction;
  bool isNewPlayer = false;
};

}  // namespace devava
