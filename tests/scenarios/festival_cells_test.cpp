#include "config/player_configuration.h"
#include "events/core/activity_panel.h"
#include "home/home_panel_controler.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

GameConfiguration& Model() { return GameConfiguration::Instance(); }

/// The puzzle cells of a festival group's grid and of a vertical festival page.
class FestivalCells : public Scenario {
 protected:
  enum class Kind { Grid, Vertical };

  static std::string Puzzle(Activity_type festival, int index) {
    return Activity_DataManger::Instance().Festival(festival)->Groups().front()->oneCategorys.at(index).PuzzleSid;
  }
  static Activity_type Festival(Kind kind) {
    return kind == Kind::Grid ? Activity_type::ActivityName_ChunJiJieRi_2022
                              : Activity_type::ActivityName_ShengDanJie_2021;
  }

  /// Boots on a day of the Spring Festival.
  void Boot() {
    game.options.now = DateTime(2022, 3, 12, 10, 0, 0);
    game.preferences["KEY_ChunJiJieRiDongHuaFinish2022"] = 0;
    BootToHome(game);
    PlayerConfiguration::Instance().GameActivity_ShengDanJie_2021.Set("A");
  }
  /// Opens the Spring Festival's first group, or the Christmas page as the host would once its dates allow; answers
  /// the path of the cells' content.
  std::string Open(Kind kind) {
    const auto home = game.Get<HomePanelControler>("Panel");
    if (kind == Kind::Vertical) {
      const auto host = home->mActivityPanel.As<Activity_Panel>();
      host->NoAnimationInScene();
      host->CreateShengDanJie_2021(true, "", true);
      game.Wait(1.5s);
      return "Activity_ShengDanJie_2021/ExpandScrollView/Content/0-";
    }
    return OpenSpringFestivalsFirstGroup(game);
  }
  Handle<Object> Cell(const std::string& cells, int index) { return game.Get(cells + std::to_string(index)); }
  void WaitForPicture(const std::string& sid) {
    game.WaitUntil([&] { return Model().GetOnePuzzleInfo(sid)->thumbnail != nullptr; });
  }
};

TEST_F(FestivalCells, AGameInProgressShowsOnlyItsPercentageEvenWhenThePuzzleWasFinishedBefore) {
  Boot();
  for (const Kind kind : {Kind::Grid, Kind::Vertical}) {
    const std::string replayed = Puzzle(Festival(kind), 0), finished = Puzzle(Festival(kind), 1);
    StoreWin({.sid = replayed});
    StoreGame({.sid = replayed, .referrer = GameReferrer::ACTIVITY}, std::vector<Arrangement>{});
    StoreWin({.sid = finished});
  }
  Model().GetBuildingPuzzleInfo();
  Model().GetFinishPuzzleInfo();
  for (const Kind kind : {Kind::Grid, Kind::Vertical}) {
    SCOPED_TRACE(kind == Kind::Grid ? "grid" : "vertical page");
    const std::string cells = Open(kind);

    const auto badge = [&](int index, std::string_view part) {
      return game.IsShown(Cell(cells, index)->Child("EveryItem/BuildingImage/" + std::string(part)));
    };
    EXPECT_TRUE(badge(0, "Num"));
    EXPECT_EQ(game.TextOf(Cell(cells, 0)->Child("EveryItem/BuildingImage/Num")), "1%") << "a game at 0 %";
    EXPECT_FALSE(badge(0, "YesImage"));
    EXPECT_TRUE(badge(1, "YesImage"));
    EXPECT_FALSE(badge(1, "Num"));
  }
}

// A cell more than twice its height above the top of the screen frees its thumbnail, and fetches it again only once
// it has come back.
TEST_F(FestivalCells, ACellFarAboveTheScreenLetsItsThumbnailGo) {
  Boot();
  for (const Kind kind : {Kind::Grid, Kind::Vertical}) {
    SCOPED_TRACE(kind == Kind::Grid ? "grid" : "vertical page");
    const std::string cells = Open(kind);
    const std::string sid = Puzzle(Festival(kind), 0);
    WaitForPicture(sid);
    game.Wait(5s);  // the grid's answer from the server binds its cells again
    const Handle<Object> cell = Cell(cells, 0);
    const Vec2 home = cell->AnchoredPosition();
    const float height = cell->Height();

    cell->SetAnchoredPosition(home + Vec2(0, 2 * height));
    game.Wait(0.2s);
    EXPECT_NE(Model().GetOnePuzzleInfo(sid)->thumbnail, nullptr) << "still near the screen";

    cell->SetAnchoredPosition(home + Vec2(0, 2000 + 3 * height));
    game.Wait(0.2s);
    EXPECT_EQ(Model().GetOnePuzzleInfo(sid)->thumbnail, nullptr);
    EXPECT_EQ(game.SpriteOf(cell->Child("EveryItem/ShowImage")), "UITexture/Home/All/NoShowImage");
    // Longer than a cell waits before it looks again for a missing thumbnail.
    game.Wait(7.5s);
    ASSERT_GT(cell->AnchoredPosition().y, home.y + 2000) << "the list has not placed it again";
    EXPECT_EQ(Model().GetOnePuzzleInfo(sid)->thumbnail, nullptr) << "not fetched while it is up there";

    cell->SetAnchoredPosition(home);
    WaitForPicture(sid);
  }
}

}  // namespace
}  // namespace devava
