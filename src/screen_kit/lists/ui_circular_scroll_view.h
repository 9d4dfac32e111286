#pragma once

#include <vector>

#include "screen_kit/lists/recycling_list.h"

namespace devava {

/// The recycling grid of a flat list. Its users make no cells: they say how to fill one, and how many entries there
/// are. A cell is named after its entry's index, from 0; callbacks get the entry's number, from 1.
///
///     list->Init({this, [this](Handle<Object> cell, int number) { Fill(cell, number); }});
///     list->SetClearCallBack({this, [](Handle<Object> cell, int) { PictureCell::ClearPuzzleImage(cell); }});
///     list->ShowList(std::ssize(pictures));
class UICircularScrollView : public RecyclingList {
 public:
  using CellCallback = Callback<Handle<Object>, int>;

  /// `fill` runs each time a cell is bound to an entry. A later call only replaces it.
  void Init(CellCallback fill);
  /// `clear` runs when a cell is scrolled out of the window.
  void SetClearCallBack(CellCallback clear) { m_FuncClearCallBackFunc = std::move(clear); }
  /// Lays out that many entries and fills every one in the window. Another count than the last scrolls to the start.
  void ShowList(int count);
  /// Fills the cells in the window again; that of one entry.
  void UpdateList();
  void UpdateCell(int number);
  /// Unbinds every cell, without the clear callback. The entries stay.
  void AllInPool();

  /// Each entry's cell, or null; only the bound ones.
  std::vector<Handle<Object>> GetAllCell() const;
  std::vector<Handle<Object>> AllShowGameObject() const;

  /// Moves the view's top edge that far below its parent's.
  void SetTopPadding(float padding);
  /// Makes room for the feed's banner, or takes it back. The banner hangs above the content, in a widened clip.
  void SetTopPadding(bool haveBanner);
  void SetPadding(float padding) { m_Padding = padding; }
  /// Before `Init`: overrides the template's size. A measure of -1 stays as it is.
  void SetCellSizeData(Vec2 size);

  /// Adds `padding`.
  void Describe(Properties& properties) override;

  float mTopPadding = 0;
  /// The inset of the first line and the first column.
  float m_Padding = 0;

 protected:
  void ScrollRectListener() override;

  /// The gap between cells, and the gap for each line that the content's length allows for.
  float m_Spacing_TitleContent = 0;
  float m_Spacing = 0;

 private:
  Vec2 PositionOf(int index) const;
  void clientSize(int count);
  void Fill(int index);

  std::vector<CellInfo> m_CellInfos;
  int m_MaxCount = -1;
  CellCallback m_FuncCallBackFunc;
  CellCallback m_FuncClearCallBackFunc;
};

}  // namespace devava
