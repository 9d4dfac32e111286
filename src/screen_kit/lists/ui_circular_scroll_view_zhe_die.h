#pragma once

#include "screen_kit/lists/ui_circular_scroll_view.h"

namespace devava {

/// A flat recycling grid with gaps between its cells, and optional arrows that tell of more before and after.
class UICircularScrollView_ZheDie : public UICircularScrollView {
 public:
  /// Adds `spacing`, `lineSpacing`, `firstArrow` and `endArrow`.
  void Describe(Properties& properties) override;

  Handle<Object> m_PointingFirstArrow;
  Handle<Object> m_PointingEndArrow;

 protected:
  void ScrollRectListener() override;
};

}  // namespace devava
