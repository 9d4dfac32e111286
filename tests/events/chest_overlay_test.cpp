/*
 * Plays the chest overlay in the booted game, from the flight of the chest to its removal after
 * collecting. Make boots to the home screen and puts the panel under the scene's canvas, and
 * SetBaoXiangStartMove must then start it.
 */
#include "engine/scene/layout.h"
#include "events/heng/jie_ri_dong_hua_2022.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

class ChestOverlay : public Scenario {
 protected:
  Handle<JieRiDongHua_2022> Make() {
    BootToHome(game);
    return Instantiate<JieRiDongHua_2022>("Prefabs/Activity/ActivityPrefabs/All/JieRiBaoXiang_Panel",
                                          FindInScene("Canvas"));
  }
};

TEST_F(ChestOverlay, TheChestFliesFromTheTappedPointToItsPlace) {
  const auto overlay = Make();
  const Vec2 from{200, 300};
  overlay->SetBaoXiangStartMove(from.x, from.y, 0, {}, {});
  EXPECT_EQ(overlay->object->Child("BaoXiang")->Position(), from);
  game.Wait(0.2s);
  EXPECT_EQ(overlay->object->Child("BaoXiang")->Position(), overlay->object->Child("BaoXiangEndPos")->Position());
}

TEST_F(ChestOverlay, CollectFadesItAwayAndRunsTheFinishOnceWithOrWithoutOne) {
  for (const bool withFinish : {true, false}) {
    const auto overlay = Make();
    int finished = 0;
    const Action finish = withFinish ? Action{Owner::Forever(), [&] { ++finished; }} : Action{};
    overlay->SetBaoXiangStartMove(540, 400, 0, finish, {});
    game.Wait(1.5s);
    game.Tap(Target(overlay->object->Child("GetGroup/BG/GetButton")));
    // Asks to finish again right after the tap, and the finish must still run only once.
    overlay->FinishGet();
    // The callback refers to a local of this round, so the fade has to end before the round does.
    game.Wait(0.5s);
    EXPECT_FALSE(overlay) << withFinish;
    EXPECT_EQ(finished, withFinish ? 1 : 0);
  }
}

}  // namespace
}  // namespace devava
