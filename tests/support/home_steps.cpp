/*
 * Brings a TestGame to a settled home screen and works its tabs, picture feed and spring festival
 * page. BootToHome prepares preferences and player data while the game is still booting, then
 * waits for the scene. The feed steps share one index, the position in the model's
 * showHomePuzzleInfos: the First functions find it, and ShowFeedPicture and TapFeedPicture use it
 * as the cell number.
 */
#include "tests/support/home_steps.h"

#include "app/game_times.h"
#include "config/coin_data.h"
#include "config/player_configuration.h"
#include "engine/ui/scroll_view.h"
#include "events/heng/heng_activity.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "events/heng/jie_ri_select_one.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "screen_kit/picture_cell.h"

namespace devava {
namespace {

int FirstFeedPicture(const std::function<bool(const std::string&)>& fits) {
  const HomePuzzleInfoList& feed = GameConfiguration::Instance().showHomePuzzleInfos;
  // Each entry is projected to its puzzleName, so the predicate sees only that string. No match
  // throws, so callers never get an index past the end.
  const auto found = std::ranges::find_if(feed, fits, &HomePuzzleInfo::puzzleName);
  if (found == feed.end()) throw std::runtime_error("the feed has no such picture");
  return found - feed.begin();
}

}  // namespace

void MarkTodaysPopupsShown() {
  PlayerConfiguration& player = PlayerConfiguration::Instance();
  for (auto* lastShown : {&player.LastCloseTurnTableTime, &player.LastCloseWanShengJie_2021_panelTime,
                          &player.LastCloseShengDanJie_2021_panelTime, &player.LastCloseQingRenJie_2022_panelTime,
                          &player.LastCloseChunJiJieRi_2022_panelTime}) {
    lastShown->Set(GameTimes::NowText());
  }
}

// A preference the test has set beforehand is kept, since emplace does not overwrite. The gift
// coins go only to a player without data, so a restart on a used data folder keeps its balance.
void BootToHome(TestGame& game, int giftCoins) {
  game.preferences.emplace("confirm_privacy", 1);
  game.preferences.emplace("KEY_ShowNewPlayer", 0);
  game.preferences.emplace("KEY_ShowFirstRoutation", 0);
  game.Restart();
  // The boot has opened the store and read the preferences a second before the home scene, whose popups ask them.
  game.WaitUntil([] { return GameConfiguration::Existing() && !GameConfiguration::Existing()->styleDatas.empty(); });

  GameConfiguration& model = GameConfiguration::Instance();
  if (!model.GetHaveNewPlayerData()) model.SetCoinData(giftCoins, reasons::kNewPlayer);
  MarkTodaysPopupsShown();
  WaitForHome(game);
}

void WaitForHome(TestGame& game) {
  game.WaitForScene("Home");
  game.Step(2);
  for (const char* overlay : {"LoadingBig", "LoadingSmall", "NoADTouchPanel"}) game.WaitUntilGone(overlay);
}

void OpenHomeTab(TestGame& game, HomeTabId tab) {
  // Indexed by the value of HomeTabId, so the order here must follow the enum.
  constexpr const char* kButtons[] = {"Gallery", "Cateories", "MyPuzzles", "Daily"};
  game.Tap(std::string("BottomNavigationBar/") + kButtons[static_cast<int>(tab)]);
}

Handle<PictureCell> ShowFeedPicture(TestGame& game, int index) {
  const auto list = game.Get<UICircularScrollView>("GalleryScrollView");
  game.WaitUntil([&] { return index < std::ssize(list->GetAllCell()); });
  // A cell can be null while its item is not bound, and a bound one can still be out of reach of a
  // tap; both cases call for scrolling.
  if (const Handle<Object> bound = list->GetAllCell()[index]; !bound || !game.CanTap(bound->Child("EveryItem"))) {
    const float end = list->Content()->Height() - list->object->Height();
    // The integer division comes first and gives the row: index 7 with 2 to a row and cells 300
    // high scrolls to 3 * 300 = 900. The cap keeps the last rows from scrolling past the end of
    // the content.
    list->ShowItem(std::min(index / list->m_Row * list->m_CellGameObject->Height(), end));
    game.Step();
  }
  // A player looks before tapping: the thumbnail is in, the list has stopped, and the cell stands where it stood a
  // few frames ago.
  constexpr int kStillFrames = 3;
  std::optional<Vec2> last;
  int still = 0;
  // The cell is fetched anew at each check, since the list may bind it to another object. Any
  // check that is not steady sets the count back to zero, and the first ready one has no earlier
  // position to compare with, so at least four ready checks in a row are needed.
  game.WaitUntil([&] {
    const Handle<ui::ScrollView> view = list->ScrollRect();
    const Handle<Object> bound = list->GetAllCell()[index];
    const auto shown = bound && bound->IsActive() ? bound->Get<PictureCell>() : nullptr;
    const bool ready = shown && shown->puzzleInfo && shown->puzzleInfo->thumbnail;
    const auto at = ready ? std::optional(game.CentreOf(bound->Child("EveryItem"))) : std::nullopt;
    const bool steady = at && last && glm::distance(*at, *last) < 0.5f;
    still = steady && !view->IsDragging() && view->velocity == Vec2(0) ? still + 1 : 0;
    last = at;
    return still >= kStillFrames;
  });
  return list->GetAllCell()[index]->Get<PictureCell>();
}

std::string TapFeedPicture(TestGame& game, int index) {
  const Handle<PictureCell> cell = ShowFeedPicture(game, index);
  // Read before the tap, while the cell is known to show this picture.
  const std::string sid = cell->OfferedSid();
  game.Tap(cell->Child("EveryItem"));
  return sid;
}

int FirstFreeFeedPicture() {
  const GameConfiguration& model = GameConfiguration::Instance();
  // A picture can be free and mysterious at once; those are passed over.
  return FirstFeedPicture(
      [&](const std::string& sid) { return model.GetOneIsFree(sid) && !model.GetOneIsMysterious(sid); });
}

int FirstLockedFeedPicture() { return FirstFeedPicture(IsLock); }

// Opens the page through the panel instead of by taps, then taps the first card. The returned path
// ends in a slash, so that a caller can append the name of a child.
std::string OpenSpringFestivalsFirstGroup(TestGame& game) {
  game.Get<HomePanelControler>("Panel")->ShowHomePanel(
      {.ShowChoosePanel = HomeTabId::Activity, .WhichCateor_Two = "ActivityName_ChunJiJieRi_2022", .SendEvent = true});
  game.WaitFor("Activity_ChunJiJieRi_2022_Selection");
  const auto page = game.Get<HengActivity>("Activity_ChunJiJieRi_2022_Selection");
  // The list must have a card before front() is called on it, and the tap must wait until
  // BlokeScreen is gone.
  game.WaitUntil([&] { return !page->mScrollView->Cards().empty() && !game.IsShown("BlokeScreen"); });
  game.Wait(0.5s);
  game.Tap(page->mScrollView->Cards().front());
  game.WaitFor("Activity_ChunJiJieRi_Heng_One_Selection");
  game.Wait(1s);
  return "Activity_ChunJiJieRi_Heng_One_Selection/ScrollView/Content/";
}

}  // namespace devava
