#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "screen_kit/show_right_home_data.h"
#include "store/building_puzzle_info.h"

namespace devava {

class HomePanelControler;
class HomeScreen;
class Item_View;

/// Base of every panel of the home scene, and its way to the controller. The component sits in the panel's layout; the
/// controller wakes after the panels and hands itself to each, active or not.
class HomePanelParent : public Component {
 public:
  /// Stores the controller, as what the panels ask of it and as itself for the screens that know it, then calls
  /// `FindObject`.
  virtual void SetHomePanel(Handle<HomeScreen> screen, Handle<HomePanelControler> controller);
  /// Looks up the panel's widgets.
  virtual void FindObject() {}
  /// Reports the panel's page view.
  virtual void Send_PV_Event() {}

  void ShowHomePanel(const ShowRightHomeData& request);
  /// Opens the start dialog for the chosen picture. `scene` is its source: "home", "list", "daily", ...
  void ShowSelectionPanel(const std::string& scene, bool fromUser);
  /// Opens the continue dialog.
  void ShowReStart(std::shared_ptr<BuildingPuzzleInfo> savedGame, const std::string& scene);
  /// Opens the continue dialog if the picture has a saved game; else chooses it for a new game and opens the start
  /// dialog. The caller has saved the return point. While a scene jump is pending it does nothing: the game on its
  /// way keeps its settings.
  void StartOrContinue(const std::string& sid, const std::string& scene, GameReferrer referrer, bool fromUser);
  void ShowUnLock(const std::string& sid, Handle<Item_View> cell);
  /// Saves the return point.
  void SaveCurrentSceneData();
  void BackPanel();
  void ShowNoTouchPanel(float seconds);
  void ShowTotast(std::string_view textId, std::string_view defaultText);

  Handle<HomePanelControler> homePanelControler;

 private:
  Handle<HomeScreen> home;
};

}  // namespace devava
