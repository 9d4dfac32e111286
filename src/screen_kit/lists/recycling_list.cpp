/*
 * Holds the window test, the cell pool and the scroll view hookup that lists with recycled cells
 * build on. SetUp fixes the anchors and the cell size once and subscribes to scrolling; from then
 * on each scroll reaches the derived list's ScrollRectListener. That listener asks IsOutRange
 * about each entry's position, and trades cells with the pool through Bind and Unbind.
 */
#include "screen_kit/lists/recycling_list.h"

#include "engine/ui/mirror.h"

namespace devava {
namespace {

constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void RecyclingList::Describe(Properties& properties) {
  properties.Add("direction", m_Direction);
  properties.Add("row", m_Row);
  properties.Add("cell", m_CellGameObject);
  properties.Add("bottomPadding", mBottomPadding);
  // The line and slot of an entry come from dividing by the row, so 0 must not get through.
  properties.AddCheck([this] {
    if (m_Row < 1) throw std::invalid_argument("row must be at least 1");
  });
}

Handle<Object> RecyclingList::Content() const {
  if (m_Content) return m_Content;
  // A scroll view that has never been active has not looked for its content yet.
  const Handle<Object> named = ScrollRect()->content;
  if (named) return named;
  // The content is the list's own child, or its viewport's.
  const Handle<Object> child = FindChild("Content");
  return child ? child : Child("Viewport/Content");
}

void RecyclingList::SetUp() {
  if (m_isInited) return;
  m_Content = Content();
  clip = Get<ui::RectClip>();
  if (!m_CellGameObject) m_CellGameObject = m_Content->ChildAt(0);
  m_CellGameObject->SetActive(false);
  // Only an axis still at -1 is measured: {-1, 200} on a template of 300 by 180 gives {300, 200}.
  // This happens before the anchors change, and the size is applied again after them.
  for (const int axis : {0, 1}) {
    if (cellSize[axis] == -1) cellSize[axis] = m_CellGameObject->Size()[axis];
  }
  CheckAnchors(*m_CellGameObject);
  m_CellGameObject->SetSize(cellSize);
  m_CellGameObject->SetAnchoredPosition({0, 0});
  CheckAnchors(*m_Content);
  // The early return above keeps this to one subscription, however often SetUp is called.
  ScrollRect()->onValueChanged.Add(this, [this](Vec2) { ScrollRectListener(); });
  m_isInited = true;
}

// Places count from the top-left corner, so a part hangs there or stretches along the edge where the list begins.
void RecyclingList::CheckAnchors(Object& part) const {
  // With this pivot an entry's position is its cell's own top-left corner, which IsOutRange counts
  // on.
  part.SetPivot(kTopLeft);
  if (part.AnchorMin() == kTopLeft && part.AnchorMax() == kTopLeft) return;
  if (IsVertical()) {
    part.SetAnchors(kTopLeft, {1, 1});
  } else {
    part.SetAnchors({0, 0}, kTopLeft);
  }
}

// The gap is the part of a cell that "EveryItem" leaves free, and the last column needs none. With
// a view of 1000, 3 columns of 300 and items of 280, the margin is 1000 - 900 + 20 = 120, so 60 on
// each side. Columns too wide for the view get 0.
void RecyclingList::CentreColumns() {
  SetUp();
  const float gap = cellSize.x - m_CellGameObject->Child("EveryItem")->Width();
  const float margin = std::max(0.0f, m_Content->Parent()->Width() - m_Row * cellSize.x + gap);
  m_Content->SetOffsetMin({margin / 2, m_Content->OffsetMin().y});
  m_Content->SetOffsetMax({-margin / 2, m_Content->OffsetMax().y});
}

int RecyclingList::Across(int slot) const {
  return IsVertical() && ui::Mirror::RightToLeft() ? m_Row - 1 - slot : slot;
}

// For a vertical list, y is 0 at the window's top and negative below it. With cells of 100 and a
// window of 1000, a cell stays bound from 200 down to -1100; a clip that shows 564 above raises
// the upper limit to 664.
bool RecyclingList::IsOutRange(Vec2 pos) const {
  const Vec2 inView = m_Content->AnchoredPosition() + pos;
  if (!IsVertical()) return inView.x < -cellSize.x || inView.x > object->Width();
  const float shownAbove = clip ? -clip->padding.top : 0;
  return inView.y > cellSize.y + std::max(cellSize.y, shownAbove) || inView.y < -object->Height() - cellSize.y;
}

// An entry that has a cell keeps it and is only moved and renamed, so a list can be refreshed
// without a trip through the pool.
void RecyclingList::Bind(CellInfo& entry, std::string name) {
  if (!entry.obj) {
    entry.obj = TakeCopy(poolsObj, m_CellGameObject);
    entry.obj->SetParentKeepingPlacement(m_Content);
  }
  entry.obj->SetAnchoredPosition(entry.pos);
  entry.obj->SetName(std::move(name));
}

// Stops the glide first, so that it does not carry the content on. Before SetUp only the position
// is set, as there are no cells to bind yet.
void RecyclingList::ShowItem(float y) {
  const Handle<Object> content = Content();
  ScrollRect()->StopMovement();
  content->SetAnchoredPosition({content->AnchoredPosition().x, y});
  if (m_isInited) ScrollRectListener();
}

void RecyclingList::SetCanMove(bool canMove) { ScrollRect()->SetEnabled(canMove); }

// While SetCanMove has frozen the scrolling, the scroll view gets no drags but the actions are
// still raised.
void RecyclingList::OnBeginDrag(const PointerEvent& event) {
  if (ScrollRect()->IsRunning()) ScrollRect()->OnBeginDrag(event);
  OnBeginDragAction(event);
}

void RecyclingList::OnDrag(const PointerEvent& event) {
  if (ScrollRect()->IsRunning()) ScrollRect()->OnDrag(event);
  OnDragAction(event);
}

void RecyclingList::OnEndDrag(const PointerEvent& event) {
  if (ScrollRect()->IsRunning()) ScrollRect()->OnEndDrag(event);
  OnEndDragAction(event);
}

}  // namespace devava
