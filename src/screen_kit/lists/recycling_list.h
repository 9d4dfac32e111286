#pragma once

#include "engine/input/pointer_event.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/scroll_view.h"
#include "ui_kit/idle_pool.h"

namespace devava {

enum class e_Direction { Horizontal, Vertical };

/// One entry of a list: its place from the content's top-left corner, and its cell while it is in the window.
struct CellInfo {
  Vec2 pos{0, 0};
  Handle<Object> obj;
};

/// What the flat and the sectioned list share. It sits beside a `ui::ScrollView`, and keeps cells only for the entries
/// in or near its own rectangle, the window.
class RecyclingList : public Component, public IBeginDrag, public IDrag, public IEndDrag {
 public:
  /// Scrolls the content to that vertical position, and binds the cells there at once.
  void ShowItem(float y);
  /// Freezes or frees the scrolling.
  void SetCanMove(bool canMove);
  void SetBottomPadding(float padding) { mBottomPadding = padding; }
  /// Insets the content so that the visible parts ("EveryItem") of the columns are centred in the view.
  void CentreColumns();

  Handle<ui::ScrollView> ScrollRect() const { return Child<ui::ScrollView>(""); }
  Handle<Object> Content() const;

  // Each passes the event to the scroll view, then raises its action.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  Callback<const PointerEvent&> OnBeginDragAction, OnDragAction, OnEndDragAction;

  /// `direction`, `row`, `cell`, `bottomPadding`
  void Describe(Properties& properties) override;

  e_Direction m_Direction = e_Direction::Vertical;
  /// Cells in one line across the scroll axis.
  int m_Row = 1;
  /// Room after the last line of a vertical list.
  float mBottomPadding = 0;
  /// The cell template, an inactive object in the view. Unless a layout names it, the content's first child.
  Handle<Object> m_CellGameObject;

 protected:
  /// Anchors the template and the content, measures the cell and listens to the scroll view; only the first call does.
  void SetUp();
  bool IsSetUp() const { return m_isInited; }
  /// Binds the entries that have come into the window, and releases those that have left it.
  virtual void ScrollRectListener() = 0;

  bool IsVertical() const { return m_Direction == e_Direction::Vertical; }
  /// A vertical list keeps two cell heights bound above the window and one below it, and never less than its clip
  /// shows; a horizontal one keeps one cell width before it.
  bool IsOutRange(Vec2 pos) const;
  /// The lines that so many cells take.
  int LinesOf(int count) const { return (count + m_Row - 1) / m_Row; }
  /// Where the slot-th cell of a line stands, counted from the left: a vertical list's lines read the language's way.
  int Across(int slot) const;

  /// Gives the entry a cell unless it has one, and places and names it.
  void Bind(CellInfo& entry, std::string name);
  /// Returns the entry's cell, if any, to the pool.
  void Unbind(CellInfo& entry) { GiveBackCopy(poolsObj, entry.obj); }

  /// Until `SetUp`, -1 stands for the template's own measure.
  Vec2 cellSize{-1, -1};

 private:
  void CheckAnchors(Object& part) const;

  /// Idle copies of the cell template; the template itself is never handed out.
  IdlePool<Object> poolsObj;
  Handle<Object> m_Content;
  Handle<ui::RectClip> clip;
  bool m_isInited = false;
};

}  // namespace devava
