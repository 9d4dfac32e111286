/*
 * Follows the Spring Festival's leaves from the win that earns them to the exchange that spends
 * them. Boot picks the collection's test group, starts the game and then attaches the ledger, in
 * that order. The tests add leaves directly or win a puzzle, drive the panels by taps, and compare
 * what the panels show with the stored rows: leaves from the database, coins through the ledger.
 */
#include "config/player_configuration.h"
#include "engine/ui/text.h"
#include "events/collect/win_coin_panel_chun_ji_jie_ri.h"
#include "home/home_panel_controler.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "settings/themes/bg_theme.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"
#include "tests/support/win_steps.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FestivalChips : public Scenario {
 protected:
  // The preference is written before the boot, so the game starts with its group already chosen.
  // The letter's case matters: "B" is paid leaves and "b" is not.
  void Boot(std::string collectTest = "B") {
    game.preferences["KEY_Game_Collect_Test"] = collectTest;
    BootToHome(game);
    ledger.emplace(game);
  }

  static ChunJiJieRi_2022_Data& Spring() { return ChunJiJieRi_2022_Data::Instance(); }
  static std::string SpringPuzzle() { return Spring().Groups().front()->oneCategorys.front().PuzzleSid; }
  /// "20 Win_NoAD"
  std::vector<std::string> Chips() const {
    // Sorting by rowid lists the changes as they were written, an order that the ElementsAre
    // checks rely on. Spent leaves appear as a negative count.
    return game.SqlColumn("DevavaGameCache.db", "SELECT ChangeCount || ' ' || Source FROM ChipsData ORDER BY rowid");
  }

  // Empty until Boot has run, so a test must call Boot before it reads the coins.
  std::optional<LedgerWatch> ledger;
};

TEST_F(FestivalChips, AWinPaysLeavesBesideCoinsOnceAndNeverPastTheCollection) {
  Boot();
  // Ten short of the full 120, so the win's 20 leaves cannot all be paid.
  Spring().AddChip(110, "Test");
  JumpToWin(game, {.size = PiecesCount::P_20X20, .sid = SpringPuzzle()});
  WaitForWinCoins(game);
  ASSERT_TRUE(game.Get<WinCoinPanel_ChunJiJieRi>("CoinPanel"));
  // The panel names the full pay, though only 120 - 110 = 10 leaves are booked below.
  EXPECT_EQ(game.TextOf("GetPiece"), "+ 20");
  // The coins' number keeps to its own side of the leaf.
  const Handle<Object> coins = game.Get<Object>("CoinPanel/CoinGroup/GetCoin");
  EXPECT_FALSE(coins->Get<ui::Text>()->Overflows()) << game.TextOf(coins);
  EXPECT_FALSE(coins->WorldBounds().Overlaps(game.Get<Object>("CoinPanel/PieceGroup/Piece")->WorldBounds()));
  game.Tap("CoinPanel/CancelButton");
  // A second tap right after the first: the panel must not pay again, so the lists below hold one
  // payment of each kind.
  game.Tap("CoinPanel/ADButton");
  game.Wait(1.2s);
  game.Shot("win-leaves-paid");
  EXPECT_EQ(game.TextOf("AllPieceText"), "120");
  WaitForWinPage(game);
  EXPECT_THAT(Chips(), ElementsAre("110 Test", "10 Win_NoAD"));
  EXPECT_THAT(ledger->Coins(), ElementsAre(testing::EndsWith(" Win_NoAD")));
  EXPECT_EQ(Spring().GetNowChip(), 120);
}

