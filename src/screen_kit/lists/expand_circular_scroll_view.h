#pragma once

#include <string_view>
#include <vector>

#include "screen_kit/lists/recycling_list.h"

namespace devava {

/// The recycling list of sections: each is a header, and under it a grid of cells. Headers stay bound; only cells are
/// recycled. A header with a `Button` folds and unfolds its section. A header is named after its section's index ("3")
/// and a cell after both of its own ("3-7"), from 0; callbacks get numbers, from 1.
///
///     <ExpandCircularScrollView row="2" expanded="true" header="Content/Button" cell="Content/Cell"/>
///
///     list->Init({this, [this](Handle<Object> header, Handle<Object> cell, int section, int number) { ... }});
///     list->SetClearCallBack({this, PictureCell::ClearPuzzleImage});
///     list->ShowList({15, 28, 31});
class ExpandCircularScrollView : public RecyclingList {
 public:
  /// The header, the cell, and their numbers. For a header itself, the cell is null and its number -1.
  using CellCallback = Callback<Handle<Object>, Handle<Object>, int, int>;
  /// The section's number, whether it is expanded now, and its header.
  using ToggleCallback = Callback<int, bool, Handle<Object>>;

  /// `fill` runs each time a cell is bound, and for a header after its visible cells. `click` runs for a cell that has
  /// a `Button` of its own, and `toggled` after a tap on a header. A later call only replaces the three.
  void Init(CellCallback fill, CellCallback click = {}, ToggleCallback toggled = {});
  /// `clear` runs when a cell is scrolled out of the window.
  void SetClearCallBack(Callback<Handle<Object>> clear) { m_FuncClearCallBackFunc = std::move(clear); }

  /// Lays out one section for each count, and fills all headers and every cell in the window. With as many sections as
  /// before, each stays folded or unfolded.
  void ShowList(const std::vector<int>& counts);
  /// The same for counts joined by "|". A text that is empty or holds anything else is logged, and changes nothing.
  void ShowList(std::string_view numStr);

  /// Folds or unfolds the section with that number.
  void OnClickExpand(int number);
  /// Where the header of that section (from 0, and at most the last) lies in the content. `ShowItem(-y)` scrolls to it.
  Vec2 GetExpandPosInfo(int index) const;
  /// Whether the section with that number is unfolded; false for none.
  bool IsExpanded(int number) const;
  /// The cells that are bound now, in list order.
  std::vector<Handle<Object>> AllShowGameObject() const;

  /// It counts from the next `ShowList`.
  void SetTopPadding(float padding) { mTopPadding = padding; }

  /// Adds `header`, `expanded`, `spacing`, `topPadding` and `backgroundMargin`.
  void Describe(Properties& properties) override;

  /// The header template, which hangs from the content's top-left corner and keeps its own place across the list.
  /// Unless a layout names it, the content's child "Button".
  Handle<Object> m_ExpandButton;
  /// Whether sections start expanded.
  bool m_IsExpand = false;
  /// The gap between headers, lines and cells.
  float m_Spacing_TitleContent = 0;
  /// Room before the first header of a vertical list.
  float mTopPadding = 0;
  /// A header's child "background" is lengthened over its unfolded section, and this much further.
  float m_BackgroundMargin = 0;

 protected:
  void ScrollRectListener() override;

 private:
  struct ExpandInfo {
    Handle<Object> button;
    bool isExpand = false;
    std::vector<CellInfo> cellInfos;
  };

  int Axis() const { return IsVertical() ? 1 : 0; }
  /// The length of the section's cells along the list.
  float SizeOf(const ExpandInfo& section) const;
  /// Places the headers and the bound cells, and sizes the content.
  void Arrange();
  void FitBackground(const ExpandInfo& section) const;
  void FillWindow(int section);
  void FillHeader(int section) const;
  void WireClick(Handle<Object> part, void (ExpandCircularScrollView::*onClick)(Handle<Object>));
  void OnClickHeader(Handle<Object> header);
  void OnClickCell(Handle<Object> cell);

  std::vector<ExpandInfo> m_ExpandInfos;
  IdlePool<Object> buttonPoolsObj;
  CellCallback m_FuncCallBackFunc;
  CellCallback m_FuncOnClickCallBack;
  ToggleCallback m_FuncOnButtonClickCallBack;
  Callback<Handle<Object>> m_FuncClearCallBackFunc;
};

}  // namespace devava
