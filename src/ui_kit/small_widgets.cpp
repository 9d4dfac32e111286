#include "ui_kit/small_widgets.h"

#include "app/debug_my.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "platform/app_settings.h"

namespace devava {
namespace {

/// The room that a text takes: all of it on one line, or, where it has to wrap, its widest word; at the size to which
/// it shrinks to fit.
float LinkWidth(ui::Text& text) {
  const float shrink = text.size > 0 ? text.FittedSize() / text.size : 1;
  if (!text.wrap || text.PreferredWidth() < text.object->Width()) return text.PreferredWidth() * shrink;
  float widest = 0;
  for (const std::string& word : strings::Split(text.GetText(), ' ')) widest = std::max(widest, text.WidthOf(word));
  return widest * shrink;
}

}  // namespace

void ShowImage::OnPointerEnter(const PointerEvent&) {
  LastSprite = std::exchange(Child<ui::Image>(".")->sprite, enterSprite);
}

void ShowImage::OnPointerExit(const PointerEvent&) { Child<ui::Image>(".")->sprite = LastSprite; }

void ChangeAnimationTexture::Describe(Properties& properties) {
  properties.Add("mChangeSprite", mChangeSprite);
  properties.Add("mChangeRate", mChangeRate);
  properties.Add("mImage", mImage);
}

void ChangeAnimationTexture::OnWake() { Timer = mChangeRate > 0 ? 1 / mChangeRate : 0; }

void ChangeAnimationTexture::OnUpdate() {
  if (!mImage) mImage = Get<ui::Image>();
  if (!mImage || mChangeSprite.empty() || Timer <= 0) return;
  Timer -= Time::Delta();
  if (Timer > Time::kSlack) return;
  Timer = 1 / mChangeRate;
  ImageIndex = (ImageIndex + 1) % mChangeSprite.size();
  mImage->sprite = mChangeSprite[ImageIndex];
}

void SelfRotation::OnUpdate() {
  locolRotationz = WrapDegrees(locolRotationz + RotationSpeed * Time::Delta());
  object->SetAngle(object->Angle() + locolRotationz - object->WorldAngle());
}

void FlashBall::OnUpdate() {
  const int last = std::ssize(images) - 1;
  currentIndex += Time::Delta();
  if (currentIndex >= last) currentIndex = -0.5f;
  for (int i = 0; i <= last; ++i) {
    if (!images[i]) continue;
    // Before the first dot, the swell is still leaving the last.
    const bool wrapping = i == last && currentIndex <= 0;
    const float weight = wrapping ? -currentIndex : std::max(1 - std::abs(currentIndex - i), 0.0f);
    images[i]->color = Lerp(GameColor::FlashBallSmall, GameColor::FlashBallBig, weight);
    images[i]->object->SetScale(Lerp(0.5f, 1.0f, weight));
  }
}

void FollowTransFrom::Describe(Properties& properties) {
  properties.Add("TargetTrans", TargetTrans);
  properties.Add("FollowX", FollowX);
  properties.Add("FollowY", FollowY);
  properties.Add("NoMove", NoMove);
}

void FollowTransFrom::OnWake() {
  for (const Handle<Object>& pinned : NoMove) NoMoveInitPos.push_back(pinned ? pinned->Position() : Vec2());
}

void FollowTransFrom::OnUpdate() {
  for (size_t i = 0; i < NoMove.size(); ++i) {
    if (NoMove[i]) NoMove[i]->SetPosition(NoMoveInitPos[i]);
  }
  if (!TargetTrans) return;
  const Vec2 own = object->Position(), target = TargetTrans->Position();
  object->SetPosition({FollowX ? target.x : own.x, FollowY ? target.y : own.y});
}

void LineToMidPos::OnStart() {
  ui::Text& policy = *Child<ui::Text>("PrivacyPolicy");
  ui::Text& terms = *Child<ui::Text>("TermsOfService");
  // Where one name has to shrink to fit, the other takes the same size, so that the pair reads as one line.
  const float shared = std::min(policy.FittedSize(), terms.FittedSize());
  for (ui::Text* link : {&policy, &terms}) {
    if (link->FittedSize() > shared) link->size = shared;
  }
  float left = LinkWidth(policy);
  float right = LinkWidth(terms);
  // In a language that reads from the right the policy stands on the right of the separator.
  if (Child("PrivacyPolicy")->AnchorMin().x > 0.5f) std::swap(left, right);
  object->SetAnchoredPosition({(left - right) / 2, object->AnchoredPosition().y});
}

void FitsHeight::Describe(Properties& properties) { properties.Add("height", height); }

namespace {

/// Makes the object fill its parent exactly while it is drawn at `scale`, about its centre.
void FillParentAtScale(Object& object, const Object& parent, float scale) {
  const Vec2 inset = parent.Size() * (1 - 1 / scale) / 2.0f;
  object.SetPivot({0.5f, 0.5f});
  object.Stretch({inset.x, inset.y, inset.x, inset.y});
  object.SetScale(scale);
}

}  // namespace

void FitsHeight::Fit() {
  const Handle<Object> parent = object->Parent();
  if (!parent || height <= 0 || parent->Height() <= 0 || parent->Height() >= height) return;
  FillParentAtScale(*object, *parent, parent->Height() / height);
}

void FitsHeight::RaiseTexts() {
  const float scale = object->Scale().y;
  if (scale <= 0 || scale >= 1) return;
  const float least = kLeastTextSize / scale;
  std::erase_if(raised, [](const auto& entry) { return !entry.second; });
  for (const Handle<ui::Text>& text : object->GetAllInDescendants<ui::Text>()) {
    // Each text once, as it first shows: a size that the screen's code gives it later is its own.
    if (!raised.try_emplace(text.Pointer(), text).second) continue;
    if (text->size >= least) continue;
    // A part at the screen's own scale, or under a fit of its own, is left to that.
    bool shrunk = true;
    for (Handle<Object> above = text->object; above && above != object; above = above->Parent()) {
      if (above->Get<KeepsScreenScale>() || above->Get<FitsHeight>()) shrunk = false;
    }
    if (shrunk) text->size = least;
  }
}

void KeepsScreenScale::Fit() {
  const Handle<Object> parent = object->Parent();
  const Handle<FitsHeight> fit = parent ? parent->GetInParents<FitsHeight>() : nullptr;
  const float scale = fit ? fit->object->Scale().y : 1;
  if (scale <= 0 || scale >= 1) return;
  FillParentAtScale(*object, *parent, 1 / scale);
}

void KeepsToColumn::Describe(Properties& properties) { properties.Add("width", width); }

void KeepsToColumn::Fit() {
  const Handle<Object> parent = object->Parent();
  if (!parent) return;
  const Vec2 min = object->AnchorMin(), max = object->AnchorMax();
  if (!fitted || min != setMin || max != setMax) {
    givenMin = min;
    givenMax = max;
  }
  // The anchors, not the insets, move into the column: code that places the part later works in the column's terms.
  const float across = parent->Width();
  const float margin = std::max((across - width) / 2, 0.0f);
  const auto inColumn = [&](float anchor) {
    return across > 0 ? (margin + anchor * (across - 2 * margin)) / across : anchor;
  };
  setMin = {inColumn(givenMin.x), givenMin.y};
  setMax = {inColumn(givenMax.x), givenMax.y};
  fitted = true;
  if (setMin != min || setMax != max) object->SetAnchors(setMin, setMax);
}

void AnimEvents::OnWake() {
  Child<Animator>(".")->onEvent.Add(this, [](const std::string& message) { DeBug_My::Log("{}", message); });
}

void boxAnimationEvent::OnWake() {
  if (const auto clips = object->Get<Animator>()) {
    clips->onEvent.Add(this, [this](const std::string& name) {
      if (name == "animationEvent") animationEvent();
    });
  }
}

void appversion::OnStart() { Child<ui::Text>(".")->SetText(std::string(platform::AppSettings::kVersion)); }

}  // namespace devava