TEST_F(FestivalChips, AWatchedAdMultipliesBoth) {
  Boot();
  JumpToWin(game, {.size = PiecesCount::P_8X8, .sid = SpringPuzzle()});
  WaitForWinCoins(game);
  EXPECT_EQ(game.TextOf("GetPiece"), "+ 8");
  game.Shot("win-coins-leaves");
  game.Tap("CoinPanel/ADButton");
  game.WaitFor("AdCard");
  // The ad stays open for a while before it is closed, so that it counts as watched and the pay is
  // booked as Win_AD.
  game.Wait(3.5s);
  game.Tap("AdCard/Close");
  WaitForWinPage(game);
  const int rate = GameConfiguration::Instance().GetWinRate().back();
  // The last of the win rates multiplies the leaves: with a rate of 3, the 8 leaves would be
  // booked as 24.
  EXPECT_THAT(Chips(), ElementsAre(fmt::format("{} Win_AD", 8 * rate)));
  EXPECT_THAT(ledger->Coins(), ElementsAre(testing::EndsWith(" Win_AD")));
}

TEST_F(FestivalChips, OnlyTheCollectionGroupIsPaidLeaves) {
  Boot("b");
  JumpToWin(game, {.size = PiecesCount::P_8X8, .sid = SpringPuzzle()});
  WaitForWinCoins(game);
  // The panel still opens under the same name, but without the component that pays leaves.
  EXPECT_FALSE(game.Get("CoinPanel")->Get<WinCoinPanel_ChunJiJieRi>());
  game.Tap("CoinPanel/CancelButton");
  WaitForWinPage(game);
  EXPECT_THAT(Chips(), IsEmpty());
  EXPECT_THAT(ledger->Coins(), SizeIs(1));
}

// The collection on the Spring Festival's page: opening it with 120 leaves is the exchange.
TEST_F(FestivalChips, AFullCollectionIsExchangedForTheSpringTheme) {
  game.options.now = DateTime(2022, 3, 15, 10, 0, 0);
  Boot();
  Spring().AddChip(119, "Test");
  game.Get<HomePanelControler>("Panel")->ShowHomePanel(
      {.ShowChoosePanel = HomeTabId::Activity, .WhichCateor_Two = "ActivityName_ChunJiJieRi_2022", .SendEvent = true});
  game.WaitFor("Collect_NoAnimation_Button");
  game.Wait(0.5s);
  game.Tap("Collect_NoAnimation_Button");
  game.Wait(0.6s);
  game.Shot("collect-too-few");
  EXPECT_EQ(game.TextOf("CollectSlider_FG_Text"), "119/120");
  EXPECT_THAT(JournalEvents("event_reward_pv"), SizeIs(1));
  game.Tap("CollectPanel_BGNoFill/PlayButton");
  game.WaitUntilGone("CollectPanel_MaskBG");

  Spring().AddChip(1, "Test");
  // The leaf was added behind the open page, so its view event is sent again to make it notice the
  // full collection.
  game.Get<HomePanelControler>("Panel")->Send_PV_Event(HomeTabId::Activity);
  game.Step();
  EXPECT_TRUE(game.IsShown("Collect_Animation_Button"));
  EXPECT_THAT(JournalEvents("event_reward_active"), SizeIs(1));
  game.Tap("Collect_Animation_Button");
  game.Wait(0.6s);
  game.Shot("collect-full");
  // Opening the full collection has already spent the leaves, before the theme is put to use.
  EXPECT_EQ(Spring().GetNowChip(), 0);
  EXPECT_TRUE(Spring().NowChipUnLock());
  game.Tap("Use_Button");
  game.WaitUntilGone("CollectPanel_MaskBG");
  EXPECT_EQ(PlayerConfiguration::Instance().GameBackGroundStyleID.Get(), "7");
  EXPECT_EQ(BGTheme::Instance().GetBGStyleData_DB_Dict().at(7).NeedReadPoint, "0");
  EXPECT_FALSE(game.IsShown("CollectButtonGroup"));
  // The rows add up to the empty balance: 119 + 1 - 120 = 0.
  EXPECT_THAT(Chips(), ElementsAre("119 Test", "1 Test", "-120 UserUse"));
}

}  // namespace
}  // namespace devava
