/*
 * Writes coin settings to the data folder, lets the single CoinConfig read them, and checks the
 * rewards, rates and costs it answers. Each load goes to the same instance, which is how a test
 * sees what a damaged file leaves behind. The last two tests load the packaged file instead and
 * hold its numbers against each other and against the catalogue's prices.
 */
#include "config/coin_config.h"

#include <numeric>
#include <sstream>

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kFile = R"({
  "Get": {"NewPlayer": "500", "NewPlayer_old": 2.5, "EveryDayAD": [10, "x", 30],
    "Game_Overall": {"Difficult": {"P_6X6": {"Base": 20, "Rotation": 30, "ADRate": 3}},
                     "SpecialWinCount": [{"WinCount": 5, "WinRate": 4}]},
    "Game_Bloke": {"Difficult": {"P_10X10":
      {"EveryBlokeBase": [1, 2], "EveryBlokeRotation": [3, 4], "EveryBlokeADRate": [5, 6]}}}},
  "Cost": {"BuyTool": {"Tip": {"TipCount": 1, "TipBaseCost": 2, "TipADCost": 3},
                       "Preview": {"PreviewCount": 4, "PreviewBaseCost": 5, "PreviewADCost": 6}}}})";

class CoinFile : public EngineTest {
 protected:
  // Overwrites the one file and the one instance, so a reference kept from an earlier call shows
  // the newly loaded values too.
  const CoinConfig& Load(std::string_view text) {
    files::Write(Folders::Data() / CoinConfig::kFileName, text);
    CoinConfig::Instance().GetConfig();
    return CoinConfig::Instance();
  }
};

TEST_F(CoinFile, AnswersByModeSizeAndRotation) {
  using enum PiecesCount;
  const auto& coins = Load(kFile);
  // The text "500" is read as the number 500, while the fraction 2.5 gives 0, not 2.
  EXPECT_EQ(coins.mCoinData.NewPlayer, 500);
  EXPECT_EQ(coins.mCoinData.NewPlayer_Old, 0);
  EXPECT_EQ(coins.mCoinData.BuyTool_Tip_ADCost, 3);
  EXPECT_EQ(coins.mCoinData.BuyTool_Preview_BaseCost, 5);
  // An index outside the list, here -1 or 3, answers -1. The "x" at index 1 counts as 0 and keeps
  // its place, so index 2 still pays 30.
  for (const auto& [watched, pay] : {std::pair(-1, -1), {0, 10}, {1, 0}, {2, 30}, {3, -1}}) {
    EXPECT_EQ(coins.GetEverySeeADThisReward(watched), pay);
  }
  EXPECT_THAT(coins.GetThisBaseReward(P_6X6, false, GameMode::OVERALL), ElementsAre(20));
  EXPECT_THAT(coins.GetThisBaseReward(P_6X6, true, GameMode::OVERALL), ElementsAre(30));
  EXPECT_THAT(coins.GetThisBaseReward(P_10X10, true, GameMode::BLOKE), ElementsAre(3, 4));
  // This size is listed only for the other mode, and the answer is an empty list; nothing is
  // borrowed across modes.
  EXPECT_THAT(coins.GetThisBaseReward(P_10X10, true, GameMode::OVERALL), IsEmpty());
  EXPECT_THAT(coins.GetWinRate(P_6X6, GameMode::OVERALL), ElementsAre(3));
  EXPECT_THAT(coins.GetWinRate(P_10X10, GameMode::BLOKE), ElementsAre(5, 6));
  EXPECT_THAT(coins.GetWinRate(P_6X6, GameMode::BLOKE), IsEmpty());
}

TEST_F(CoinFile, ADamagedFileChangesNothing) {
  Load(kFile);
  // The damaged copies made from this text offer 900, so taking over even the first value of one
  // would show. They are cut short, lack a key or have a number where a list belongs; the last
  // file has an array at its root.
  const std::string richer = strings::ReplaceAll(kFile, "500", "900");
  for (const std::string& damaged : {richer.substr(0, 80), strings::ReplaceAll(richer, "PreviewADCost", "Other"),
                                     strings::ReplaceAll(richer, "[5, 6]", "5"), std::string("[]")}) {
    EXPECT_EQ(Load(damaged).mCoinData.NewPlayer, 500) << damaged;
  }
  EXPECT_THAT(logLines, Contains(HasSubstr("the coins stay as they were")).Times(4));
}

TEST_F(CoinFile, AByteOrderMarkAndWindowsLineEndsAreRead) {
  const std::string windows = "\xEF\xBB\xBF" + strings::ReplaceAll(kFile, "\n", "\r\n");
  EXPECT_EQ(Load(windows).mCoinData.NewPlayer, 500);
}

TEST_F(CoinFile, ThePackagedOnePaysEverySizeAlikeInBothModes) {
  const auto& coins = Load(files::Read(Folders::Packaged() / CoinConfig::kFileName).value());
  // Entry i belongs to the PiecesCount with the value i, so this array must follow the order of
  // the enum.
  constexpr size_t kBlocks[] = {1, 1, 4, 1, 2, 4, 4, 6};
  for (size_t i = 0; i < std::size(kBlocks); ++i) {
    const auto size = static_cast<PiecesCount>(i);
    EXPECT_EQ(coins.GetWinRate(size, GameMode::BLOKE).size(), kBlocks[i]);
    for (const bool rotation : {false, true}) {
      const auto blocks = coins.GetThisBaseReward(size, rotation, GameMode::BLOKE);
      EXPECT_EQ(blocks.size(), kBlocks[i]);
      // The overall mode pays one sum, equal to all the blocks of that size together; a size with
      // four blocks pays the total of its four rewards.
      EXPECT_THAT(coins.GetThisBaseReward(size, rotation, GameMode::OVERALL),
                  ElementsAre(std::accumulate(blocks.begin(), blocks.end(), 0)));
    }
  }
}

TEST_F(CoinFile, ANewPlayerCanBuyAPictureAfterAFewWins) {
  std::vector<int> prices;
  for (const std::string& line : strings::Lines(files::Read(Folders::Assets() / "catalogue/items.txt").value())) {
    // name, picture, price, price after an ad, pieces, tags
    std::istringstream cells(line);
    std::string name, picture;
    int price = 0, adPrice = 0, pieces = 0;
    // Comment lines are skipped, and so are lines whose first five cells cannot all be read.
    if (!line.starts_with('#') && cells >> name >> picture >> price >> adPrice >> pieces) prices.push_back(price);
  }
  ASSERT_FALSE(prices.empty());
  const int dearest = std::ranges::max(prices);
  // Free pictures would make the cheapest price 0. Removing them can empty the list, and the
  // minimum of an empty range is undefined, hence the second assertion.
  std::erase(prices, 0);
  ASSERT_FALSE(prices.empty());
  const int cheapest = std::ranges::min(prices);

  const auto& coins = Load(files::Read(Folders::Packaged() / CoinConfig::kFileName).value());
  const int win = coins.GetThisBaseReward(PiecesCount::P_6X6, false, GameMode::OVERALL).at(0);
  // One win must not reach the cheapest priced picture, but three must. Together with the starting
  // coins, three wins have to reach the dearest.
  EXPECT_GE(3 * win, cheapest);
  EXPECT_LT(win, cheapest);
  EXPECT_GE(coins.mCoinData.NewPlayer + 3 * win, dearest);
}

}  // namespace
}  // namespace devava
