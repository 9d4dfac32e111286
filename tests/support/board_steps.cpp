#include "tests/support/board_steps.h"

#include "app/scene_utils.h"
#include "board/pieces/devava_grid.h"
#include "board/tray/list_grid.h"
#include "board/tray/list_manger.h"
#include "engine/render/screen.h"

namespace devava {
namespace {

/// Long enough for a glide into a cell or along the tray; for a turn and the gate that follows it.
constexpr TestGame::Duration kGlide = 0.15s;
constexpr TestGame::Duration kTurn = 0.35s;

void WaitForNextBoard(TestGame& game) {
  game.WaitUntil([] { return !SceneUtils::AlreadyJump(); });
  WaitForPlay(game);
}

}  // namespace

/// These stories pass by the home screen, so its popups do not matter and the ledger stays empty.
static void BootIfNeeded(TestGame& game) {
  if (game.IsRunning()) return;
  game.preferences.emplace("confirm_privacy", 1);
  game.preferences.emplace("KEY_ShowNewPlayer", 0);
  game.preferences.emplace("KEY_ShowFirstRoutation", 0);
  game.Start();
  game.WaitForScene(SceneUtils::Home);
  game.WaitUntil([] { return !SceneUtils::AlreadyJump(); });
  game.Step(2);
}

void StartPuzzle(TestGame& game, const PuzzleSetup& setup) {
  BootIfNeeded(game);
  JumpToNewGame(setup);
  WaitForNextBoard(game);
}

void StartArrangedPuzzle(TestGame& game, const PuzzleSetup& setup, const std::vector<Arrangement>& arrangements) {
  BootIfNeeded(game);
  StoreGame(setup, arrangements);
  ContinuePuzzle(game);
}

void ContinuePuzzle(TestGame& game) {
  BootIfNeeded(game);
  JumpToSavedGame();
  WaitForNextBoard(game);
}

void WaitForPlay(TestGame& game) {
  const auto hasBegun = [] { return Board() && Board()->HasPlayBegun(); };
  game.WaitUntil([&] { return hasBegun() || FindInScene("AdCard"); });
  if (!hasBegun()) game.Tap("AdCard/Close");
  game.WaitUntil(hasBegun);
  game.WaitUntilGone("FirstShowImagePanel");
  game.Step(2);
}

Handle<DevavaPuzzleController> Board() { return FindInScene<DevavaPuzzleController>("DevavaController"); }

Handle<Piece> PieceAt(BoardCell home) { return Board()->GetPieces()[home]; }

Vec2 PositionOf(Handle<Piece> piece) { return piece->GetMoveRectTransform()->Position(); }

Vec2 PositionOf(BoardCell cell) { return Board()->GetOneDevavaGrid(cell.row, cell.col)->object->Position(); }

Handle<Piece> FirstInTray() {
  const Handle<Object> strip = Board()->GetDownListManger()->GetContent();
  return strip->ChildCount() > 0 ? strip->ChildAt(0)->Get<ListGrid>()->GetPiece() : Handle<Piece>();
}

void DragPiece(TestGame& game, Handle<Piece> piece, Vec2 to) {
  const bool inTray = piece->inList;
  if (inTray && !Screen::Bounds().Contains(PositionOf(piece))) game.ScrollTo(piece);
  const Vec2 from = PositionOf(piece);
  game.Press(from);
  // Upwards first: that pulls a piece out of the tray, and makes a drag of the shortest move.
  game.MoveTo(from + Vec2(0, 2 * Piece::listLimit), 0.05s);
  game.MoveTo(to, 0.05s);
  game.Release();
  game.Wait(kGlide);
}

void PlacePiece(TestGame& game, Handle<Piece> piece) {
  const BoardCell home = piece->GetRightRowCol();
  DragPiece(game, piece, PositionOf(home));
  for (int tap = 0; tap < 3 && !piece->GetIsRoutation(); ++tap) {
    game.TapAt(PositionOf(piece));
    game.Wait(kTurn);
  }
  // A group turns about its centre, which takes its members off their cells.
  if (!piece->inLock_Map) DragPiece(game, piece, PositionOf(home));
  if (!piece->inLock_Map) throw std::runtime_error(fmt::format("piece {}_{} does not lock", home.row, home.col));
}

void PlaceFromTray(TestGame& game, int count) {
  for (int placed = 0; placed < count; ++placed) PlacePiece(game, FirstInTray());
}

void SolvePuzzle(TestGame& game) {
  const Handle<DevavaPuzzleController> board = Board();
  // The topmost first, so that no loose piece is in the way of another.
  const auto topmostLoose = [&]() -> Handle<Piece> {
    const PieceList loose = board->GetNoParentPanel()->GetAllInDescendants<Piece>();
    return loose.empty() ? FirstInTray() : loose.back();
  };
  while (!board->GetIsAlreadyWin()) PlacePiece(game, topmostLoose());
}

}  // namespace devava
