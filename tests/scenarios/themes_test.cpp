/*
 * Plays through the theme picker of a running puzzle and checks the result on the textures in the
 * scene, the saved theme rows and the journal. A theme is chosen by tapping its numbered tile; a
 * locked one first goes through a rewarded ad, and the cases vary whether that ad is finished,
 * late or left without its tile. Other cases set the test group, the saved style or the table rows
 * before the puzzle starts, so that the board and picker are built from them. The rest check every
 * style's pictures for fit, use and loading.
 */
#include "config/player_configuration.h"
#include "engine/render/shape.h"
#include "engine/ui/raw_image.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "settings/themes/bg_theme.h"
#include "tests/support/board_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;

class Themes : public Scenario {
 protected:
  std::string Background() { return game.Get<ui::RawImage>("GameBG")->texture.Name(); }
  // Closes the panel by tapping a fixed point instead of a control, so that point has to stay
  // outside the panel.
  void CloseSettings() { game.TapAt({100, 600}); }

  // Sums up a theme's stored row as one text, so a single comparison covers all three flags.
  static std::string Flags(int styleId) {
    const BGStyleData_DB row = BGTheme::Instance().GetBGStyleData_DB_Dict().at(styleId);
    return fmt::format("ad {} dot {} unlocked {}", row.NeedAD, row.NeedReadPoint, row.AlreadyUnLock);
  }
};

TEST_F(Themes, ThemeAndSoundAreKeptAfterARestart) {
  StartPuzzle(game);
  EXPECT_EQ(Background(), "Themes/Light/BG");
  EXPECT_TRUE(game.IsShown("changeBGReadPointImage"));
  game.Tap("changeBGButton");
  game.Wait(0.2s);
  game.Shot("game-settings");
  // The two badges clear separately: opening the panel removes the one on the button, while tile 3
  // keeps its own until it is tapped.
  EXPECT_FALSE(game.IsShown("changeBGReadPointImage"));
  EXPECT_TRUE(game.IsShown("GameSetting/3/RedPoint"));
  game.Tap("GameSetting/3");
  // The repeated tap picks the theme already in use and must not add a second journal entry.
  game.Tap("GameSetting/3");
  game.Tap("SoundToggle");
  EXPECT_FALSE(game.IsShown("GameSetting/3/RedPoint"));
  EXPECT_THAT(JournalEvents("game_theme"), ElementsAre(R"({"id":"3","from":"setting"})"));
  EXPECT_THAT(JournalEvents("game_sound"), ElementsAre(R"({"mode":"off","from":"game"})"));
  // A tap on a plain picture inside the panel must not close it as a tap outside does.
  game.Tap("GameSetting/soundimage/Icon");
  EXPECT_TRUE(game.IsShown("GameSetting"));
  CloseSettings();
  EXPECT_FALSE(game.IsShown("GameSetting"));

  // Quitting and continuing forces the theme and the sound setting to come back from storage, not
  // from memory.
  game.Quit();
  ContinuePuzzle(game);
  EXPECT_EQ(Background(), "Themes/Wood/BG");
  EXPECT_EQ(game.Preference("KEY_SoundOnOff"), 0);
  EXPECT_FALSE(game.IsShown("changeBGReadPointImage"));
  game.Tap("changeBGButton");
  EXPECT_TRUE(game.IsShown("GameSetting/3/EdgeImage"));
  EXPECT_FALSE(game.IsShown("GameSetting/1/EdgeImage"));
}

// A table top covers the screen. Its art lies in bands along its height, so it is wide enough for a 3:4 screen to
// show the whole height, and only a narrower one loses some of the width instead.
TEST_F(Themes, EveryTableTopShowsItsWholeHeightOnEveryShape) {
  StartPuzzle(game);
  for (const BGStyleDataPtr& style : GameConfiguration::Instance().GetStyleData()) {
    SCOPED_TRACE(style->BGTexture->Name());
    // Two of these are exactly 3:4 (1440x1920 and 1536x2048), the widest shape that must lose no
    // height. The other two are narrower.
    for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1440, 1920), Vec2(1536, 2048), Vec2(1080, 2400)}) {
      // The unit rectangle makes the result a fraction of the picture, so full height means from 0
      // to 1, give or take a thousandth for rounding.
      const Rect shown = CoveringPart({{0, 0}, {1, 1}}, style->BGTexture->Size(), screen);
      EXPECT_LE(shown.min.y, 0.001f) << screen.x << "x" << screen.y;
      EXPECT_GE(shown.max.y, 0.999f) << screen.x << "x" << screen.y;
    }
  }
}

