#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_grid.h"
#include "board/cutting/edge_texture_data.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "model/game_kinds.h"
#include "model/pieces_count.h"

namespace devava {

class DevavaGrid;
class GameButtonPanel;
class ListGrid;
class ListManger;
class Pause_Panel;
class Piece;
class PieceGroupManger;
class PuzzleInfo;
enum class PieceDirection;

using PieceList = std::vector<Handle<Piece>>;
/// Each piece at its home cell. An entry is null until its piece has been made.
using PieceGrid = BoardGrid<Handle<Piece>>;
/// Pieces by their ring distance, from 1.
using RingTable = std::map<int, PieceList>;

/// Runs a play scene from its loading to the win or the way home, and is the board to everything else in the scene.
/// It lives on "DevavaController". What both modes do alike is here; each mode is a subclass.
class DevavaPuzzleController : public Component {
 public:
  // The parts of the scene

  Handle<Object> GetScalePanel() const { return mScalePanel; }
  Handle<Object> GetGridPanel() const { return GridPanel; }
  Handle<Object> GetListPanel() const { return ListPanel; }
  /// Holds the free pieces and groups.
  Handle<Object> GetNoParentPanel() const { return NoParentPanel; }
  /// Holds what is being dragged or flown into a cell.
  Handle<Object> GetTmpMovePanel() const { return TmpMovePanel; }
  Handle<ListManger> GetDownListManger() const { return downListManger; }
  Handle<Pause_Panel> GetPause_Panel() const { return mPause_Panel; }
  Handle<PieceGroupManger> GetPieceGroupManger() const { return pieceGroupManger; }
  Handle<DevavaGrid> GetOneDevavaGrid(int row, int col) const { return devavaGrids[{row, col}]; }
  const PieceGrid& GetPieces() const { return DevavaPuzzle; }
  /// None until the picture has arrived.
  Texture GetNowPhoto() const { return devavaPhoto; }
  void ShowLoading(bool show);
  /// The player has picked another background style.
  virtual void ChangeStyle() {}

  // Moving pieces

  bool CanMovePiece() const { return isCanMovePiece; }
  bool IsFirstAction() const { return isFirstAction; }
  void NotFirstAction();
  /// Allows taps to turn pieces at once, or forbids it for that long.
  void SetNotCanHandRoutation(bool can, float seconds);
  /// Remembers the piece last dropped or locked, where the win wave begins.
  void SetLastPos(Vec2 position, Handle<Piece> piece);
  /// Told of every lock of a piece into its cell.
  virtual void OnePieceLockMap(Handle<Piece>) {}
  /// Puts a piece at the end of the tray at once; glides it in at a slot; takes it out.
  void InListContent_Piece(Handle<Piece> piece);
  void InListContent_ListGrid(Handle<Piece> piece, Handle<ListGrid> slot);
  void OutListContent(Handle<Piece> piece);
  void ShowNoRotationNotice();
  void ShowFirstRotationNotice(Handle<Piece> piece);

  // Joining and neighbours

  /// The free pieces that `piece` can join where it lies, in grid order.
  PieceList GetJointPiece(Handle<Piece> piece) const;
  /// Whether `b` lies close enough on that home side of `a`, turned the same way.
  bool PieceCanJoint(Handle<Piece> a, Handle<Piece> b, PieceDirection side) const;
  void MoveInGroup(Handle<Piece> piece, Handle<Piece> other);
  /// The locked pieces within that many rings of a piece, or two of a group, that a chain of such pieces leads to.
  RingTable GetCrossNeighbour_Lock(Handle<Piece> piece, int rings) const;
  RingTable GetCrossNeighbours_Lock(const PieceList& group) const;

  // Locked pieces

  int GetFinishPiecesCount() const;
  /// Fades all of them; brings them back; blinks them.
  void AllLockMapPieceStartMove();
  void AllLockMapPieceEndMove();
  void AllLockMapPieceToBlink();

  // Hints and the edge filter

  /// Locks one piece or group.
  void DealTip();
  /// For developers: hints all but two pieces, one a frame.
  Routine AutoTip();
  bool HaveEdgeNoLock() const;
  void Showedge(bool edgesOnly);
  /// Switches the filter off once it has nothing left to show.
  void AutoChangeEdge();

  // Saving and winning

  /// `scene` names the trigger in a failure's report. Nothing is saved before the board is built or after the win.
  void Savemap(std::string_view scene);
  /// The test after every drop and lock. It reports progress, and starts the win when that has come.
  virtual bool IsWin() = 0;
  bool GetIsAlreadyWin() const { return isAlreadyWin; }

  // Pausing and leaving

  void ShowPausePanel();
  /// Lets the timers run again, and closes the dialog.
  void ReadyClosePausePanel();
  void ClosePausePanel();
  void ClosePausePanel_SendPlayEvent();
  void ReSetPauseTime() { mPauseTimer = 0; }
  /// Bracket an ad, so that coming back from it does not pause the game.
  void ReadyShowAD();
  void EndShowAD();
  void WillBack() { willBack = true; }
  void BackHome();

  PiecesCount piecesCount = PiecesCount::P_6X6;
  bool isRotation = false;
  /// Whether a tap may turn a piece now.
  bool canHandRoutation = true;

 protected:
  PieceGrid DevavaPuzzle;
  BoardGrid<Handle<DevavaGrid>> devavaGrids;
  Texture devavaPhoto;
  Handle<Object> mScalePanel;
  Handle<Object> GridPanel;
  Handle<Object> ListPanel;
  Handle<Object> NoParentPanel;
  Handle<Object> TmpMovePanel;
  Handle<ListManger> downListManger;
  Handle<Pause_Panel> mPause_Panel;
  Handle<PieceGroupManger> pieceGroupManger;
  float mPauseTimer = 0;
  bool isCanMovePiece = true;
  bool isFirstAction = true;
  bool isAlreadyWin = false;
  bool willBack = false;
};

}  // namespace devava
