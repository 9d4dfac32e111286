#pragma once

#include "board/tray/list_grid.h"
#include "ui_kit/idle_pool.h"

namespace devava {

namespace ui {
class HorizontalLayout;
class ScrollView;
}  // namespace ui

/// The tray, on "ListPanel": a strip of slots that scrolls sideways and holds the pieces not yet on the board. What
/// both modes do alike is here; each mode is a subclass.
class ListManger : public Component {
 public:
  /// A piece's scale in the tray.
  static constexpr float listpicecescalar = 0.265f;

  virtual void SetData(Handle<DevavaPuzzleController> controller) { devavaPuzzleController = controller; }
  /// The strip. Its children are the slots, from left to right.
  Handle<Object> GetContent() const { return content; }
  /// The height of the tray's top edge on the screen.
  float GetUpEdge() const { return UpEdge->Position().y; }
  /// Whether the piece has a slot, in the strip or parked.
  bool isInList(Handle<Piece> piece) const { return piece->listGrid && piece->listGrid->object->Parent(); }

  /// Adds a piece at the end.
  virtual void WillInList(Handle<Piece> piece);
  /// Adds a dropped piece in the place of that slot, whose followers glide aside; with no slot, at the end.
  virtual void WillInList(Handle<Piece> piece, Handle<ListGrid> target);
  /// Gives up the slot of a piece that has been re-parented, lets the gap close, and gives the piece the size that it
  /// has on the board at the present zoom.
  virtual void WillOutList(Handle<Piece> piece);

  /// A drag that began on a piece scrolls the strip through these.
  virtual void SetSliderStartValue();
  virtual void SetBeginSliderValue(const PointerEvent& event);
  virtual void SetSliderValue(const PointerEvent& event);
  virtual void SetEndSliderValue(const PointerEvent& event);

  /// The edge filter. While it is on, the slots of inner pieces are parked and inner pieces on the board are hidden.
  virtual void Show_EdgeList(bool isShowEdge, const BoardGrid<Handle<Piece>>& pieces);
  bool IsInEdgeList(Handle<Piece> piece) const {
    return piece->listGrid && piece->listGrid->object->Parent() == EdgeList;
  }
  void In_EdgeList(Handle<Piece> piece);
  void Out_EdgeList(Handle<Piece> piece);

  void Describe(Properties& properties) override;

  /// The slots that fit across the screen.
  int ShowNumber = 5;
  /// From a slot's centre to its piece.
  Vec2 OffsetInContent{0, 0};

 protected:
  void OnWake() override;

  /// Whether the edge filter leaves that piece alone.
  virtual bool PassesEdgeFilter(Handle<Piece> piece) const;
  /// Moves a piece's slot to the end of the strip or of a parking container off the screen.
  static void MoveSlot(Handle<Piece> piece, Handle<Object> container);
  /// Raises a tray that the banner would cover, and lets its picture reach down to the bottom of the screen.
  void LiftAboveBanner();
  /// Lays the strip's slots out again after a change.
  void Reflow();

  Handle<DevavaPuzzleController> devavaPuzzleController;
  Handle<Object> content;

 private:
  Handle<ListGrid> GridOutFactory();
  void GridInFactory(Handle<ListGrid> slot);
  void Rearrange(int firstMoved, const std::function<void()>& change);

  Handle<ui::ScrollView> scrollrect;
  Handle<ui::HorizontalLayout> layout;
  Handle<Object> EdgeList;
  Handle<Object> UpEdge;
  Vec2 OneGridSize{0, 0};
  IdlePool<ListGrid> AllGrid;
};

}  // namespace devava