TEST_F(Themes, ALockedThemeNeedsAFinishedAd) {
  StartPuzzle(game);
  game.Tap("changeBGButton");
  // Taps just inside the tile's corner, so the tile must respond there as well as at its centre.
  game.TapAt(game.Get("GameSetting/4")->WorldBounds().min + 8.0f);
  // Closed without waiting, the ad counts as unfinished: the background and all three flags stay
  // as they were.
  game.Tap("AdCard/Close");
  game.WaitFor(Labelled(Localised(LanguageKey::Game_Rreward_NetError_AD, "Network error. Please try later.")));
  EXPECT_EQ(Background(), "Themes/Light/BG");
  EXPECT_EQ(Flags(4), "ad 1 dot 1 unlocked 0");

  game.Tap("GameSetting/4");
  game.WaitFor("AdCard");
  // Staying 3.2 seconds before closing is what makes this ad count as finished.
  game.Wait(3.2s);
  game.Tap("AdCard/Close");
  game.WaitFor(Labelled(Localised("BackGround_UnLock", "Unlocked!")));
  game.Shot("theme-unlocked");
  EXPECT_EQ(Background(), "Themes/Felt/BG");
  EXPECT_EQ(Flags(4), "ad 0 dot 0 unlocked 1");
  EXPECT_FALSE(game.IsShown("GameSetting/4/ADButton"));
  // Two attempts, but one entry: only the finished ad is logged as an unlock.
  EXPECT_THAT(JournalEvents("theme_unlock"), ElementsAre(R"({"id":"4"})"));
}

TEST_F(Themes, ALateAdUnlocksThoughThePanelWasClosed) {
  game.platform["ads"]["rewarded"]["load_seconds"] = 8;
  StartPuzzle(game);
  game.Tap("changeBGButton");
  game.Tap("GameSetting/5");
  // Confirms that the ad is still loading; otherwise closing the panel here would not test a late
  // one.
  ASSERT_TRUE(game.IsShown("GameSetting/5/LoadingGroup"));
  CloseSettings();
  game.WaitFor("AdCard");
  game.Wait(3.2s);
  game.Tap("AdCard/Close");
  game.WaitFor("Toast");
  EXPECT_EQ(Background(), "Themes/Ocean/BG");
}

TEST_F(Themes, AnAdForATileThatIsGoneUnlocksNothing) {
  game.platform["ads"]["rewarded"]["load_seconds"] = 8;
  StartPuzzle(game);
  game.Tap("changeBGButton");
  game.Tap("GameSetting/5");
  game.Get("GameSetting/5")->Destroy();
  // Longer than the eight seconds of loading, so the ad's turn has passed before the checks.
  game.Wait(12s);
  EXPECT_EQ(Flags(5), "ad 1 dot 1 unlocked 0");
  EXPECT_EQ(Background(), "Themes/Light/BG");
  EXPECT_FALSE(game.IsShown("Toast"));
}

TEST_F(Themes, TheTestGroupOrAMissingRowDecideHowALockedTileLooks) {
  struct Case {
    std::string group;
    bool adButton, redPoint;
  };
  // Only group "A" swaps the ad button for a red dot. An empty or unknown group has to look like
  // "B".
  for (const Case& look :
       {Case{"", true, false}, Case{"Other", true, false}, Case{"A", false, true}, Case{"B", true, false}}) {
    SCOPED_TRACE("group " + look.group);
    BootToHome(game);
    PlayerConfiguration::Instance().Game_BG_Test.Set(look.group);
    // With its row, tile 3 shows a red dot in the restart test. Without the row it must show the
    // ad button and no dot.
    game.Sql("DevavaGameCache.db", "DELETE FROM BGStyleData WHERE StyleID = 3");
    StartPuzzle(game);
    game.Tap("changeBGButton");
    EXPECT_EQ(game.IsShown("GameSetting/4/ADButton"), look.adButton);
    EXPECT_EQ(game.IsShown("GameSetting/4/RedPoint"), look.redPoint);
    EXPECT_TRUE(game.IsShown("GameSetting/3/ADButton")) << "a theme without a row looks locked";
    EXPECT_FALSE(game.IsShown("GameSetting/3/RedPoint"));
    EXPECT_FALSE(game.IsShown("GameSetting/2/ADButton"));
    game.Quit();
  }
}

