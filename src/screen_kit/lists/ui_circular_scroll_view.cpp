/*
 * Shows a flat list of numbered entries in lines of `m_Row`, with cells only for those near the
 * window. ShowList sizes the content, places the entries and fills the visible ones; after that,
 * scrolling releases and fills cells by the same positions. UpdateList and UpdateCell refresh
 * bound cells without moving them. Init has to supply the fill callback before entries are shown.
 */
#include "screen_kit/lists/ui_circular_scroll_view.h"

#include "app/debug_my.h"

namespace devava {
namespace {

constexpr float kTopWithBanner = 800;
constexpr float kTopWithoutBanner = 250;
constexpr float kBannerClip = 564;

}  // namespace

void UICircularScrollView::Describe(Properties& properties) {
  RecyclingList::Describe(properties);
  properties.Add("padding", m_Padding);
}

void UICircularScrollView::Init(CellCallback fill) {
  m_FuncCallBackFunc = std::move(fill);
  SetUp();
}

// Counts only before SetUp, which gives the template its final size; -1 leaves that axis to be
// measured there.
void UICircularScrollView::SetCellSizeData(Vec2 size) {
  for (const int axis : {0, 1}) {
    if (size[axis] != -1 && !IsSetUp()) cellSize[axis] = size[axis];
  }
}

void UICircularScrollView::SetTopPadding(float padding) {
  mTopPadding = padding;
  object->SetOffsetMax({-object->OffsetMax().x, -padding});
  // The window has changed its height, so entries may have entered or left it without any
  // scrolling.
  if (IsSetUp()) ScrollRectListener();
}

void UICircularScrollView::SetTopPadding(bool haveBanner) {
  Insets& clipPadding = Child<ui::RectClip>("")->padding;
  // The clip is set before the padding, because SetTopPadding tests the cells again and IsOutRange
  // reads the clip. A negative top lets cells show above the window.
  clipPadding = {};
  clipPadding.top = haveBanner ? -kBannerClip : 0;
  SetTopPadding(haveBanner ? kTopWithBanner : kTopWithoutBanner);
}

Vec2 UICircularScrollView::PositionOf(int index) const {
  const int line = index / m_Row;
  const int slot = Across(index % m_Row);
  const Vec2 place =
      m_Padding + (IsVertical() ? Vec2(slot, line) : Vec2(line, slot)) * (cellSize + m_Spacing_TitleContent);
  return {place.x, -place.y};
}

void UICircularScrollView::clientSize(int count) {
  const Handle<Object> content = Content();
  const int axis = IsVertical() ? 1 : 0;
  const float extent = LinesOf(count) * (cellSize[axis] + m_Spacing);
  const float window = object->Size()[axis];
  Vec2 size = content->Size();
  // A list shorter than the window is stretched to fill it, and then gets no bottom padding.
  size[axis] = extent < window ? window : extent + (IsVertical() ? mBottomPadding : 0);
  content->SetSize(size);
  // The same count keeps the scroll position, so a refresh does not jump; another count starts
  // from the top. ShowList must therefore store the new count only after this call.
  if (count == m_MaxCount) return;
  Vec2 position = content->AnchoredPosition();
  position[axis] = 0;
  content->SetAnchoredPosition(position);
  ScrollRect()->StopMovement();
}

void UICircularScrollView::ShowList(int count) {
  if (count < 0) return DeBug_My::LogError("{}: cannot show {} entries", Where(), count);
  SetUp();
  clientSize(count);
  m_MaxCount = count;
  // Entries that are going or out of view give up their cells before the resize drops them. The
  // rest keep theirs and are filled again below. PositionOf is asked because the stored positions
  // may be from an older layout.
  for (int i = 0; i < std::ssize(m_CellInfos); ++i) {
    if (i >= count || IsOutRange(PositionOf(i))) Unbind(m_CellInfos[i]);
  }
  m_CellInfos.resize(count);
  for (int i = 0; i < count; ++i) m_CellInfos[i].pos = PositionOf(i);
  for (int i = 0; i < std::ssize(m_CellInfos); ++i) {
    if (!IsOutRange(m_CellInfos[i].pos)) Fill(i);
  }
}

// Names count from 0 and callbacks from 1: index 4 is named "4" and reported as 5. The name is set
// before the callback runs.
void UICircularScrollView::Fill(int index) {
  Bind(m_CellInfos[index], std::to_string(index));
  m_FuncCallBackFunc(m_CellInfos[index].obj, index + 1);
}

// Cells are released first, so that even a jump across the whole list needs no new ones.
void UICircularScrollView::ScrollRectListener() {
  for (int i = 0; i < std::ssize(m_CellInfos); ++i) {
    if (!m_CellInfos[i].obj || !IsOutRange(m_CellInfos[i].pos)) continue;
    // The callback gets the cell before Unbind returns it to the pool.
    m_FuncClearCallBackFunc(m_CellInfos[i].obj, i + 1);
    Unbind(m_CellInfos[i]);
  }
  for (int i = 0; i < std::ssize(m_CellInfos); ++i) {
    if (!m_CellInfos[i].obj && !IsOutRange(m_CellInfos[i].pos)) Fill(i);
  }
}

void UICircularScrollView::UpdateList() {
  for (int number = 1; number <= std::ssize(m_CellInfos); ++number) UpdateCell(number);
}

// An entry without a cell is passed over silently, since Fill will run for it once it scrolls in.
// Only a number outside the list is logged.
void UICircularScrollView::UpdateCell(int number) {
  if (number < 1 || number > std::ssize(m_CellInfos)) return DeBug_My::LogError("{}: no entry {}", Where(), number);
  const CellInfo& entry = m_CellInfos[number - 1];
  if (entry.obj && !IsOutRange(entry.pos)) m_FuncCallBackFunc(entry.obj, number);
}

// The entries and their positions stay, so the next scroll or ShowItem binds the visible ones
// again. The clear callback does not run here.
void UICircularScrollView::AllInPool() {
  for (CellInfo& entry : m_CellInfos) Unbind(entry);
}

// Holds one element for each entry, null where no cell is bound, so element i belongs to number i
// + 1.
std::vector<Handle<Object>> UICircularScrollView::GetAllCell() const {
  std::vector<Handle<Object>> cells;
  for (const CellInfo& entry : m_CellInfos) cells.push_back(entry.obj);
  return cells;
}

// Without the nulls an element's place no longer tells its entry; the cell's name does.
std::vector<Handle<Object>> UICircularScrollView::AllShowGameObject() const {
  std::vector<Handle<Object>> cells;
  for (const CellInfo& entry : m_CellInfos) {
    if (entry.obj) cells.push_back(entry.obj);
  }
  return cells;
}

}  // namespace devava
