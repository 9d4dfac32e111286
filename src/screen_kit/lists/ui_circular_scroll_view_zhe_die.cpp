#include "screen_kit/lists/ui_circular_scroll_view_zhe_die.h"

namespace devava {
namespace {

/// Content that is less than this much longer than the view shows no arrows.
constexpr float kLeastOverhang = 10;
/// The share of the way, at either end, on which that end's arrow is hidden.
constexpr float kEndShare = 0.1f;

}  // namespace

void UICircularScrollView_ZheDie::Describe(Properties& properties) {
  UICircularScrollView::Describe(properties);
  properties.Add("spacing", m_Spacing_TitleContent);
  properties.Add("lineSpacing", m_Spacing);
  properties.Add("firstArrow", m_PointingFirstArrow);
  properties.Add("endArrow", m_PointingEndArrow);
}

void UICircularScrollView_ZheDie::ScrollRectListener() {
  UICircularScrollView::ScrollRectListener();
  const int axis = IsVertical() ? 1 : 0;
  const bool scrolls = Content()->Size()[axis] - object->Size()[axis] >= kLeastOverhang;
  const float position = ScrollRect()->NormalizedPosition()[axis];
  if (m_PointingFirstArrow) m_PointingFirstArrow->SetActive(scrolls && position < 1 - kEndShare);
  if (m_PointingEndArrow) m_PointingEndArrow->SetActive(scrolls && position > kEndShare);
}

}  // namespace devava
