// The packaged tables must agree with one another and with what the wheel and the chests expect of them.

#include "config/design_tables.h"

#include "app/debug_my.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

class PackagedTables : public EngineTest {
 protected:
  PackagedTables() { DeBug_My::ForceShow(); }
  ~PackagedTables() override { EXPECT_THAT(logLines, Each(Not(testing::HasSubstr("ParseError")))); }

  static std::string TypeOfBox(int boxId) {
    const auto* box = BoxItemModelMgr::Instance().GetModel(boxId);
    const auto* item = box ? ItemModeMgr::Instance().GetModel(box->itemID) : nullptr;
    if (!item) return "missing";
    EXPECT_GT(box->itemcount, 0);
    EXPECT_THAT(box->max, AnyOf(0, Ge(box->itemcount)));
    EXPECT_THAT(item->name, testing::HasSubstr("{0}"));
    return item->type;
  }

  static void ExpectChest(const std::vector<int>& boxes) {
    EXPECT_THAT(boxes, SizeIs(AllOf(Ge(1u), Le(3u))));
    for (const int box : boxes) EXPECT_THAT(TypeOfBox(box), AnyOf("coin", "hint", "preview"));
  }
};

TEST_F(PackagedTables, EverySpinLandsOnASegmentThatCanBeGranted) {
  const auto& spins = WhellModelMgr::Instance();
  ASSERT_GT(spins.GetAllModleCount(), 0);
  for (int id = 1; id <= spins.GetAllModleCount(); ++id) {
    const WheelModel* spin = spins.GetModel(id);
    ASSERT_NE(spin, nullptr);
    EXPECT_THAT(spin->BoxID, AllOf(SizeIs(Ge(1u)), Each(AllOf(Ge(1), Le(8)))));
    // Pictures run out, and only the priority box is given up then.
    for (const int box : spin->BoxID) EXPECT_THAT(TypeOfBox(box), AnyOf("coin", "hint", "preview"));
    if (spin->Priority != 0) EXPECT_EQ(TypeOfBox(spin->Priority), "puzzle");
  }
}

TEST_F(PackagedTables, ChestsAreNumberedInOrderAndHoldGrantablePrizes) {
  int id = 0;
  for (const auto& chest : TreasureChestModelMgr::Instance().GetAllModel()) {
    EXPECT_EQ(chest.GearsID, ++id);
    // The wheel's count of claimed chests is right only for gears of one size.
    EXPECT_EQ(chest.GearsCount, TreasureChestModelMgr::Instance().GetModel(1)->GearsCount);
    EXPECT_EQ(chest.CumulativeNumber, id * chest.GearsCount);
    ExpectChest(chest.Boxid);
  }
  EXPECT_GT(std::exchange(id, 0), 0);
  for (const auto& chest : WinTreasureChestModelMgr::Instance().GetAllModel()) {
    EXPECT_EQ(chest.GearsID, ++id);
    ExpectChest(chest.Boxid);
  }
  EXPECT_GT(id, 0);
  EXPECT_THAT(GameSettingModelMgr::Instance().GetModel(GameSettingModel::kWinBonusRow)->Values_Ints,
              AllOf(SizeIs(Ge(1u)), Each(Ge(1))));
}

}  // namespace
}  // namespace devava
