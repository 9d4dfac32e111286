#pragma once

#include <vector>

#include "board/board_grid.h"
#include "board/pieces/piece_direction.h"
#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace devava {

namespace ui {
class Graphic;
class RawImage;
}  // namespace ui

class NewDevavaGrid;
class NewOnePieceGroup;
class NewPieceSocket;
class NewPlayerControl;

/// A movable piece of the tutorial board, on the child "Image" of its element. It starts in the tray, leaves it by an
/// upward drag, may join its neighbours into a group and ends locked in its own cell.
class NewPiece : public Component, public IPointerDown, public IDrag, public IPointerUp, public IEndDrag {
 public:
  /// The upward travel of a finger that pulls a piece out of the tray.
  static constexpr float listLimit = 100;

  void setData(Handle<NewPlayerControl> controller, int col, int row, float scaleX, float scaleY, Handle<Object> slot);

  // Touches, which the drag hint also relays.
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Resolves a drop: lock into its cell, join a neighbour, go back into the tray, snap to a cell, or stay on the play
  /// area.
  void One_OnEndDrag(bool isFromGroup);
  /// Its own cell if its centre lies over it.
  Handle<NewDevavaGrid> IsCanLockMap();
  /// Keeps a dropped piece on the play area; false when it was inside.
  bool One_InOutArea();

  void CloseAllSocket(bool forever);
  void OpenAllSocket();
  /// The socket on that side, or null.
  Handle<NewPieceSocket> SocketOn(PieceDirection side) const;

  // Looks
  void ShowAnimation_ToBlink(float delay);
  /// Half transparent while a locked piece is dragged, and back.
  void ShowAnimation_ToWhite();
  void ShowAnimation_ToFade();
  /// Its group's blink, or its own.
  void ShowAnimation_GroupSurePiece();

  /// Keeps the slide into a tray slot, so that taking the piece out again ends it.
  void SlideIntoTray(Tween move, Tween shrink) {
    glide = std::move(move);
    resize = std::move(shrink);
  }
  void StopSliding() {
    glide.Kill();
    resize.Kill();
  }

  BoardCell GetRightRowCol() const { return {currentRow, currentCol}; }
  Handle<Object> GetMoveRectTransform() const { return moveRectTransform; }
  Handle<ui::RawImage> GetImage() const { return image; }
  Handle<ui::Graphic> GetAnimationImage() const { return AnimationImage; }
  /// The centre of the element on the screen, where drops are resolved.
  Vec2 ProbePoint() const;

  Vec2 gameScale{1, 1};
  Handle<NewOnePieceGroup> onePieceGroup;
  int currentRow = 0;
  int currentCol = 0;
  int groupIndex = -1;
  bool inLock_Map = false;
  bool inList = true;
  PieceDirection pieceDirection = PieceDirection::TOP;
  /// Its slot while it is in the tray.
  Handle<Object> listGrid;
  /// The sockets found, up, down, left, right.
  std::vector<Handle<NewPieceSocket>> list_Socket;

 protected:
  void OnWake() override;

 private:
  void FindParts();
  bool IsLockMap(bool isFromGroup);
  bool IsLockPiece();
  bool ListAttach();
  bool InListAttach();
  bool GridAttach(bool isFromGroup);
  void BlinkAround();
  void FadeLooks(float alpha);

  Handle<Object> moveRectTransform;
  Handle<ui::RawImage> image;
  Handle<ui::Graphic> Specular;
  Handle<ui::Graphic> AnimationImage;
  Handle<Object> canvas;
  Handle<NewPlayerControl> devavaPuzzleController;
  Handle<NewPieceSocket> up_Socket, down_Socket, left_Socket, right_Socket;
  Vec2 tmpOffset_RectTransform{0, 0};
  Vec2 tmpOffset_Mouse{0, 0};
  bool needRoutation = false;
  /// A snap, a clamp or a slide into the tray under way; the next drag ends it.
  Tween glide;
  /// The shrink into a tray slot under way.
  Tween resize;
};

}  // namespace devava
