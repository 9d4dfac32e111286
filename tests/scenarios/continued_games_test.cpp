#include <fmt/format.h>

#include "app/scene_utils.h"
#include "config/player_configuration.h"
#include "engine/ui/button.h"
#include "game_screen/dialogs/selection_panel.h"
#include "home/banner/banner_control.h"
#include "home/banner/my_scroll_loop.h"
#include "home/home_panel_controler.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "screen_kit/picture_cell.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/win_steps.h"

// A game in progress is continued from every way in, by a hasty player: whatever a second tap a few frames later does,
// and however the start dialog's row of sizes moves meanwhile, the game opens as it was saved and its save is kept.

namespace devava {
namespace {

using enum PiecesCount;

GameConfiguration& Model() { return GameConfiguration::Instance(); }

/// The saved game: a quarter of a rotated 4 by 4 board. The start dialog remembers 6 by 6, and its row is left at
/// 20 by 20, so any size that the row hands on shows.
constexpr PiecesCount kSavedSize = P_4X4;
constexpr int kSavedLocked = 4;

enum class Way {
  FloatingPlayAfterAPictureByFinger,
  FloatingPlayAfterAPicture,
  APictureAfterFloatingPlay,
  ContinueDialogOnTheFeed,
  MyPuzzles,
  DailyCard,
  BannersDailyCard,
  FestivalCell,
  WinsNextPicture,
};

struct WayIn {
  Way way;
  const char* name;
  GameMode mode = GameMode::OVERALL;
};

constexpr WayIn kWaysIn[] = {
    {Way::FloatingPlayAfterAPictureByFinger, "FloatingPlayAfterAPictureByFinger"},
    {Way::FloatingPlayAfterAPicture, "FloatingPlayAfterAPicture"},
    {Way::FloatingPlayAfterAPicture, "FloatingPlayAfterAPictureInBlocks", GameMode::BLOKE},
    {Way::APictureAfterFloatingPlay, "APictureAfterFloatingPlay"},
    {Way::ContinueDialogOnTheFeed, "ContinueDialogOnTheFeed"},
    {Way::ContinueDialogOnTheFeed, "ContinueDialogOnTheFeedInBlocks", GameMode::BLOKE},
    {Way::MyPuzzles, "MyPuzzles"},
    {Way::DailyCard, "DailyCard"},
    {Way::BannersDailyCard, "BannersDailyCard"},
    {Way::FestivalCell, "FestivalCell"},
    {Way::WinsNextPicture, "WinsNextPicture"},
};

/// The free pictures of the feed that are no mystery, in feed order.
std::vector<std::string> FreeFeedPictures() {
  std::vector<std::string> free;
  for (const HomePuzzleInfoPtr& entry : Model().showHomePuzzleInfos) {
    if (Model().GetOneIsFree(entry->puzzleName) && !Model().GetOneIsMysterious(entry->puzzleName))
      free.push_back(entry->puzzleName);
  }
  return free;
}

int FeedIndexOf(const std::string& sid) {
  const HomePuzzleInfoList& feed = Model().showHomePuzzleInfos;
  return std::ranges::find(feed, sid, &HomePuzzleInfo::puzzleName) - feed.begin();
}

class ContinuedGame : public Scenario, public testing::WithParamInterface<std::tuple<WayIn, int>> {
 protected:
  Way way() const { return std::get<0>(GetParam()).way; }
  GameMode mode() const { return std::get<0>(GetParam()).mode; }
  int gap() const { return std::get<1>(GetParam()); }
  bool IsFestival() const { return way() == Way::FestivalCell; }
  bool IsDaily() const { return way() == Way::DailyCard || way() == Way::BannersDailyCard; }

  void SetUp() override {
    if (IsFestival()) {
      game.options.now = DateTime(2022, 3, 12, 10, 0, 0);
      game.preferences["KEY_ChunJiJieRiDongHuaFinish2022"] = 0;
    }
    BootToHome(game);
    const std::vector<std::string> free = FreeFeedPictures();
    ASSERT_GE(free.size(), 2u);
    other = free[0];
    saved = free[1];
    GameReferrer referrer = GameReferrer::NORMAL;
    if (IsDaily()) {
      game.WaitUntil([] { return Model().GetDailyPuzzleInfoByDate(2022, 6, 15) != nullptr; });
      saved = Model().GetDailyPuzzleInfoByDate(2022, 6, 15)->PuzzleSid;
      referrer = GameReferrer::EVERYDAY;
    } else if (IsFestival()) {
      saved = Activity_DataManger::Instance()
                  .Festival(Activity_type::ActivityName_ChunJiJieRi_2022)
                  ->Groups()
                  .front()
                  ->oneCategorys.at(0)
                  .PuzzleSid;
      referrer = GameReferrer::ACTIVITY;
    }
    StoreGame({.size = kSavedSize, .rotation = true, .sid = saved, .mode = mode(), .referrer = referrer},
              {Locked([](BoardCell cell) { return cell.row == 0; })});
    PlayerConfiguration::Instance().ShowSuspension.Set(1);  // as the board's save does
    BootToHome(game);
    LeaveTheRowAtItsFarEnd();
  }

  /// Another picture's start dialog, its row turned to the largest size, and Back without starting.
  void LeaveTheRowAtItsFarEnd() {
    InScene<HomePanelControler>("Panel")->mSelectionPanel->StartOrContinue(other, "home", GameReferrer::NORMAL, true);
    game.WaitFor("StartButton/Text");
    game.Wheel(game.CentreOf("Scroll View"), -40);
    game.Wait(1s);
    game.Tap("SelectionPanel/BackButton");
    game.WaitUntilGone("SelectionPanel");
  }

