#include "tests/support/home_steps.h"
#include "tests/support/tutorial_steps.h"
#include "tutorial/step_contrl.h"

namespace devava {
namespace {

class FirstTutorial : public Scenario {
 protected:
  void SetUp() override {
    BootAsNewPlayer(game);
    OpenFirstTutorial(game);
  }
  int Step() const { return Tutorial()->Get<StepContrl>()->nowStep; }
};

TEST_F(FirstTutorial, ThreePiecesFinishIt) {
  game.Shot("tutorial-step1");
  PassOpeningHint(game);
  game.Wait(0.8s);
  game.Shot("tutorial-step2");
  DragTutorialPiece(game, TutorialPiece(1), CellCentre(1));
  EXPECT_EQ(Step(), 3);
  EXPECT_TRUE(TutorialPiece(1)->inLock_Map);
  game.Shot("tutorial-step3");
  DragTutorialPiece(game, TutorialPiece(0), CellCentre(0));
  DragTutorialPiece(game, TutorialPiece(2), CellCentre(2));
  game.Shot("tutorial-won");
  game.WaitFor("FinishPanel");
  game.Shot("tutorial-finish");
  game.WaitFor("MoreButton");
  game.Shot("tutorial-more");
  game.Tap("MoreButton");
  game.Step(2);
  EXPECT_FALSE(Tutorial());
}

}  // namespace
}  // namespace devava
