#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_kinds.h"
#include "board/board_grid.h"
#include "board/cutting/edge_texture_data.h"
#include "config/pieces_count.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace devava {

class DevavaGrid;
class DevavaItemManger;
class FirstShowImagePanel;
class GameButtonPanel;
class GameLoadingBig;
class ListGrid;
class ListManger;
class Pause_Panel;
class Piece;
class PieceGroupManger;
class PuzzleInfo;
class WinParticleImage;
enum class GetNetDateType;
enum class PieceDirection;
struct BuildingPuzzleInfo;
struct OneMapInfo;
struct OnePieceInfo;

using PieceList = std::vector<Handle<Piece>>;
/// Each piece at its home cell. An entry is null until its piece has been made.
using PieceGrid = BoardGrid<Handle<Piece>>;
/// Pieces by their ring distance, from 1.
using RingTable = std::map<int, PieceList>;

/// Runs a play scene from its loading to the win or the way home, and is the board to everything else in the scene.
/// It lives on "DevavaController", which must wake after the rest of the scene. What both modes do alike is here; each
/// mode is a subclass.
///
/// A game waits for its picture, builds its pieces over a few frames, may show an interstitial, and is then played.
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
  Handle<Object> GetLefttop() const;
  Handle<Object> GetRightBottom() const;
  const PieceGrid& GetPieces() const { return DevavaPuzzle; }
  /// Null for a picture that the catalogue does not know.
  std::shared_ptr<PuzzleInfo> GetNowPuzzleInfo() const { return puzzleInfo; }
  /// None until the picture has arrived.
  Texture GetNowPhoto() const { return devavaPhoto; }
  void ShowLoading(bool show);
  /// The player has picked another background style.
  virtual void ChangeStyle() {}
  /// Whether hints and the edge filter leave the piece alone for now.
  virtual bool isUnUse(Handle<Piece>) const { return false; }
  /// Whether the piece counts as an edge piece although the picture does not end there.
  virtual bool isBlokeEdge(Handle<Piece>) const { return false; }

  // Moving pieces

  /// Whether loading is over.
  bool HasPlayBegun() const { return canSendGamePlay_PV; }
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
  /// Blinks the loose pieces on the board once at most four are left.
  void ShowLastPiece();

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
  /// Shows an interstitial if one is due; `then` runs whatever comes of it.
  void ShowInterstitial(std::string_view placementBase, Action then);
  void WillBack() { willBack = true; }
  void BackHome();

  PiecesCount piecesCount = PiecesCount::P_6X6;
  bool isRotation = false;
  /// Whether a tap may turn a piece now.
  bool canHandRoutation = true;

 protected:
  void OnWake() override;
  void OnUpdate() override;

  // Where the modes differ

  /// Labels the picture's request in the log.
  virtual std::string PictureLabel() const = 0;
  virtual int PiecesPerFrame() const = 0;
  virtual void FindParts();
  /// Runs when every piece is in its place, before the building is finished.
  virtual Routine AfterPiecesBuilt() { return {}; }
  virtual void FinishInitMap();
  /// The loading overlay has gone, and the board is not solved yet. An override ends up calling `Reveal`.
  virtual void BeginPlay() { Reveal({}); }
  /// Whether the start of play is reported as soon as the loading overlay goes.
  virtual bool ReportsPlayAtOnce() const { return true; }
  /// Lays out the cells of the board.
  virtual void LayOutBoard();
  /// Pieces beside the board's own that lie on the canvas once it is built.
  virtual const PieceGrid* BackgroundPieces() const { return nullptr; }
  /// The win wave, from the last piece outwards.
  virtual void FinishNormal();
  /// The app loses or regains the focus.
  virtual void PauseGame();
  virtual void ResumeGame();

  // What they are made of

  /// The background of the player's style.
  static Texture GetStyle_Image();
  /// Fills a panel with a grid of cells.
  BoardGrid<Handle<DevavaGrid>> LayOutCells(Handle<Object> panel);
  /// A piece that is cut from `picture` and lies out of sight under `parent`, still hidden.
  Handle<Piece> MakePiece(const OnePieceInfo& info, Handle<Object> parent, const Texture& picture, bool isBG);
  OnePieceInfo InfoOf(const Piece& piece) const;
  /// Flies the picture into the preview button for the players of that test group; then runs `then`.
  void Reveal(Action then);
  void StartPrefetch();
  void ReportPlayView();
  /// Reports the milestones that the locked pieces have reached since the last time.
  void OneMoveAnalytic();
  /// The pieces in play that are not locked yet.
  PieceList UnlockedPieces() const;
  /// Stores and reports the win, zooms the board back and starts the completion sequence after `firstDelay`.
  void Win(float zoomSeconds, float firstDelay);
  float MinutesPlayed() const { return TimeCost / 60; }
  int PieceTotal() const { return max_row * max_row; }

  std::string mapSid;
  /// The board's side.
  int max_row = 0;
  PieceGrid DevavaPuzzle;
  BoardGrid<Handle<DevavaGrid>> devavaGrids;
  Handle<Object> mScalePanel;
  Vec2 initScalePanelPos{0, 0};
  Handle<GameButtonPanel> mButtonPanel;
  Handle<ListManger> downListManger;
  Vec2 LastPos{0, 0};
  Handle<Piece> LastPiece;
  bool isCanMovePiece = true;

 private:
  void ReadGame();
  void GetDevavaTexture();
  void FinishDownLoadTexture(GetNetDateType outcome);
  /// The saved board; a new one of the same size if that cannot be read.
  OneMapInfo Readmap(const BuildingPuzzleInfo& game);
  Routine Build(OneMapInfo board);
  void DealStartData(double downloadSeconds, double cutSeconds);
  void ShowStartAd();
  void FinishStartAD();
  void ReportDailyPlayView();
  void CheckPieceCount();

  OneMapInfo CurrentBoard() const;
  std::shared_ptr<BuildingPuzzleInfo> CurrentGame() const;
  RingTable LockedAround(const PieceList& pieces, int rings) const;
  PieceList LockedPieces() const;
  bool CountsAsEdge(Handle<Piece> piece) const;
  void LockByHint(Handle<Piece> piece, bool edge, bool fromTray);
  void DealWinData();
  void ReSetSibling();

  std::shared_ptr<PuzzleInfo> puzzleInfo;
  GameReferrer gameReferrer = GameReferrer::NORMAL;
  GameMode gameMode = GameMode::OVERALL;
  PiecesShape piecesShape = PiecesShape::RABET;
  Texture devavaPhoto;
  EdgeTextureData edgeTextureData;

  Handle<Object> GridPanel;
  Handle<Object> ListPanel;
  Handle<Object> NoParentPanel;
  Handle<Object> TmpMovePanel;
  Handle<GameLoadingBig> mLoading;
  Handle<Pause_Panel> mPause_Panel;
  Handle<FirstShowImagePanel> firstShowImagePanel;
  Handle<WinParticleImage> WinImage;
  Handle<DevavaItemManger> devavaItemManger;
  Handle<PieceGroupManger> pieceGroupManger;
  RoutineHandle prefetch;

  /// When the scene loaded and when a downloaded picture arrived, in seconds of `Clock::Steady`, and the calendar
  /// time when the game was first started.
  double InSceneTimer = 0;
  double DownFinishTimer = 0;
  DateTime StartTime;
  /// Seconds played, and seconds without a touch.
  float TimeCost = 0;
  float mPauseTimer = 0;
  float timecount_canHandRoutation = 0;
  int TipCount = 0;
  /// How often this game has been opened, this time included.
  int ThisMapPlayCount = 1;
  /// The pieces made so far.
  int finishSplicePiece = 0;
  /// The counts of locked pieces at which progress is reported, and whether each has been.
  std::vector<int> Progress_number;
  std::vector<bool> Progress_bool;

  /// The picture has arrived; every piece is in its place; the start interstitial is over; the game is won.
  bool isfinishInit = false;
  bool isBuilt = false;
  bool canSendGamePlay_PV = false;
  bool isAlreadyWin = false;
  bool isPause = false;
  /// Set while a hint locks a group's pieces, each of which asks for a save: one after the last serves them all.
  bool holdSaves = false;
  bool willBack = false;
  bool isfirstGroup = true;
  bool isFirstAction = true;
};

}  // namespace devava