  using Taps = std::pair<Handle<Object>, Handle<Object>>;

  /// Goes to the way in, and gives the buttons of the first tap and of the second.
  Taps OpenTheWayIn() {
    switch (way()) {
      case Way::FloatingPlayAfterAPictureByFinger:
      case Way::FloatingPlayAfterAPicture:
      case Way::APictureAfterFloatingPlay: {
        OpenHomeTab(game, HomeTabId::Gallery);
        const Handle<Object> picture = ShowFeedPicture(game, FeedIndexOf(other))->Child("EveryItem");
        game.WaitFor("SuspensionPlayButton");
        game.Wait(0.5s);
        const Handle<Object> play = game.Get("SuspensionPlayButton");
        return way() == Way::APictureAfterFloatingPlay ? Taps{play, picture} : Taps{picture, play};
      }
      case Way::ContinueDialogOnTheFeed:
        OpenHomeTab(game, HomeTabId::Gallery);
        TapFeedPicture(game, FeedIndexOf(saved));
        break;
      case Way::MyPuzzles:
        OpenHomeTab(game, HomeTabId::MyPuzzles);
        game.Wait(1s);
        game.Tap(game.Get<UICircularScrollView>("InProgresScrollView")->AllShowGameObject().at(0)->Child("EveryItem"));
        break;
      case Way::DailyCard:
        OpenHomeTab(game, HomeTabId::Daily);
        game.WaitUntil([&] { return game.IsShown("TodayInfo/Mask/BuildingImage/Num"); });
        game.Tap("TodayInfo");
        break;
      case Way::BannersDailyCard: {
        OpenHomeTab(game, HomeTabId::Gallery);
        const auto pager = game.Get<BannerControl>("GalleryScrollView/Content/Banner")->Pager();
        game.WaitUntil([&] { return !pager->prefabs.empty(); });
        game.Wait(1.5s);
        game.Tap(pager->prefabs.at(0));
        break;
      }
      case Way::WinsNextPicture:
        JumpToWin(game, {}, 0, {Model().GetOnePuzzleInfo(saved), Model().GetOnePuzzleInfo(other)});
        ClaimWin(game);
        return {game.Get("Node_1/NextImage"), game.Get("Node_2/NextImage")};
      case Way::FestivalCell: game.Tap(OpenSpringFestivalsFirstGroup(game) + "0/EveryItem"); break;
    }
    game.WaitFor("PuzzleInfo/ContinueButton");
    game.Wait(0.5s);
    // Restart opens the start dialog for the same picture, whose row glides back from its far end.
    return {game.Get("PuzzleInfo/ContinueButton"), game.Get("PuzzleInfo/RestartButton")};
  }

  /// Here a scene loads in two frames, far sooner than on a phone, and a finger's tap takes three. So but for the
  /// story told by finger, the buttons are pressed from code, which takes no frame: the second press comes `gap`
  /// frames after the first, as a tap would on a phone that loads slower. A button gone by then is missed.
  void TapTwice(Taps taps) {
    if (way() == Way::FloatingPlayAfterAPictureByFinger) {
      const Vec2 second = game.CentreOf(taps.second);
      game.Press(game.CentreOf(taps.first));
      game.Release();
      game.Step(gap());
      game.Press(second);
      game.Release();
      return;
    }
    PressIfShown(taps.first);
    game.Step(gap());
    PressIfShown(taps.second);
  }
  static void PressIfShown(Handle<Object> button) {
    if (button && button->IsActive()) button->Get<ui::Button>()->Press();
  }

  std::string other;
  std::string saved;
};

TEST_P(ContinuedGame, OpensAsSavedAndKeepsItsSave) {
  TapTwice(OpenTheWayIn());
  game.Wait(2s);
  // Buttons pressed from code always reach the game; a finger's second tap may land on the dialog that the first one
  // opened, and leave the player at Home with the save kept.
  if (way() != Way::FloatingPlayAfterAPictureByFinger) EXPECT_NE(game.Scene(), "Home") << "no way in opened the game";
  if (game.Scene() != "Home") {
    WaitForPlay(game);
    EXPECT_EQ(game.Scene(), SceneUtils::PlaySceneOf(mode()));
    EXPECT_EQ(Model().chooseMapname, saved) << "the first choice stands";
    EXPECT_EQ(Board()->piecesCount, kSavedSize);
    EXPECT_TRUE(Board()->isRotation);
    EXPECT_EQ(Board()->GetFinishPiecesCount(), kSavedLocked);
    EXPECT_EQ(Model().piecesCount, kSavedSize) << "what the pieces and gestures ask";
    EXPECT_EQ(Model().gameMode, mode());
    EXPECT_TRUE(Model().isRotation);
  }
  const BuildingPuzzleInfoPtr kept = Model().GetOneBuildingPuzzleInfo(saved);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->piecesCount, kSavedSize);
  EXPECT_TRUE(kept->isRoutation);
  EXPECT_EQ(kept->gameMode, mode());
}

INSTANTIATE_TEST_SUITE_P(EveryWayInAndGap, ContinuedGame,
                         testing::Combine(testing::ValuesIn(kWaysIn), testing::Range(0, 11)), [](const auto& info) {
                           return fmt::format("{}_{}Frames", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace devava
