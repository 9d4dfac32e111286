#pragma once

#include <map>
#include <vector>

#include "board/board_grid.h"
#include "board/pieces/fragments.h"
#include "board/pieces/piece_direction.h"
#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace devava {

class DevavaGrid;
class DevavaPuzzleController;
class EdgeTextureData;
class ListGrid;
class LongPoint;
class OnePieceGroup;
class UIScaleManger1;

/// The tab variants of a piece's four sides.
struct EdgeShapes {
  PieceEdgeShape up = PieceEdgeShape::NoChoose;
  PieceEdgeShape down = PieceEdgeShape::NoChoose;
  PieceEdgeShape left = PieceEdgeShape::NoChoose;
  PieceEdgeShape right = PieceEdgeShape::NoChoose;
};

/// One piece of the board: in the tray, free, in a group, or locked in its own cell.
///
/// It lives on the child "Image" of a piece object, which is larger than a cell by the margin that holds the tabs. The
/// object's root, the moving rectangle, is what is placed, turned, scaled and re-parented.
class Piece : public Component,
              public IPointerDown,
              public IBeginDrag,
              public IDrag,
              public IEndDrag,
              public IPointerUp {
 public:
  /// The upward travel of a finger that pulls a piece out of the tray.
  static constexpr float listLimit = 100;
  static constexpr float kBlinkSeconds = 0.2f;

  // Setting up (piece.cpp)

  /// `scale` makes the moving rectangle cover one cell.
  void setData(Handle<DevavaPuzzleController> controller, Fragments type, BoardCell home, Vec2 scale);
  /// The same with known tab variants; those of border sides become `EdgeShape`.
  void setData(Handle<DevavaPuzzleController> controller, Fragments type, BoardCell home, Vec2 scale,
               const EdgeShapes& shapes);
  /// Shows the cell of the picture that has the size `maskscale` and the bottom-left corner `offset`, both in texture
  /// coordinates, through the mask of the piece's type.
  void SplitSprite(Vec2 maskscale, Vec2 offset, Texture devavaPhoto, EdgeTextureData& edgeTexture, bool isBG);
  void ReSetImageTexture(Texture devavaPhoto);
  /// The name of one side's mask, "T_E", "B_A" or "L_B": the side, then a border, a tab or a blank. "Max" for a value
  /// that is no type or no side.
  std::string_view GetEdgeName(FragmentDirection side) const;
  void SetParentPos(Vec2 anchoredPosition) { moveRectTransform->SetAnchoredPosition(anchoredPosition); }
  void SetOrginScale() { moveRectTransform->SetScale(gameScale); }
  /// Turns it at once.
  void One_SetRoutationOnce(PieceDirection direction);
  /// The image stays hidden until this allows it.
  void CanShow(bool can) { mIsCanShowImage = can; }
  /// Makes it a background piece of the block mode, which ignores every touch.
  void ChangeToBGGrid();

  Handle<Object> GetMoveRectTransform() const { return moveRectTransform; }
  Handle<ui::RawImage> GetPhoto() const { return image; }
  /// The cell of the picture that it shows.
  BoardCell GetRightRowCol() const { return {currentRow, currentCol}; }
  bool IsSureGrid(int row, int col) const { return row == currentRow && col == currentCol; }
  /// Whether it is upright.
  bool GetIsRoutation() const { return pieceDirection == PieceDirection::TOP; }
  /// On the board by itself: not in the tray, a group or its cell.
  bool IsFree() const { return !inList && !inLock_Map && groupIndex < 0; }
  PieceEdgeShape& EdgeShapeOf(FragmentDirection side);

  // Touches (piece_input.cpp)

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// A quarter turn, after which it is dropped again where it lies. In a group's turn only the direction changes.
  void One_RoutationOnce(bool isGroupRoutation);

  // Dropping and locking (piece_drop.cpp)

  /// Resolves a drop: lock into its cell, join neighbours, go into the tray, snap to a cell, or stay within bounds.
  void One_OnEndDrag(bool isFromGroup);
  /// Its own cell if it lies over it, upright or not.
  Handle<DevavaGrid> IsCanLockMap() const;
  /// Whether it is locked, or lies over any cell.
  bool CanGridAttach() const;
  /// Brings it, or its group, back within the board's bounds.
  void InOutArea();
  /// Locks it at once, with no sound, blink or save.
  void ForceLockToMap(Handle<DevavaGrid> grid);
  /// A hint's lock: it counts as locked at once, the board is saved, and it flies into the cell.
  void ForceLockToMap_DoMove(Handle<DevavaGrid> grid, bool isFromGroup);
  /// Slides the moving rectangle to a place in its parent. Whatever moves the piece next ends the slide.
  Tween GlideTo(Vec2 localPosition);
  /// Ends a slide where it is, and a turn at its final angle.
  void StopMoving();

  // Looks (piece_effects.cpp)

  void ShowAnimation_ToBlink(float delay, float animationTime);
  void ShowAnimation_OneSureGrid(float delay) { ShowAnimation_ToBlink(delay, kBlinkSeconds); }
  void ShowAnimation_OneSurePiece() { ShowAnimation_ToBlink(0, kBlinkSeconds); }
  /// Its group's blink, or its own.
  void ShowAnimation_GroupSureGrid();
  void ShowAnimation_GroupSurePiece();
  /// To half transparent and back. Asking again costs nothing.
  void ShowAnimation_ToFade() { SetFaded(true); }
  void ShowAnimation_ToNoFade() { SetFaded(false); }
  void LockMapShowAnimation_ToFade();
  void LockMapShowAnimation_ToNoFade();
  /// Its part of the win wave: out along `offset` and back. The later it starts, the less it moves.
  void ShowAnimation_Win(float allTime, float delaytime, Vec2 offset);
  /// Allows the image, and takes the material's colour through three values, or at once to the last.
  void ReSetImageTint(bool isImmediately, Color cStart, Color cMid, Color cFinish);
  /// Its outline as a shadow, further off while it is carried.
  void DrawShadow(Painter& painter, bool lifted) const;
  void Draw(Painter& painter) override;

  int currentRow = 0;
  int currentCol = 0;
  Fragments fragments = Fragments::MAX;
  PieceEdgeShape EdgeShape_Up = PieceEdgeShape::NoChoose;
  PieceEdgeShape EdgeShape_Down = PieceEdgeShape::NoChoose;
  PieceEdgeShape EdgeShape_Left = PieceEdgeShape::NoChoose;
  PieceEdgeShape EdgeShape_Right = PieceEdgeShape::NoChoose;
  /// The moving rectangle's scale on the board.
  Vec2 gameScale{1, 1};
  PieceDirection pieceDirection = PieceDirection::TOP;
  /// While it or its group turns, nothing joins it.
  bool IsRoutationIng = false;
  bool inLock_Map = false;
  bool inList = true;
  /// The tray sets and clears it.
  Handle<ListGrid> listGrid;
  /// The group sets and clears both.
  Handle<OnePieceGroup> onePieceGroup;
  int groupIndex = -1;

 protected:
  void OnWake() override;
  void OnLayout() override;
  void OnDestroy() override;

 private:
  bool IsCarried() const;
  bool IsInView() const;

  bool IsCanMove() const;
  void DragInTray(const PointerEvent& event);
  void DragFree(const PointerEvent& event);
  void PointDownAction();
  void PointUpAction();
  void RoutationOnce();
  Routine FinishRoutation();

  Handle<DevavaGrid> CellUnder() const;
  void LockIfHome(bool isFromGroup);
  bool JoinNeighbours();
  bool ReturnToTray();
  bool SnapToCell(bool isFromGroup);
  void IsFirstRoutation();
  void BecomeLocked();
  void SitIn(Handle<DevavaGrid> grid);

  void BlinkWithNeighbours();
  void SetFaded(bool on);

  Handle<Object> moveRectTransform;
  Handle<ui::RawImage> image;
  Handle<LongPoint> longPoint;
  Handle<DevavaPuzzleController> devavaPuzzleController;
  Handle<UIScaleManger1> arbiter;
  /// The height of the tray's top edge on the screen.
  float ListHeight = 0;
  bool mIsBG = false;
  bool mIsCanShowImage = false;
  bool faded = false;
  Tween glide;
  Tween turn;

  // One press.
  /// From the finger to the moving rectangle.
  Vec2 tmpOffset_RectTransform{0, 0};
  bool needRoutation = false;
  bool Moved = false;
  /// Taps while the game has no rotation.
  int pointRoutationCount = 0;
};

/// Blinks the pieces of a ring table, each ring a moment after the one inside it.
void BlinkRings(const std::map<int, std::vector<Handle<Piece>>>& rings);

}  // namespace devava
