/*
 * Passes a panel's requests on to the home screen that SetHomePanel stored, so that call has to
 * come first. StartOrContinue also makes a choice: it looks for a saved game, and either offers to
 * continue it or writes the shared game settings and opens the start dialog.
 */
#include "screen_kit/home_panel_parent.h"

#include "analytics/analytic_scene_data.h"
#include "app/scene_utils.h"
#include "model/game_configuration.h"
#include "screen_kit/home_screen.h"

namespace devava {

// Both handles are stored before FindObject runs, so an override may use them already.
void HomePanelParent::SetHomePanel(Handle<HomeScreen> screen, Handle<HomePanelControler> controller) {
  home = screen;
  homePanelControler = controller;
  FindObject();
}

void HomePanelParent::ShowHomePanel(const ShowRightHomeData& request) { home->ShowHomePanel(request); }

// The source is set before the dialog is opened. `fromUser` also serves as the request to send an
// event, so a start made by code asks for none.
void HomePanelParent::ShowSelectionPanel(const std::string& scene, bool fromUser) {
  home->SetSelectionSource(scene, {});
  home->ShowHomePanel(HomeTabId::Selection, fromUser, fromUser);
}

void HomePanelParent::ShowReStart(std::shared_ptr<BuildingPuzzleInfo> savedGame, const std::string& scene) {
  home->ShowReStart(std::move(savedGame), scene);
}

void HomePanelParent::StartOrContinue(const std::string& sid, const std::string& scene, GameReferrer referrer,
                                      bool fromUser) {
  // The home screen is on its way into a game already; that game stands, and its settings with it.
  if (SceneUtils::AlreadyJump()) return;
  GameConfiguration& game = GameConfiguration::Instance();
  if (const auto savedGame = game.GetOneBuildingPuzzleInfo(sid)) return ShowReStart(savedGame, scene);
  // A saved game has returned above and leaves these settings alone. The clear comes first, so
  // that it cannot undo the choice written after it.
  game.ClearNowPlayGameInfo();
  game.chooseMapname = sid;
  game.gameReferrer = referrer;
  AnalyticSceneData::Instance().TypeData = AnalyticSceneData::Type_new;
  ShowSelectionPanel(scene, fromUser);
}

void HomePanelParent::ShowUnLock(const std::string& sid, Handle<Item_View> cell) { home->ShowUnLock(sid, cell); }

void HomePanelParent::SaveCurrentSceneData() { home->SetCurrentSceneData(); }

void HomePanelParent::BackPanel() { home->BackHome(); }

void HomePanelParent::ShowNoTouchPanel(float seconds) { home->ShowNoTouchPanel(seconds); }

void HomePanelParent::ShowTotast(std::string_view textId, std::string_view defaultText) {
  home->ShowTotast(textId, defaultText);
}

}  // namespace devava
