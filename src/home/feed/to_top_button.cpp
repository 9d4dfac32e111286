/*
 * Moves a list's scrollbar to 1, its top, over one second after a tap, and compares its value each
 * frame to show or hide the button's content.
 */
#include "home/feed/to_top_button.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "engine/ui/button.h"

namespace devava {
namespace {

constexpr float kScrollSeconds = 1;
constexpr float kNearTop = 0.98f;
constexpr float kAtTop = 0.99f;

}  // namespace

void ToTopButton::OnWake() {
  mShowContent = Child("ShowContent");
  Child<ui::Button>("")->onClick.Set(this, [this] { ToTop(); });
}

void ToTopButton::SetData(Handle<ui::Scrollbar> scrollbar, Action overToMove) {
  mScrollbar = scrollbar;
  mOverToMove_Action = std::move(overToMove);
}

void ToTopButton::ToTop() {
  if (!mScrollbar) return logging::Fault("ToTopButton ToTop NoScrollBar");
  Analytic::Home_ToTop();
  // A second tap replaces the running scroll; otherwise two tweens would set the scrollbar at
  // once.
  StopToMove();
  mSequence = tween::Value(this, mScrollbar->Value(), 1, kScrollSeconds, [this](float value) {
                mScrollbar->SetValue(value);
                if (value > kNearTop) mOverToMove_Action();
              }).OnComplete(mOverToMove_Action);
}

// The content stays hidden until SetData has given a scrollbar.
void ToTopButton::OnUpdate() { mShowContent->SetActive(mScrollbar && mScrollbar->Value() < kAtTop); }

}  // namespace devava
