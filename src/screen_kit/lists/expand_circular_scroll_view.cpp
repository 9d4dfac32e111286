/*
 * Lays out headers and their grids of cells along one axis, and binds cells only to the entries
 * near the window. ShowList builds the sections, Arrange gives every entry a position, and
 * FillWindow then binds those in range. Scrolling and folding both end in ScrollRectListener,
 * which releases cells before it binds others. Taps find their entry through the object's name, so
 * names and section indices must stay in step. Init has to come before ShowList, as it prepares
 * the templates and stores the callbacks.
 */
#include "screen_kit/lists/expand_circular_scroll_view.h"

#include "app/debug_my.h"
#include "engine/ui/button.h"

namespace devava {
namespace {

constexpr std::string_view kBackground = "background";

/// The number, from 1, that one half of a header's or a cell's name stands for.
int NumberOf(std::string_view index) { return strings::Parse<int>(index).value_or(-1) + 1; }

}  // namespace

void ExpandCircularScrollView::Describe(Properties& properties) {
  RecyclingList::Describe(properties);
  properties.Add("header", m_ExpandButton);
  properties.Add("expanded", m_IsExpand);
  properties.Add("spacing", m_Spacing_TitleContent);
  properties.Add("topPadding", mTopPadding);
  properties.Add("backgroundMargin", m_BackgroundMargin);
}

void ExpandCircularScrollView::Init(CellCallback fill, CellCallback click, ToggleCallback toggled) {
  m_FuncCallBackFunc = std::move(fill);
  m_FuncOnClickCallBack = std::move(click);
  m_FuncOnButtonClickCallBack = std::move(toggled);
  SetUp();
  // Runs after SetUp, and keeps a header that the layout or an earlier Init has set. The template
  // is only copied and measured, so it stays inactive.
  if (!m_ExpandButton) m_ExpandButton = Content()->Child("Button");
  m_ExpandButton->SetActive(false);
}

void ExpandCircularScrollView::ShowList(std::string_view numStr) {
  std::vector<int> counts;
  // A part that is no number becomes -1, so the one test below catches it together with negative
  // counts: "15|x|31" gives 15, -1, 31 and is refused whole. The test for an empty list comes
  // first because `min` needs an element.
  for (const std::string& part : strings::Split(numStr, '|')) counts.push_back(strings::Parse<int>(part).value_or(-1));
  if (counts.empty() || std::ranges::min(counts) < 0) return DeBug_My::LogError("numStr:{}  ", numStr);
  ShowList(counts);
}

void ExpandCircularScrollView::ShowList(const std::vector<int>& counts) {
  // Everything bound goes back to the pools before the sections are resized or replaced, which
  // would otherwise drop the handles. The clear callback does not run for these cells.
  for (ExpandInfo& section : m_ExpandInfos) {
    GiveBackCopy(buttonPoolsObj, section.button);
    for (CellInfo& entry : section.cellInfos) Unbind(entry);
  }
  // Only another number of sections resets them to `m_IsExpand`; with the same number the old
  // entries stay, and their folding with them.
  if (counts.size() != m_ExpandInfos.size()) m_ExpandInfos.assign(counts.size(), {nullptr, m_IsExpand, {}});

  for (int i = 0; i < std::ssize(counts); ++i) {
    ExpandInfo& section = m_ExpandInfos[i];
    section.cellInfos.resize(std::max(counts[i], 0));
    section.button = TakeCopy(buttonPoolsObj, m_ExpandButton);
    section.button->SetParentKeepingPlacement(Content());
    section.button->SetSiblingIndex(i);
    section.button->SetName(std::to_string(i));
    WireClick(section.button, &ExpandCircularScrollView::OnClickHeader);
    FitBackground(section);
  }
  // Positions must be set before FillWindow, which decides by them what to bind.
  Arrange();
  for (int i = 0; i < std::ssize(m_ExpandInfos); ++i) {
    FillWindow(i);
    FillHeader(i);
  }
}

// Each line brings its gap along: 7 cells at 3 to a line take 3 lines, so with a cell of 100 and a
// gap of 10 the size is 330. A folded section counts 0.
float ExpandCircularScrollView::SizeOf(const ExpandInfo& section) const {
  return section.isExpand ? LinesOf(std::ssize(section.cellInfos)) * (cellSize[Axis()] + m_Spacing_TitleContent) : 0;
}

// Walks the list once with a running length. Take a vertical list with top padding 20, gap 10,
// headers of 50 and cells of 100, and 3 cells at 2 to a line. The first header lies at y -30, its
// lines at -90 and -200, and the next header at -310.
void ExpandCircularScrollView::Arrange() {
  const int axis = Axis();
  const float gap = m_Spacing_TitleContent;
  const auto place = [&](float along, float across) {
    return IsVertical() ? Vec2(across, -along) : Vec2(along, -across);
  };
  const Vec2 headerHome = m_ExpandButton->AnchoredPosition();

  float length = IsVertical() ? mTopPadding : 0;
  for (ExpandInfo& section : m_ExpandInfos) {
    // `place` negates the place across a horizontal list, so the template's y is negated
    // beforehand and comes out unchanged.
    section.button->SetAnchoredPosition(place(length + gap, IsVertical() ? headerHome.x : -headerHome.y));
    length += gap + m_ExpandButton->Size()[axis];
    // Entries of a folded section get positions too, though they add no length and so overlap what
    // follows. Whoever binds by position must therefore check `isExpand` as well.
    for (int i = 0; CellInfo & entry : section.cellInfos) {
      const int line = i / m_Row;
      const int slot = Across(i++ % m_Row);
      entry.pos = place(length + gap + line * (cellSize[axis] + gap), slot * (cellSize[1 - axis] + gap));
      if (entry.obj) entry.obj->SetAnchoredPosition(entry.pos);
    }
    length += SizeOf(section);
  }

  Vec2 size = Content()->Size();
  size[axis] = length + (IsVertical() ? mBottomPadding : 0);
  Content()->SetSize(size);
}

void ExpandCircularScrollView::FitBackground(const ExpandInfo& section) const {
  // A header may carry a background that reaches over its section's cells; many carry none.
  const Handle<Object> background = section.button->FindChild(kBackground);
  if (!background) return;
  // Starts from the template's size, not the copy's, so that repeated fits do not add up. A
  // background of 60 over cells of 330 with a margin of 20 becomes 410; a folded or empty section
  // gets 60 again.
  Vec2 size = m_ExpandButton->Child(kBackground)->Size();
  if (SizeOf(section) > 0) size[Axis()] += SizeOf(section) + m_BackgroundMargin;
  background->SetSize(size);
}

void ExpandCircularScrollView::FillWindow(int index) {
  ExpandInfo& section = m_ExpandInfos[index];
  if (!section.isExpand) return;
  for (int i = 0; i < std::ssize(section.cellInfos); ++i) {
    CellInfo& entry = section.cellInfos[i];
    // Cells already bound are skipped, so scrolling does not fill them again.
    if (entry.obj || IsOutRange(entry.pos)) continue;
    Bind(entry, fmt::format("{}-{}", index, i));
    WireClick(entry.obj, &ExpandCircularScrollView::OnClickCell);
    m_FuncCallBackFunc(section.button, entry.obj, index + 1, i + 1);
  }
}

void ExpandCircularScrollView::FillHeader(int index) const {
  m_FuncCallBackFunc(m_ExpandInfos[index].button, nullptr, index + 1, -1);
}

// Cells are released first, so that even a jump across the whole list needs no new ones.
void ExpandCircularScrollView::ScrollRectListener() {
  for (ExpandInfo& section : m_ExpandInfos) {
    for (CellInfo& entry : section.cellInfos) {
      // A folded section loses all its cells here, wherever they lie; folding relies on this.
      if (!entry.obj || (section.isExpand && !IsOutRange(entry.pos))) continue;
      // The callback runs before Unbind, while the entry still holds its cell.
      m_FuncClearCallBackFunc(entry.obj);
      Unbind(entry);
    }
  }
  for (int i = 0; i < std::ssize(m_ExpandInfos); ++i) FillWindow(i);
}

void ExpandCircularScrollView::OnClickExpand(int number) {
  if (number < 1 || number > std::ssize(m_ExpandInfos)) return DeBug_My::LogError("{}: no section {}", Where(), number);
  ExpandInfo& section = m_ExpandInfos[number - 1];
  section.isExpand = !section.isExpand;
  // The sections below move first, so that the listener releases and binds by the new positions.
  // The header is filled last, when IsExpanded already gives the new state.
  Arrange();
  ScrollRectListener();
  FitBackground(section);
  FillHeader(number - 1);
}

// Without a `Button` the part is left alone, and no tap is reported for it. The old listener is
// removed first, as a second one would fold and unfold a section in one tap.
void ExpandCircularScrollView::WireClick(Handle<Object> part,
                                         void (ExpandCircularScrollView::*onClick)(Handle<Object>)) {
  const Handle<ui::Button> button = part->Get<ui::Button>();
  if (!button) return;
  // A pooled part comes by many times.
  button->onClick.Remove(this);
  button->onClick.Add(this, [this, onClick, part] { (this->*onClick)(part); });
}

// The section is toggled before the callback, which thus gets the new state: header "3" reports
// section 4.
void ExpandCircularScrollView::OnClickHeader(Handle<Object> header) {
  const int number = NumberOf(header->Name());
  OnClickExpand(number);
  m_FuncOnButtonClickCallBack(number, m_ExpandInfos.at(number - 1).isExpand, header);
}

// The name is read at the tap, so a recycled cell answers for its present entry: "3-7" is cell 8
// of section 4.
void ExpandCircularScrollView::OnClickCell(Handle<Object> cell) {
  const std::vector<std::string> indices = strings::Split(cell->Name(), '-');
  const int section = NumberOf(indices.at(0));
  m_FuncOnClickCallBack(m_ExpandInfos.at(section - 1).button, cell, section, NumberOf(indices.at(1)));
}

// An index past the end gives the last header. An empty list gives the origin, as does a negative
// index, which is also logged.
Vec2 ExpandCircularScrollView::GetExpandPosInfo(int index) const {
  if (index < 0) DeBug_My::LogError("{}: no section {}", Where(), index + 1);
  if (index < 0 || m_ExpandInfos.empty()) return {0, 0};
  return m_ExpandInfos[std::min<size_t>(index, m_ExpandInfos.size() - 1)].button->AnchoredPosition();
}

bool ExpandCircularScrollView::IsExpanded(int number) const {
  return number >= 1 && number <= std::ssize(m_ExpandInfos) && m_ExpandInfos[number - 1].isExpand;
}

std::vector<Handle<Object>> ExpandCircularScrollView::AllShowGameObject() const {
  std::vector<Handle<Object>> cells;
  for (const ExpandInfo& section : m_ExpandInfos) {
    for (const CellInfo& entry : section.cellInfos) {
      if (entry.obj) cells.push_back(entry.obj);
    }
  }
  return cells;
}

}  // namespace devava
