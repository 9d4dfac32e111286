#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace devava {

class HomePanelControler;

/// The daily spin wheel, on the root of "Prefabs/HomeScene/BigWheel". The popup queue creates it once for the home
/// scene, hands it its context and shows it.
class Wheel : public Component {
 public:
  /// `count` is the running spin total of the newest spin-ledger row; `finish` runs when the panel closes.
  void SetData(Handle<HomePanelControler> home, int count, Action finish);
  /// Origins: "EveryDay_Auto", "Newplayer_Auto", "GalleryPanel_Btn", "CateoriesPanel_Btn".
  void ShowUI(const std::string& origin);

 private:
  Handle<HomePanelControler> homePanelControler;
  Action mFinishAction;
  int WheelCount = 1;
};

}  // namespace devava
