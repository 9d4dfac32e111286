#include "tutorial/finish_panel.h"

#include "analytics/analytic.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tutorial/new_player_control.h"
#include "tutorial/step_contrl.h"

namespace devava {
namespace {

constexpr float kFadeDelay = 0.01f;
constexpr float kHold = 1.5f;
constexpr float kSwell = 1.2f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kAfterPicture = 1;

bool Fades(const Handle<ui::Graphic>& graphic) {
  return dynamic_cast<ui::RawImage*>(graphic.Pointer()) || dynamic_cast<ui::Image*>(graphic.Pointer()) ||
         dynamic_cast<ui::Text*>(graphic.Pointer());
}

}  // namespace

void FinishPanel::OnWake() { FindParts(); }

void FinishPanel::FindParts() {
  if (MoreButton) return;
  MoreButton = Child("MoreButton");
  MoreButton->SetActive(false);
  MoreButton->Child<ui::Button>("")->onClick.Add(this, [this] { FinishTutorial("button"); });
  FinishImage = Child<ui::RawImage>("FinishImage");
  // The tutorial's control, which wakes before this panel, has made the celebration if the scene had none.
  particleSquares = InScene("WinParticle/devava-fangxinglizi");
  particleStars = InScene("WinParticle/devava-star");
  for (const Handle<Object>& particles : {particleSquares, particleStars}) particles->SetActive(false);
}

void FinishPanel::SetData(Handle<StepContrl> step, bool isNewPlayer_, double starttime_, Action finish,
                          Handle<NewPlayerControl> controller_) {
  FindParts();
  stepContrl = step;
  isNewPlayer = isNewPlayer_;
  starttime = starttime_;
  Finishction = std::move(finish);
  controller = controller_;
  object->SetActive(false);
}

void FinishPanel::Show(Action done) {
  ToFadeShow();
  object->SetActive(true);
  origin = FinishImage->object->Position();
  FinishImage->texture = controller ? controller->GetCapture() : Texture();
  ToMoveScale(std::move(done));
}

void FinishPanel::ToFadeShow() {
  for (const Handle<Object>& element : object->Descendants(Inactive::Include)) {
    if (element == FinishImage->object) continue;
    for (const auto& graphic : element->GetAll<ui::Graphic>()) {
      if (!Fades(graphic)) continue;
      graphic->SetAlpha(0);
      tween::Fade(graphic, 1, fadetime).Delay(kFadeDelay).BoundTo(this);
    }
  }
}

void FinishPanel::ToMoveScale(Action done) {
  const Handle<Object> picture = FinishImage->object;
  const Vec2 at = controller ? controller->GetCapturePosition() : origin;
  picture->SetPosition(at);
  picture->SetScale(kCaptureScale);
  tween::Sequence(this)
      .Wait(kHold)
      .Append(tween::Scale(picture, kSwell, kSwellSeconds))
      .Append(tween::Move(picture, origin, kSettleSeconds))
      .Join(tween::Scale(picture, 1, kSettleSeconds))
      .Call([this] {
        FinishImage->texture = resources::LoadTexture(NewPlayerControl::kPicture);
        PlayParticle();
      })
      .Wait(kAfterPicture)
      .OnComplete(this, [this, done] {
        done();
        MoreButton->SetActive(true);
      });
}

// The particles belong to the scene, so that a replay finds them; they must not go on over the home screen.
void FinishPanel::OnDestroy() {
  for (const Handle<Object>& particles : {particleSquares, particleStars}) {
    if (particles) particles->SetActive(false);
  }
}

void FinishPanel::PlayParticle() {
  for (const Handle<Object>& particles : {particleSquares, particleStars}) particles->SetActive(true);
}

void FinishPanel::FinishTutorial(std::string_view how) {
  if (isNewPlayer) {
    Analytic::TutorialStartEnd(how, Clock::Steady() - starttime);
    Analytic::Main_HomePv();
    InScene("Canvas/ChoosePanel")->SetActive(true);
    Finishction();
  }
  if (stepContrl) stepContrl->object->Destroy();
}

}  // namespace devava