TEST_F(Themes, AStyleWithoutATileFallsBackToTheDefault) {
  for (const char* saved : {"7", "99"}) {
    BootToHome(game);
    PlayerConfiguration::Instance().GameBackGroundStyleID.Set(saved);
    StartPuzzle(game);
    game.Tap("changeBGButton");
    EXPECT_FALSE(game.IsShown("GameSetting/7"));
    EXPECT_FALSE(game.IsShown("GameSetting/EdgeImage"));
    // Whatever was saved, picking an existing tile must still work.
    game.Tap("GameSetting/2");
    EXPECT_EQ(Background(), "Themes/Dark/BG");
  }
}

TEST_F(Themes, EveryThemeDressesTheWholeScene) {
  BootToHome(game);
  PlayerConfiguration::Instance().Game_BG_Test.Set("A");
  // Unlocked ahead of the loop, which expects a single tap to apply each style with no ad in
  // between.
  BGTheme::Instance().UnLockTheme(BGTheme::kSpringStyleID, 1, true);
  // With rows and columns counted from 0, the locked cells are the 15 where row + col < 5 plus the
  // last one of column 0, and the loose group is the pair at row 4, columns 4 and 5. Locked,
  // grouped and listed pieces thus all appear in the pictures.
  StartArrangedPuzzle(game, {PiecesCount::P_6X6},
                      {Locked([](BoardCell cell) { return cell.row + cell.col < 5 || cell.col == 0; }),
                       Grouped([](BoardCell cell) { return cell.row == 4 && cell.col >= 4; }, 0, {230, -330})});
  const auto preview = InScene("Canvas")->Child<ui::Image>("ShowImagePanel");
  for (const BGStyleDataPtr& style : BGTheme::Instance().GetBGStyleData_list()) {
    game.Tap("changeBGButton");
    // On a short screen the list scrolls to its last tiles.
    const std::string tile = fmt::format("GameSetting/{}", style->StyleID);
    game.ScrollTo(tile);
    game.Tap(tile);
    if (style->StyleID == BGTheme::kSpringStyleID) game.Shot("game-settings-all");
    CloseSettings();
    game.Shot(fmt::format("theme-{}", style->StyleID));
    EXPECT_EQ(game.Get<ui::RawImage>("GameBG")->texture, style->BGTexture);
    EXPECT_EQ(game.Get<ui::Image>("GridPanelParent")->sprite.texture, style->GridTexture);
    EXPECT_EQ(game.Get<ui::Image>("ListPanel/ListImage")->sprite.texture, style->DownListTexture);
    EXPECT_EQ(preview->sprite.texture, style->PreviewBGTexture);
  }
}

// A background is decoded when it is first drawn: the picker shows the small tiles, and the other styles' large
// pictures never load. The lists are built anew often, so the latest may not have read even the shown one.
TEST_F(Themes, OnlyTheBackgroundsThatAreShownAreDecoded) {
  // Reports the styles with either large picture in memory. The subset checks also accept an empty
  // list.
  const auto decoded = [] {
    std::vector<int> ids;
    for (const BGStyleDataPtr& style : GameConfiguration::Instance().styleDatas) {
      if (style->BGTexture.IsLoaded() || style->PreviewBGTexture.IsLoaded()) ids.push_back(style->StyleID);
    }
    return ids;
  };
  StartPuzzle(game);
  EXPECT_THAT(decoded(), IsSubsetOf({1}));
  game.Tap("changeBGButton");
  game.Wait(0.2s);
  EXPECT_THAT(decoded(), IsSubsetOf({1}));
  game.Tap("GameSetting/3");
  game.Tap("GameSetting/3");
  // Style 1 is no longer allowed here, so its pictures must have been let go after the switch.
  EXPECT_THAT(decoded(), IsSubsetOf({3}));
  EXPECT_EQ(Background(), "Themes/Wood/BG");
}

}  // namespace
}  // namespace devava
