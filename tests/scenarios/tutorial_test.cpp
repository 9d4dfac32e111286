/*
 * Plays the three-piece tutorial as a new player would and checks its steps, how its pieces snap,
 * join and lock, and what it leaves in the preferences, the database and the journal. The step
 * number runs from 1, the opening hint, through 2, the drag hint, and 3, free play, to 4, the
 * finish. Most tests go to step 3 first, then drag pieces 0, 1 and 2, whose numbers also name
 * their cells. The locking of the last piece starts the win, so tests of the ending wait or
 * interrupt from there. The final fixture replays the tutorial from the settings.
 */
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/storage/resources.h"
#include "engine/ui/raw_image.h"
#include "home/home_panel_controler.h"
#include "tests/support/home_steps.h"
#include "tests/support/tutorial_steps.h"
#include "tutorial/new_one_piece_group.h"
#include "tutorial/new_piece_socket.h"
#include "tutorial/new_win_particle_image.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kStore = "DevavaGameCache.db";

// Each test begins as a new player in the opening hint, and so has to pass that hint before it can
// drag pieces.
class FirstTutorial : public Scenario {
 protected:
  void SetUp() override {
    BootAsNewPlayer(game);
    OpenFirstTutorial(game);
  }
  /// Ends the drag hint with a drag across the empty board, as a player may.
  void ToFreePlay() {
    // The opening hint has to go first. The drag after it starts where no piece lies, so free play
    // begins with all three pieces still in the tray.
    PassOpeningHint(game);
    game.Drag({540, 900}, {700, 1000});
    ASSERT_EQ(TutorialStep(), 3);
  }
  // Locks the three pieces one by one. The win is under way when this returns, so a caller can
  // still break into it.
  void PlaceAll() {
    for (const int piece : {1, 0, 2}) DragTutorialPiece(game, TutorialPiece(piece), CellCentre(piece));
  }
  // Gives the type of each event of that name. An event without a type adds an empty string, so
  // the size of the result is the number of events either way.
  std::vector<std::string> Events(std::string_view name) const {
    std::vector<std::string> types;
    for (const Json& entry : game.Journal("firebase", "event", name))
      types.push_back(entry["params"].value("type", ""));
    return types;
  }
  // Rows hold text in the order of the SELECT, which is why the tests compare with "1" and "0".
  TestGame::Rows FinishedTutorials() const {
    return game.Sql(kStore,
                    "SELECT PiecesCount, GameMode, NewPlayer, Rotation FROM FinshPuzzleData WHERE PuzzleName = '0024'");
  }
  // The place of the part that a drag moves, which is not the point that CentreOf gives. Positions
  // of pieces are compared through this one on both sides.
  static Vec2 Corner(int piece) { return TutorialPiece(piece)->GetMoveRectTransform()->Position(); }
  static bool HomeShown() { return InScene("Canvas/ChoosePanel")->IsActive(); }
  /// The coin gift comes over the home screen when the tutorial ends, and is claimed before anything else.
  void ClaimGift() {
    game.WaitFor("NewPlayerCoinsPanel/RewardButton");
    game.Tap("NewPlayerCoinsPanel/RewardButton");
    // Waits until the gift is gone from the scene, so that it cannot take the taps that follow.
    game.WaitUntil([] { return !FindInScene("NewPlayerCoinsPanel"); }, 10s);
  }
};

// The board stands in the middle of the room between the tray and the bar on every shape, and the drag hint just
// above it, clear of both.
class TutorialLayout : public Scenario {};

