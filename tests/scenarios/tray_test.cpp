/*
 * Checks where the tray stands on many screens, how the edge filter takes slots out of the strip
 * and puts them back, and when a drag may scroll it. The fixture's helpers read the strip anew
 * from the running board at each call, so a test can compare the pieces and their order before and
 * after a tap. The layout test restarts the game for each screen, while the others work on one
 * puzzle and, where order matters, compute the expected strip themselves.
 */
#include "app/game_kinds.h"
#include "board/pieces/one_piece_group.h"
#include "board/tray/list_manger.h"
#include "board/tray/my_game_scroll_view.h"
#include "engine/core/enum_names.h"
#include "engine/render/screen.h"
#include "engine/ui/raw_image.h"
#include "game_screen/arbiter/ui_scale_manger1.h"
#include "tests/support/board_steps.h"

namespace devava {
namespace {

using enum PiecesCount;
using testing::SizeIs;

class Tray : public Scenario {
 protected:
  static Handle<ListManger> List() { return Board()->GetDownListManger(); }
  static Handle<Object> Strip() { return List()->GetContent(); }
  // Lists the pieces from the first slot to the last. A slot that the filter has parked is no
  // longer a child of the strip, so its piece is missing here.
  static std::vector<Handle<Piece>> InStrip() {
    std::vector<Handle<Piece>> pieces;
    for (const Handle<Object>& slot : Strip()->Children()) pieces.push_back(slot->Get<ListGrid>()->GetPiece());
    return pieces;
  }
};

TEST_F(Tray, LiesAlongTheBottomAboveTheBannerOnPhonesOfEverySizeInBothModes) {
  const struct {
    Vec2 screen;
    GameMode mode;
  } cases[] = {{{1080, 1920}, GameMode::OVERALL},
               {{1080, 2400}, GameMode::OVERALL},
               {{720, 1280}, GameMode::OVERALL},
               {{480, 854}, GameMode::OVERALL},
               {{480, 854}, GameMode::BLOKE},
               // Wider than the design, where the game scales by the height.
               {{1200, 1920}, GameMode::OVERALL},
               {{1440, 2560}, GameMode::OVERALL},
               {{1080, 1350}, GameMode::OVERALL},
               {{1080, 1350}, GameMode::BLOKE}};
  for (const auto& [screen, mode] : cases) {
    SCOPED_TRACE(fmt::format("{} by {}, {}", screen.x, screen.y, EnumName(mode)));
    game.options.screen = screen;
    StartArrangedPuzzle(game, {.size = P_6X6, .mode = mode}, {});
    const Handle<Object> panel = List()->object;
    // Pivot and anchors tie the tray to the bottom edge across the full width, so it stretches
    // with the screen while heights inside it count from the bottom.
    EXPECT_EQ(panel->Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(panel->AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(panel->AnchorMax(), Vec2(1, 0));
    EXPECT_EQ(panel->Child("UpEdge")->AnchoredPosition().y, 390);
    // However high the tray stands, its picture covers the screen below it.
    const Rect picture = panel->Child("ListImage")->WorldBounds();
    EXPECT_LE(picture.min.y, 0.01f);
    EXPECT_GT(picture.max.y, List()->GetUpEdge());

    // The parking places are live, so that what is parked keeps working, but nothing of them can be seen.
    for (const char* parking : {"EdgeList", "UnUseList"}) {
      // Only the whole-board mode may lack a parking place, and only UnUseList; a missing EdgeList
      // fails in both modes.
      if (!panel->FindChild(parking)) {
        EXPECT_TRUE(mode == GameMode::OVERALL && parking == std::string_view("UnUseList"));
        continue;
      }
      EXPECT_TRUE(panel->Child(parking)->IsActive());
      EXPECT_FALSE(panel->Child(parking)->WorldBounds().Overlaps(Screen::Bounds()));
    }

    // An empty strip would let the loop over the slots pass without checking anything.
    ASSERT_THAT(InStrip(), testing::Not(testing::IsEmpty()));
    const Handle<Object> banner = FindInScene("AdBanner/Strip");
    // The banner must be showing, since its top edge is the line that the pieces are measured
    // against.
    ASSERT_TRUE(banner && banner->IsActive());
    for (const Handle<Object>& slot : Strip()->Children()) {
      EXPECT_EQ(slot->ChildCount(), 1) << "a slot holds its piece and nothing else";
      EXPECT_EQ(slot->Size(), Vec2(216, 216));
      const Handle<Piece> piece = slot->Get<ListGrid>()->GetPiece();
      EXPECT_FLOAT_EQ(piece->GetMoveRectTransform()->Scale().x, 0.265f);
      // The picture, with the room for its tabs.
      EXPECT_GE(piece->GetPhoto()->object->WorldBounds().min.y, banner->WorldBounds().max.y) << piece->object->Path();
    }
    game.Shot(fmt::format("tray-{}x{}-{}", screen.x, screen.y, EnumName(mode)));
    game.Quit();
  }
}

TEST_F(Tray, TheEdgeFilterParksInnerSlotsHidesLooseInnerPiecesAndBringsThemAllBack) {
  // The four inner cells each get a different state: (1, 1) is locked, (2, 1) is grouped with the
  // edge piece (3, 1), (1, 2) lies loose and (2, 2) stays in the tray. That leaves 16 - 4 = 12
  // slots, 11 of them with an edge piece.
  StartArrangedPuzzle(game, {P_4X4},
                      {Locked([](BoardCell cell) {
                         return cell == BoardCell{1, 1};
                       }),
                       Grouped([](BoardCell cell) { return cell.col == 1 && cell.row >= 2; }, 1, {0, 200}),
                       Loose({1, 2}, {-300, -200})});
  const Handle<Piece> loose = PieceAt({1, 2});
  ASSERT_TRUE(loose->IsFree());
  ASSERT_TRUE(PieceAt({2, 2})->inList);
  const size_t traySize = InStrip().size();

  game.Tap("edgeButton");
  for (const Handle<Piece>& piece : InStrip()) EXPECT_TRUE(FragmentsExtension::IsEdge(piece->fragments));
  // Only the slot of (2, 2) leaves, so 12 becomes 11.
  EXPECT_EQ(InStrip().size(), traySize - 1);
  EXPECT_TRUE(List()->IsInEdgeList(PieceAt({2, 2})));
  // A loose inner piece has no slot to park, so the filter hides the piece itself.
  EXPECT_FALSE(game.IsShown(loose));
  for (const BoardCell cell : {BoardCell{1, 1}, BoardCell{2, 1}, BoardCell{3, 1}}) {
    EXPECT_TRUE(game.IsShown(PieceAt(cell))) << "locked, or in a group with an edge";
  }

  game.Tap("edgeButton");
  EXPECT_EQ(InStrip().size(), traySize);
  EXPECT_TRUE(PieceAt({2, 2})->listGrid->object->IsInside(Strip()));
  EXPECT_TRUE(game.IsShown(loose));
}

TEST_F(Tray, TheEdgeFilterMixesParkedSlotsBackByTheIndicesTheyLeftFrom) {
  StartPuzzle(game, {P_4X4});
  std::vector<Handle<Piece>> strip = InStrip();
  // Parked in grid order from a strip that shrinks as they go; the slots that stay keep the index of a fresh slot.
  std::map<Handle<Piece>, int> leftFrom;
  std::vector<Handle<Piece>> parked;
  for (const Handle<Piece>& piece : Board()->GetPieces()) {
    if (FragmentsExtension::IsEdge(piece->fragments)) continue;
    const auto at = std::ranges::find(strip, piece);
    // The index is taken after the earlier removals. From A B C D, with B and C parked in that
    // order, B leaves from 1 and C then leaves from 1 as well.
    leftFrom[piece] = static_cast<int>(at - strip.begin());
    strip.erase(at);
    parked.push_back(piece);
  }
  game.Tap("edgeButton");
  // The order under the filter has to be right first, because the expected mix below is built from
  // it.
  ASSERT_EQ(InStrip(), strip);

  // Parked slots join at the end, then one pass from the front moves each slot to its index. In
  // the example A D B C becomes D A B C, then D B A C, then D C B A, so the old order does not
  // come back.
  strip.insert(strip.end(), parked.begin(), parked.end());
  for (size_t position = 0; position < strip.size(); ++position) {
    const Handle<Piece> piece = strip[position];
    strip.erase(strip.begin() + static_cast<long>(position));
    // For a piece that was never parked, the map's operator[] adds an entry of 0, so that slot
    // moves to the front.
    strip.insert(strip.begin() + leftFrom[piece], piece);
  }
  game.Tap("edgeButton");
  EXPECT_EQ(InStrip(), strip);
}

TEST_F(Tray, TheStripHoldsStillForAGestureOfSeveralFingers) {
  StartPuzzle(game, {P_6X6});
  const Handle<MyGameScrollView> view = List()->Child<MyGameScrollView>("ScrollView");
  const Handle<UIScaleManger1> arbiter = Board()->GetScalePanel()->Get<UIScaleManger1>();
  // Tells whether a drag moved the strip more than 100 to the left; the five moves of -60 add up
  // to -300. The drag goes straight to the view's handlers, while the fingers are pressed on the
  // game itself.
  const auto scrolls = [&](JigaseInputMode mode, int fingers) {
    for (int finger = 0; finger < fingers; ++finger) game.Press({100.0f + 100.0f * finger, 1000}, finger);
    game.Step();
    // Set after the step, so that whatever mode the step leaves for these fingers is replaced by
    // the one under test.
    arbiter->jigaseInputMode = mode;
    List()->SetSliderStartValue();
    const float before = Strip()->Position().x;
    PointerEvent drag{.position = {800, 280}, .pressPosition = {800, 280}};
    view->OnBeginDrag(drag);
    for (int step = 0; step < 5; ++step) {
      drag.delta = {-60, 0};
      drag.position += drag.delta;
      view->OnDrag(drag);
    }
    view->OnEndDrag(drag);
    for (int finger = 0; finger < fingers; ++finger) game.Release(finger);
    game.Step(2);
    // Back to no mode, so that the next call does not begin with this one's.
    arbiter->jigaseInputMode = JigaseInputMode::NONE;
    return Strip()->Position().x < before - 100;
  };
  using enum JigaseInputMode;
  for (const JigaseInputMode mode : {NONE, SELECT, MOVEPANEL, SCALEPANEL, UNDO}) {
    SCOPED_TRACE(EnumName(mode));
    EXPECT_TRUE(scrolls(mode, 1));
    // One finger scrolls in each of these modes, but with two fingers the strip moves only while
    // no mode has been chosen.
    EXPECT_EQ(scrolls(mode, 2), mode == NONE);
  }
}

}  // namespace
}  // namespace devava
