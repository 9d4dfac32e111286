#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace devava {

class HomePanelControler;

/// The first-time tutorial, on the root of "Prefabs/Newplayer/NewPlayerPanel". Its two callers, the popup queue and
/// the help button, create the panel and at once hand it the home controller.
class NewPlayerControl : public Component {
 public:
  /// `isFirstPlayer` is false for a replay, which reports nothing and leaves the first-player flags alone. `finish`
  /// runs when the tutorial ends.
  void setControll(Handle<HomePanelControler> home, bool isFirstPlayer, Action finish);

 private:
  Handle<HomePanelControler> homePanelControler;
  bool isFirstPlayer = false;
  Action mFinishAction;
};

}  // namespace devava