TEST_F(TutorialLayout, TheBoardStandsInTheMiddleOfItsRoomWithTheHintAboveIt) {
  for (const glm::ivec2& screen :
       {glm::ivec2(1080, 1920), glm::ivec2(1080, 2400), glm::ivec2(1440, 1920), glm::ivec2(1080, 1350)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    game.options.screen = screen;
    BootAsNewPlayer(game);
    OpenFirstTutorial(game);
    PassOpeningHint(game);
    game.Wait(0.8s);
    const Rect board = InScene("NewPlayerPanel")->Child("PiecesPanel/ScalePanel/BGGroup/Board")->WorldBounds();
    const float trayTop = InScene("NewPlayerPanel")->Child("PiecesPanel/ListPanel")->WorldBounds().max.y;
    const float barBottom = InScene("NewPlayerPanel")->Child("TopPanel")->WorldBounds().min.y;
    // The size of one layout unit on this screen. Scaling the limits by it keeps them equally
    // strict on every shape: at a scale of 1.5, the 20 units allowed below become 30.
    const float unit = InScene("NewPlayerPanel")->WorldScale().y;
    // The middle of the room is the mean of its two borders: with the tray's top at 400 and the
    // bar's bottom at 1700, the board's centre belongs at 1050.
    EXPECT_NEAR(board.Centre().y, (trayTop + barBottom) / 2, 20 * unit);
    const Rect hint = InScene("NewPlayerPanel")->Child("Step2_Panel/Caption")->WorldBounds();
    // The three checks together keep the hint above the board, within 40 units of it, and below
    // the bar.
    EXPECT_GT(hint.min.y, board.max.y);
    EXPECT_LT(hint.min.y - board.max.y, 40 * unit) << "the hint floats far above the board";
    EXPECT_LT(hint.max.y, barBottom);
    game.Quit();
  }
}

TEST_F(FirstTutorial, ThreePiecesFinishItAndMoreLeadsHome) {
  game.Wait(0.4s);
  game.Shot("tutorial-opening");
  PassOpeningHint(game);
  game.Wait(0.8s);
  game.Shot("tutorial-drag-hint");
  DragTutorialPiece(game, TutorialPiece(1), CellCentre(1));
  // Placing a piece ends the drag hint as well, without the drag across the empty board that
  // ToFreePlay uses.
  EXPECT_EQ(TutorialStep(), 3);
  EXPECT_TRUE(TutorialPiece(1)->inLock_Map);
  game.Shot("tutorial-free-play");
  DragTutorialPiece(game, TutorialPiece(0), CellCentre(0));
  EXPECT_TRUE(game.IsShown("SkipButton"));
  DragTutorialPiece(game, TutorialPiece(2), CellCentre(2));
  // Skipping is offered while a piece is missing and withdrawn as soon as the last one locks,
  // before the finish panel appears.
  EXPECT_FALSE(game.IsShown("SkipButton"));
  game.Shot("tutorial-complete");

  game.WaitFor("FinishPanel");
  EXPECT_EQ(TutorialStep(), 4);
  game.Wait(0.5s);
  game.Shot("tutorial-finish-zoom");
  // The capture zooms from the board's place, below the screen's texts.
  for (const char* text : {"FinishPanel/Title", "FinishPanel/Text"}) {
    EXPECT_FALSE(game.Get<Object>("FinishImage")->WorldBounds().Overlaps(game.Get<Object>(text)->WorldBounds()))
        << text;
  }
  // The button comes later than the panel, so a player sees the picture before being able to
  // leave.
  EXPECT_FALSE(game.IsShown("MoreButton"));
  game.WaitFor("MoreButton", 3s);
  game.Shot("tutorial-finish");
  EXPECT_EQ(game.Get<ui::RawImage>("FinishImage")->texture, resources::LoadTexture(NewPlayerControl::kPicture));
  ClaimGift();
  game.Tap("MoreButton");
  game.Step(2);

  EXPECT_FALSE(Tutorial());
  EXPECT_TRUE(HomeShown());
  EXPECT_FALSE(game.IsShown("WinParticle/devava-star"));
  EXPECT_FALSE(InScene<HomePanelControler>("Panel")->thisNewPlayer);
  EXPECT_EQ(game.Preference("KEY_ShowNewPlayer"), 0);
  EXPECT_THAT(FinishedTutorials(), ElementsAre(ElementsAre("P_6X6", "OVERALL", "1", "0")));
  // The finished tutorial may not also stay behind as a puzzle in progress.
  EXPECT_THAT(game.Sql(kStore, "SELECT * FROM BuildingPuzzle WHERE PuzzleName = '0024'"), IsEmpty());
  EXPECT_THAT(Events("guide_tutorial_start"), SizeIs(1));
  EXPECT_THAT(Events("guide_tutorial_win_pv"), SizeIs(1));
  // The type tells how the tutorial was left: button here, skip when the player skips it.
  EXPECT_THAT(Events("guide_tutorial_end"), ElementsAre("button"));
  EXPECT_THAT(Events("guide_tutorial_skip"), IsEmpty());
}

TEST_F(FirstTutorial, ItsPlayTimeIsTheTimePlayedWhateverTheCalendarDoes) {
  PassOpeningHint(game);
  // The clock goes back an hour in the middle of play. A time taken from the calendar would come
  // out near -3600 seconds, far outside the limits below.
  game.SetClock(Clock::Now().AddHours(-1));
  game.Wait(2s);
  PlaceAll();
  game.WaitFor("FinishPanel");
  const auto playtime = [&](std::string_view name) {
    const std::vector<Json> sent = game.Journal("firebase", "event", name);
    // Without an event this gives -1, which fails the lower limit below and avoids reading from an
    // empty list.
    return sent.empty() ? -1.0 : std::stod(sent.back()["params"]["playtime"].get<std::string>());
  };
  const TestGame::Rows cost = game.Sql(kStore, "SELECT CostTime FROM FinshPuzzleData WHERE PuzzleName = '0024'");
  ASSERT_THAT(cost, SizeIs(1));
  // The time in the event and the time in the database have to pass alike. The lower limit is the
  // two seconds waited above.
  for (const double seconds : {playtime("guide_tutorial_win_pv"), std::stod(cost[0][0])}) {
    EXPECT_GT(seconds, 2);
    EXPECT_LT(seconds, 60);
  }
}

TEST_F(FirstTutorial, SkipInTheOpeningEndsItAtOnce) {
  game.Tap("SkipButton");
  // One step is all it gets: skipping closes the tutorial without a win sequence or a finish
  // panel.
  game.Step();
  EXPECT_FALSE(Tutorial());
  EXPECT_TRUE(HomeShown());
  ClaimGift();
  EXPECT_FALSE(InScene<HomePanelControler>("Panel")->thisNewPlayer);
  EXPECT_EQ(game.Preference("KEY_ShowNewPlayer"), 0);
  EXPECT_THAT(Events("guide_tutorial_end"), ElementsAre("skip"));
  EXPECT_THAT(Events("guide_tutorial_skip"), SizeIs(1));
  // Skipping does not count as finishing, so no row is stored, although the player is no longer
  // new.
  EXPECT_THAT(FinishedTutorials(), IsEmpty());
}

TEST_F(FirstTutorial, StepsOnlyGoForward) {
  game.Wait(2.65s);  // the opening hint is fading by now
  // The tap arrives while the hint is already ending by itself. Both lead to step 2, and the
  // second of them must not push the tutorial on to step 3 or start step 2 again.
  game.TapAt({540, 1000});
  EXPECT_EQ(TutorialStep(), 2);
  game.Wait(0.5s);
  EXPECT_EQ(TutorialStep(), 2);
  EXPECT_TRUE(game.IsShown("Step2_Panel"));

  const Vec2 before = Corner(1);
  game.Drag({540, 900}, {700, 1000});
  EXPECT_EQ(TutorialStep(), 3);
  EXPECT_FALSE(game.IsShown("Step2_Panel"));
  // The drag that ends the hint starts beside the pieces, so piece 1 must neither move nor leave
  // its slot.
  EXPECT_EQ(Corner(1), before);
  EXPECT_TRUE(TutorialPiece(1)->inList);
}

TEST_F(FirstTutorial, APieceOnAnotherCellSnapsThereAndStaysFree) {
  ToFreePlay();
  const Handle<NewPiece> piece = TutorialPiece(1);
  // Kept now, because the piece gives this slot up when it lands on the board.
  const Handle<Object> firstSlot = piece->listGrid;
  // Let go 20 to the right of the centre of piece 2's cell and 15 below it, the piece is pulled
  // onto that cell. It is not its own cell, so it does not lock.
  DragTutorialPiece(game, piece, CellCentre(2) + Vec2{20, -15});
  EXPECT_FALSE(piece->inLock_Map);
  EXPECT_FALSE(piece->inList);
  // Cells are named from 1 and pieces numbered from 0, so the cell of piece 2 is OneDevavaGrid3.
  EXPECT_EQ(Corner(1), InScene("OneDevavaGrid3")->Position());
  // The emptied slot is moved far off the screen and takes no more room in the tray.
  EXPECT_EQ(firstSlot->Position(), Vec2(-10001, -10001));

  // Let go over the slot of piece 2, it gets a new slot in front of that one.
  DragTutorialPiece(game, piece, CentreOf(TutorialPiece(2)) + Vec2{40, 60});
  game.Wait(0.3s);
  EXPECT_TRUE(piece->inList);
  EXPECT_EQ(piece->GetMoveRectTransform()->Parent(), piece->listGrid);
  EXPECT_EQ(piece->listGrid->Parent(), InScene("ListPanel")->Child("ScrollView/Viewport/Content"));
  EXPECT_EQ(piece->listGrid->SiblingIndex() + 1, TutorialPiece(2)->listGrid->SiblingIndex());
  // Works out to 0.432 * 0.6 = 0.2592, the size in the tray; on the board a piece has the scale
  // 0.34.
  EXPECT_NEAR(piece->GetMoveRectTransform()->Scale().x, 216.0f / 500 * 0.6f, 1e-4);
  EXPECT_EQ(Corner(1), piece->listGrid->Position() + Vec2(24.76252f, 0));
}

TEST_F(FirstTutorial, APieceTakenOutWhileSlidingIntoTheTrayStaysOnTheBoard) {
  ToFreePlay();
  const Handle<NewPiece> piece = TutorialPiece(1);
  DragTutorialPiece(game, piece, {540, 900});
  const Vec2 grip = CentreOf(piece);
  game.Press(grip);
  game.MoveTo(CentreOf(TutorialPiece(2)) + Vec2{40, 60}, 0.2s);
  game.Wait(0.2s);
  game.Release();
  // Two steps are enough to put the piece back in the tray's list but not to end its slide, and
  // the slide has to be running for what follows.
  game.Step(2);
  ASSERT_TRUE(piece->inList);

  // Grabbed again while it still slides into its new slot.
  const Vec2 again = CentreOf(piece);
  game.Press(again);
  // The upward pull comes first because that is what lifts a piece out; a sideways drag leaves it
  // in the tray.
  game.MoveTo(again + Vec2{0, 160}, 0.05s);
  game.MoveTo({700, 1100}, 0.05s);
  game.Wait(0.5s);
  EXPECT_FALSE(piece->inList);
  EXPECT_FALSE(piece->listGrid);
  EXPECT_NEAR(piece->GetMoveRectTransform()->Scale().x, 0.34f, 1e-4);
  // Compared again half a second after the release. A slide still running towards the old slot
  // would move the piece and shrink it to the tray's scale.
  const Vec2 held = piece->GetMoveRectTransform()->Position();
  game.Release();
  game.Wait(0.5s);
  EXPECT_FALSE(piece->inList);
  EXPECT_NEAR(piece->GetMoveRectTransform()->Scale().x, 0.34f, 1e-4);
  EXPECT_EQ(piece->GetMoveRectTransform()->Position(), held);
}

TEST_F(FirstTutorial, ASidewaysDragInTheTrayLeavesThePieceThere) {
  ToFreePlay();
  const Handle<NewPiece> piece = TutorialPiece(2);
  const Vec2 grip = CentreOf(piece);
  // 180 to the side and only 40 up, so the drag does not count as lifting the piece out.
  game.Drag(grip, grip + Vec2{-180, 40});
  EXPECT_TRUE(piece->inList);
  EXPECT_EQ(piece->GetMoveRectTransform()->Parent()->Name(), "ListGrid3");
}

TEST_F(FirstTutorial, APieceLetGoNearTheEdgesSlidesBackOntoThePlayArea) {
  ToFreePlay();
  DragTutorialPiece(game, TutorialPiece(2), {985, 505});
  // The piece is let go at 505, yet its corner comes to rest at 435; the drop at 1685 likewise
  // ends at 1535. These are the lowest and highest places the corner may take.
  EXPECT_FLOAT_EQ(Corner(2).y, 435);
  DragTutorialPiece(game, TutorialPiece(2), {700, 1685});
  EXPECT_FLOAT_EQ(Corner(2).y, 1535);
}

TEST_F(FirstTutorial, NeighboursJoinAndLockTogether) {
  ToFreePlay();
  DragTutorialPiece(game, TutorialPiece(0), {540, 900});
  // One cell measures 170, so the exact place under piece 0 is 900 - 170 = 730. Piece 1 is let go
  // 12 too high, which is near enough to join, and the join takes the error out.
  DragTutorialPiece(game, TutorialPiece(1), {540, 730 + 12});
  const Handle<NewOnePieceGroup> group = TutorialPiece(0)->onePieceGroup;
  ASSERT_TRUE(group);
  EXPECT_EQ(TutorialPiece(1)->onePieceGroup, group);
  EXPECT_EQ(group->groupIndex, 1);
  EXPECT_EQ(group->Members().front(), TutorialPiece(0));
  EXPECT_FLOAT_EQ(Corner(1).x, Corner(0).x);
  EXPECT_FLOAT_EQ(Corner(1).y, Corner(0).y - 170);
  // Both sides of the seam are closed for good, so neither piece can join another one there.
  EXPECT_TRUE(TutorialPiece(0)->SocketOn(PieceDirection::DOWN)->foreverClose);
  EXPECT_TRUE(TutorialPiece(1)->SocketOn(PieceDirection::TOP)->foreverClose);
  game.Shot("tutorial-group");

  // Off by 12 across and 8 down this time. The piece joins the existing group and is pulled level
  // with piece 1, exactly one cell to its right.
  DragTutorialPiece(game, TutorialPiece(2), CentreOf(TutorialPiece(1)) + Vec2{170 + 12, -8});
  EXPECT_EQ(TutorialPiece(2)->onePieceGroup, group);
  EXPECT_THAT(group->Members(), SizeIs(3));
  EXPECT_FLOAT_EQ(Corner(2).x, Corner(1).x + 170);
  EXPECT_FLOAT_EQ(Corner(2).y, Corner(1).y);
  EXPECT_TRUE(TutorialPiece(1)->SocketOn(PieceDirection::RIGHT)->foreverClose);
  EXPECT_TRUE(TutorialPiece(2)->SocketOn(PieceDirection::LEFT)->foreverClose);

  // Taken before the lock, because locking clears the group from all three pieces and the
  // container could not be reached through them afterwards.
  const Handle<Object> container = group->object;
  // Only piece 0 is dragged; the other two travel with it and lock into their own cells in the
  // same move.
  DragTutorialPiece(game, TutorialPiece(0), CellCentre(0));
  for (const int piece : {0, 1, 2}) {
    EXPECT_TRUE(TutorialPiece(piece)->inLock_Map) << piece;
    EXPECT_FALSE(TutorialPiece(piece)->onePieceGroup) << piece;
  }
  // The group is back in the pool, and its last slide does not bring it back.
  game.Wait(0.5s);
  EXPECT_EQ(container->Position(), Vec2(-1000, -1000));
  game.WaitFor("FinishPanel");
}

// A lock lights the silhouettes of the picture around it, the near ring a tenth of a second after the lock and the far
// one a tenth later, as dark cells that turn grey and back.
TEST_F(FirstTutorial, ALockLightsTheSilhouettesAroundItRingByRing) {
  using Cells = std::set<std::pair<int, int>>;  // row and column, from the top left
  // The order of the entries matters: piece 1 comes last, since its light starts from neighbours
  // that are already locked. Its near ring is empty, and what it lights arrives with the far ring.
  const struct {
    int piece;
    Cells nearRing;
    Cells farRing;
  } locks[] = {
      {0, {{0, 1}, {0, 2}}, {{0, 3}, {1, 3}, {2, 3}}},
      {2, {{0, 2}, {1, 2}}, {{1, 3}, {2, 3}, {3, 3}}},
      // The middle piece has no silhouette of its own to light: it lights those of its locked neighbours, a ring on.
      {1, {}, {{0, 1}, {0, 2}, {1, 2}}},
  };
  ToFreePlay();
  const Handle<Object> silhouettes = game.Get("BGGroup/PieceImage");
  const Rect picture = silhouettes->WorldBounds();
  // Finds the cell from where the silhouette stands. Rows count down from the top edge: in a
  // picture 600 high, a centre 150 below the top gives 150 / 100 = 1.5, cut to row 1. Centres fall
  // on halves, so rounding errors do not change the cell.
  const auto cellOf = [&](const Handle<Object>& silhouette) {
    const Vec2 centre = silhouette->WorldBounds().Centre();
    return std::pair{static_cast<int>((picture.max.y - centre.y) / (picture.Height() / 6)),
                     static_cast<int>((centre.x - picture.min.x) / (picture.Width() / 6))};
  };
  // Each shows the part of the picture that it stands on, whatever its name.
  ASSERT_EQ(silhouettes->ChildCount(), 33);
  for (int i = 0; i < silhouettes->ChildCount(); ++i) {
    const Handle<Object> silhouette = silhouettes->ChildAt(i);
    const auto [row, col] = cellOf(silhouette);
    const Vec2 shown = silhouette->Get<ui::RawImage>()->uv.Centre();
    EXPECT_NEAR(shown.x, (col + 0.5f) / 6, 1e-4f) << silhouette->Name();
    // Texture coordinates count from the bottom and rows from the top, hence the 1 minus. Row 0
    // has its centre at 1 - 0.5 / 6, about 0.917.
    EXPECT_NEAR(shown.y, 1 - (row + 0.5f) / 6, 1e-4f) << silhouette->Name();
  }
  for (const auto& [piece, nearRing, farRing] : locks) {
    SCOPED_TRACE(piece);
    DragTutorialPiece(game, TutorialPiece(piece), CellCentre(piece), 0s);
    ASSERT_TRUE(TutorialPiece(piece)->inLock_Map);
    Cells lit[2];
    std::set<std::string> seen;
    // Counts frames from the lock on. At sixty frames a second the near ring is due around frame 6
    // and the far one around frame 12, so a split at 10 tells them apart.
    for (int frame = 1; frame <= 45; ++frame) {
      game.Step();
      for (int i = 0; i < silhouettes->ChildCount(); ++i) {
        const Handle<Object> silhouette = silhouettes->ChildAt(i);
        // Opaque black is the resting colour, so any other colour means that the silhouette is
        // lit.
        if (silhouette->Get<ui::RawImage>()->material.color == Color{0, 0, 0, 1}) continue;
        // Only the first sighting counts. A near cell that is still fading after frame 10 would
        // otherwise turn up in the far ring too.
        if (seen.insert(silhouette->Name()).second) lit[frame < 10 ? 0 : 1].insert(cellOf(silhouette));
      }
    }
    EXPECT_EQ(lit[0], nearRing);
    EXPECT_EQ(lit[1], farRing);
  }
}

TEST_F(FirstTutorial, APieceJoinedWhileItSlidesBackStaysInLine) {
  ToFreePlay();
  DragTutorialPiece(game, TutorialPiece(0), {700, 1400});
  const Handle<Object> element = TutorialPiece(0)->GetMoveRectTransform();
  const Vec2 hold = element->Position() - CentreOf(TutorialPiece(0));
  // Let go reaching above the play area, piece 0 slides back down.
  game.Press(CentreOf(TutorialPiece(0)));
  game.MoveTo(Vec2{700, 1720} + hold, 0.1s);
  game.Wait(0.1s);
  game.Release();
  // A single step, so that piece 0 is still sliding when piece 1 reaches it.
  game.Step();
  // Piece 1 comes up under it before it has settled.
  const Vec2 grip = CentreOf(TutorialPiece(1));
  game.Press(grip);
  game.MoveTo(grip + Vec2{0, 160}, 0.03s);
  // Aims one cell below the point where piece 0 was let go, 12 too high: 1720 - 170 + 12 = 1562.
  // The quick moves get there before the slide has ended.
  game.MoveTo(Vec2{700, 1720 - 170 + 12} + hold, 0.03s);
  game.Release();
  game.Wait(0.5s);
  ASSERT_TRUE(TutorialPiece(1)->onePieceGroup);
  EXPECT_FLOAT_EQ(Corner(1).x, Corner(0).x);
  // The distance must be one exact cell after everything has settled. If piece 1 kept the place
  // where it met the sliding piece, the two would end up apart.
  EXPECT_FLOAT_EQ(Corner(1).y, Corner(0).y - 170);
}

TEST_F(FirstTutorial, ALockedPieceDoesNotMoveButFadesWhileDragged) {
  ToFreePlay();
  DragTutorialPiece(game, TutorialPiece(1), CellCentre(1));
  const Vec2 locked = Corner(1);
  game.Press(CellCentre(1));
  game.MoveTo(CellCentre(1) + Vec2{200, 200});
  game.Wait(0.3s);
  // Half transparent while it is held is the only answer a locked piece gives; its place and,
  // after the release, its full colour are checked below.
  EXPECT_FLOAT_EQ(TutorialPiece(1)->GetImage()->color.a, 0.5f);
  game.Release();
  game.Wait(0.3s);
  EXPECT_EQ(Corner(1), locked);
  EXPECT_FLOAT_EQ(TutorialPiece(1)->GetImage()->color.a, 1);
}

TEST_F(FirstTutorial, AContactWithAPieceBackInTheTrayOrLockedJoinsNothing) {
  ToFreePlay();
  DragTutorialPiece(game, TutorialPiece(0), {540, 900});
  // As if piece 1 had touched piece 0 before it went back into the tray.
  TutorialPiece(0)->SocketOn(PieceDirection::DOWN)->canJointPiece = TutorialPiece(1);
  // Letting piece 0 go again makes it act on the contact set above. Piece 1 is in the tray, so no
  // group may come of it.
  DragTutorialPiece(game, TutorialPiece(0), {560, 1000});
  EXPECT_FALSE(TutorialPiece(0)->onePieceGroup);
  EXPECT_TRUE(TutorialPiece(1)->inList);

  // And as if it had touched piece 0 before it locked into its cell.
  DragTutorialPiece(game, TutorialPiece(1), CellCentre(1));
  ASSERT_TRUE(TutorialPiece(1)->inLock_Map);
  // The contact is set once more for the second case, this time with a piece that has locked.
  TutorialPiece(0)->SocketOn(PieceDirection::DOWN)->canJointPiece = TutorialPiece(1);
  DragTutorialPiece(game, TutorialPiece(0), {600, 1000});
  EXPECT_FALSE(TutorialPiece(0)->onePieceGroup);
  EXPECT_FALSE(TutorialPiece(1)->onePieceGroup);
  // The locked piece is still a child of its own cell; a join would have moved it into a group.
  EXPECT_EQ(TutorialPiece(1)->GetMoveRectTransform()->Parent(), InScene("OneDevavaGrid2"));
}

// The tutorial's layout always has the board's corners: without one the win is a fault that names it.
TEST_F(FirstTutorial, AMissingBoardCornerIsAFault) {
  ToFreePlay();
  // Removed before the last piece locks, so the win sequence finds one of the corners it needs
  // missing.
  InScene("New_GridLT")->Destroy();
  PlaceAll();
  game.Wait(4s);
  EXPECT_GE(game.TakeFaults(), 1);
  EXPECT_THAT(game.logLines, testing::Contains(testing::HasSubstr("no Object at New_GridLT in the scene")));
}

TEST_F(FirstTutorial, AStoppedWinSequenceNeverReachesTheFinish) {
  ToFreePlay();
  // The handle is taken before the win, so that the sequence can be stopped straight after the
  // last piece has locked.
  const auto sequence = InScene<NewWinParticleImage>("NewPlayerPanel/WinImage");
  PlaceAll();
  sequence->SetEnabled(false);
  game.Wait(4s);
  // The step shows that the finish was never reached, which a hidden panel alone would not prove.
  EXPECT_EQ(TutorialStep(), 3);
  EXPECT_FALSE(game.IsShown("FinishPanel"));
}

TEST_F(FirstTutorial, ClosingTheTutorialDuringTheWinEndsItsSequences) {
  ToFreePlay();
  PlaceAll();
  game.Wait(1s);
  // Closes the tutorial one second into the win, while its sequences still have work to do.
  Tutorial()->object->Destroy();
  game.Wait(5s);
  // Asks whether the panel exists at all and not merely whether it shows: a sequence that outlived
  // the tutorial could still have made one.
  EXPECT_FALSE(FindInScene("FinishPanel"));
}

// Starts from the home screen, not as a new player, and goes through the settings, so that the
// tutorial can be opened more than once in a run.
class TutorialReplay : public Scenario {
 protected:
  void Replay() {
    OpenHomeTab(game, HomeTabId::MyPuzzles);
    game.Tap("MyPuzzlesButtonGroup/SettingButton");
    game.Wait(0.3s);
    game.Tap("HelpButton");
    game.WaitUntil([] { return Tutorial() && TutorialStep() == 1; });
    // The settings have to close when the tutorial opens.
    EXPECT_FALSE(game.IsShown("SettingPanel"));
    PassOpeningHint(game);
    for (const int piece : {1, 0, 2}) DragTutorialPiece(game, TutorialPiece(piece), CellCentre(piece));
    // No gift is claimed on this way out, unlike in a new player's first run.
    game.WaitFor("MoreButton", 6s);
    game.Tap("MoreButton");
    game.Step(2);
    EXPECT_FALSE(Tutorial());
  }
};

TEST_F(TutorialReplay, TheHelpButtonReplaysItQuietly) {
  BootToHome(game);
  Replay();
  game.Shot("tutorial-replayed");
  // The second round shows that the first left nothing behind that would keep the tutorial from
  // opening or finishing again.
  Replay();
  // A replay may not be counted as a player's first tutorial, so the journal holds only the two
  // uses of the help button.
  EXPECT_THAT(game.Journal("firebase", "event", "guide_tutorial_start"), IsEmpty());
  EXPECT_THAT(game.Journal("firebase", "event", "guide_tutorial_end"), IsEmpty());
  EXPECT_THAT(game.Journal("firebase", "event", "settings_help"), SizeIs(2));
  EXPECT_EQ(game.Preference("KEY_ShowNewPlayer"), 0);
  EXPECT_FALSE(InScene<HomePanelControler>("Panel")->thisNewPlayer);
  // Two replays leave a single row, still marked as the new player's.
  EXPECT_THAT(game.Sql(kStore, "SELECT NewPlayer FROM FinshPuzzleData WHERE PuzzleName = '0024'"),
              ElementsAre(ElementsAre("1")));
}

}  // namespace
}  // namespace devava
