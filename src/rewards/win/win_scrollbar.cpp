/*
 * Drives a progress bar through its entrance, one win of growth and its exit; ShowPanel has to
 * come first, since it stores the stage that the growth counts from and the fill divides by.
 */
#include "rewards/win/win_scrollbar.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace devava {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHideDelay = 0.5f;

}  // namespace

void Win_Scrollbar::ShowPanel(WinBonusStage before) {
  stage = before;
  object->SetActive(true);
  ShowFill(stage.Count_NowShitf);
  ShowCount(stage.Count_NowShitf);

  const auto group = object->GetOrAdd<ui::CanvasGroup>();
  group->alpha = 0;
  tween::Fade(group, 1, kFadeSeconds).Delay(showDelay);
  object->SetScale(0.2f);
  tween::Sequence(this).Wait(showDelay).Append(tween::Scale(object, 1.1f, 0.25f)).Append(tween::Scale(object, 1, 0.1f));
}

// At 2 of 5 wins the fill glides from 40% to 60% of the bar, while the label stays at "2/5" until
// the end. The stored stage is left as it was.
void Win_Scrollbar::DoScrollbarAnimation(Action filled) {
  const int before = stage.Count_NowShitf;
  tween::Value<float>(this, before, before + 1, fillSeconds, [this](float wins) {
    ShowFill(wins);
  }).OnComplete(this, [this, before, filled] {
    ShowCount(before + 1);
    filled();
  });
}

void Win_Scrollbar::HidePanel(bool animated, Action hidden) {
  const auto hide = [this, hidden] {
    object->SetActive(false);
    hidden();
  };
  // Without animation the bar is inactive and `hidden` has run before this returns.
  if (!animated) return hide();
  tween::Fade(object->GetOrAdd<ui::CanvasGroup>(), 0, kFadeSeconds).Delay(kHideDelay).OnComplete(this, hide);
}

void Win_Scrollbar::ShowFill(float wins) const {
  Bar()->Child("Handle")->SetWidth(Bar()->Width() * wins / stage.Count_NowShitfAll);
}

void Win_Scrollbar::ShowCount(int wins) const {
  for (const char* label : {"Count_Text", "Count_Textout"}) {
    Bar()->Child<ui::Text>(label)->SetText(fmt::format("{}/{}", wins, stage.Count_NowShitfAll));
  }
}

}  // namespace devava
