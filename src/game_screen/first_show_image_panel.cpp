#include "game_screen/first_show_image_panel.h"

#include "engine/anim/tween.h"
#include "engine/ui/raw_image.h"

namespace devava {
namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kFlightSeconds = 0.7f;

}  // namespace

void FirstShowImagePanel::StartAnimation(Texture picture, Action finished) {
  finishAction = std::move(finished);
  const auto image = Child<ui::RawImage>("BoardRoom/BoardFit/FirstShowImageMovePanel/FirstShowImage");
  image->texture = std::move(picture);
  image->SetAlpha(0);
  const Handle<Object> button = InScene("PreviewImageButton");
  // The button's middle, from its pivot, which lies at its top right, or at its top left in a mirrored bar.
  const Vec2 target = button->Position() + (Vec2(0.5f) - button->Pivot()) * button->Size();
  tween::Sequence(this)
      .Append(tween::Fade(image, 1, kFadeInSeconds))
      .Append(tween::Scale(image->object, 0.1f, kFlightSeconds))
      .Join(tween::Fade(image, 0, kFlightSeconds))
      .Join(tween::Move(image->object, target, kFlightSeconds))
      .Call([this] { FinishAnimation(); });
}

void FirstShowImagePanel::FinishAnimation() {
  object->SetActive(false);
  finishAction();
}

}  // namespace devava
