/*
 * Runs the rating dialog from fade-in to fade-out. Entering a star stores the rating and redraws
 * the stars and the face. Send opens the store page or the mail by that rating, while Cancel opens
 * neither; both then go through ClosePanel, which reports the rating, fades the box and runs the
 * finish action.
 */
#include "settings/info_panels/evaluate_panel.h"

#include <fmt/format.h>

#include "analytics/analytic.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "platform/app_settings.h"
#include "platform/url_opener.h"
#include "services/e_mail_manger.h"
#include "ui_kit/my_on_point.h"

namespace devava {
namespace {

constexpr int kBestRating = 5;
constexpr int kCancelled = -1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBackdropSeconds = 0.2f;

}  // namespace

void EvaluatePanel::OnWake() {
  for (const Handle<Object>& star : Child("EvaluatePanel_BG/StarGroup")->Children()) {
    litStars.push_back(star->Child<ui::Image>("TopImage"));
    // Counted after the push, so the first star carries 1 and the fifth 5; the handler captures
    // the number by value.
    const int stars = std::ssize(litStars);
    star->Child<MyOnPoint>("TopImage")->enterAction = {this,
                                                       [this, stars](const PointerEvent&) { RegistryButton(stars); }};
  }
  Child<ui::Button>("EvaluatePanel_BG/Send_Button")->onClick.Set(this, [this] { Send(); });
  Child<ui::Button>("EvaluatePanel_BG/Canel_Button")->onClick.Set(this, [this] { ClosePanel(kCancelled); });
}

void EvaluatePanel::ShowPanel() {
  object->SetActive(true);
  tween::Fade(Get<ui::Image>(), 0.6f, kBackdropSeconds);
  tween::Fade(Child<ui::CanvasGroup>("EvaluatePanel_BG"), 1, kFadeSeconds);
}

void EvaluatePanel::RegistryButton(int stars) {
  LastIndex = stars;
  // Switched off so that the animator cannot go on driving the stars, whose alpha is set next.
  Child<Animator>("EvaluatePanel_BG/StarGroup")->SetEnabled(false);
  for (int i = 0; i < std::ssize(litStars); ++i) litStars[i]->SetAlpha(i < stars ? 1 : 0);
  Child<ui::Image>("EvaluatePanel_BG/IconImage")->sprite =
      resources::LoadSprite(fmt::format("UITexture/Game/Win/Evaluate/face{}", stars));
}

void EvaluatePanel::Send() {
  // ClosePanel has its own guard, but without this one the page or mail would open again before
  // reaching it.
  if (closing) return;
  if (LastIndex == kBestRating) {
    platform::UrlOpener::Open(platform::AppSettings::Get("store_page"));
  } else {
    EMailManger::OpenDefalutEmail();
  }
  ClosePanel(LastIndex);
}

void EvaluatePanel::ClosePanel(int rating) {
  if (std::exchange(closing, true)) return;
  Analytic::GameWin_Evaluate(rating);
  const auto box = Child<ui::CanvasGroup>("EvaluatePanel_BG");
  box->takesHits = false;
  // Ends a fade-in still under way, which would work against the fade-out below.
  tween::KillAll(box);
  tween::Fade(Get<ui::Image>(), 0, kBackdropSeconds);
  // The box fades for 0.5 s and the backdrop for 0.2 s, so the object is switched off after the
  // longer one.
  tween::Fade(box, 0, kFadeSeconds).OnComplete(this, [this] {
    object->SetActive(false);
    std::exchange(mFinishAction, nullptr)();
  });
}

}  // namespace devava
