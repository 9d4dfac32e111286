#pragma once

#include <unordered_map>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Widgets of a few lines each, which layouts place and no screen has to drive.
namespace devava {

namespace GameColor {
inline constexpr Color FlashBallBig = Color::Hex(0x0075FF);
inline constexpr Color FlashBallSmall = Color::Hex(0xC4C4C4);
}  // namespace GameColor

namespace AnimationTools {
inline Tween DoSale(Handle<Object> target, float scale, float seconds) { return tween::Scale(target, scale, seconds); }
inline Tween DoColor(Handle<ui::Image> image, Color color, float seconds) { return tween::Tint(image, color, seconds); }
}  // namespace AnimationTools

/// Shows another sprite while the pointer is on the image.
class ShowImage : public Component, public IPointerEnter, public IPointerExit {
 public:
  void Describe(Properties& properties) override { properties.Add("enterSprite", enterSprite); }
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 private:
  Sprite enterSprite;
  Sprite LastSprite;
};

/// A flip-book of sprites.
class ChangeAnimationTexture : public Component {
 public:
  void Describe(Properties& properties) override;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  std::vector<Sprite> mChangeSprite;
  /// Sprites a second.
  float mChangeRate = 0;
  /// The object's own, unless the layout names another.
  Handle<ui::Image> mImage;
  size_t ImageIndex = 0;
  float Timer = 0;
};

/// Turns its object for ever.
class SelfRotation : public Component {
 public:
  void Describe(Properties& properties) override { properties.Add("RotationSpeed", RotationSpeed); }

  /// Degrees a second, counter-clockwise.
  float RotationSpeed = 20;

 protected:
  void OnUpdate() override;

 private:
  float locolRotationz = 0;
};

/// Loading dots: a swell runs along the images below this object, at one dot a second.
class FlashBall : public Component {
 protected:
  void OnEnable() override { currentIndex = 0; }
  void OnStart() override { images = object->GetAllInDescendants<ui::Image>(); }
  void OnUpdate() override;

 private:
  std::vector<Handle<ui::Image>> images;
  float currentIndex = -0.5f;
};

/// Follows another object along the chosen axes, and pins others to where they woke.
class FollowTransFrom : public Component {
 public:
  void Describe(Properties& properties) override;

  Handle<Object> TargetTrans;
  bool FollowX = false;
  bool FollowY = false;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  std::vector<Handle<Object>> NoMove;
  std::vector<Vec2> NoMoveInitPos;
};

/// Centres its texts "PrivacyPolicy" and "TermsOfService", which meet at its own position, as a pair, at one size.
class LineToMidPos : public Component {
 protected:
  void OnStart() override;
};

/// Keeps a layout drawn for a taller screen whole on a shorter one: where its parent is less than `height` high, the
/// object fills a rectangle of that height and the parent's shape, scaled down to fill the parent exactly. Its children
/// keep their places from the middle and their proportions; a backdrop that fills the object still fills the parent.
/// It is fitted as it wakes, so that what its screen measures before the first layout sees the fitted size, and again
/// as it starts, for a layout placed on the screen after it was made. Its texts
/// shrink less than the rest: each is drawn at least as large as the design's smallest text, `kLeastTextSize`, is on
/// the design's own screen, as far as its rectangle holds it (it still shrinks to fit there).
///
/// It works on top of the screen's fit (`ui::ScreenFit`), not beside it: the fit shows a short screen less of the
/// design's height rather than shrink everything, and this is for the few layouts that cannot spare that height.
class FitsHeight : public Component {
 public:
  /// The caption's size, the smallest of the design's texts.
  static constexpr float kLeastTextSize = 32;

  void Describe(Properties& properties) override;

 protected:
  void OnWake() override { Fit(); }
  void OnStart() override {
    Fit();
    RaiseTexts();
  }
  void OnLayout() override { RaiseTexts(); }

 private:
  void Fit();
  void RaiseTexts();

  float height = 0;
  /// The texts already seen, by where they live; an entry whose text has died is dropped.
  std::unordered_map<const ui::Text*, Handle<ui::Text>> raised;
};

/// Undoes the `FitsHeight` above it, for a part that the screen's own height suits, such as a list that scrolls: the
/// object fills its parent, the fitted object or a part that fills it, at the screen's own scale. It is fitted whenever
/// it is shown, so that a list that its screen lays out as it shows it finds its own width.
class KeepsScreenScale : public Component {
 protected:
  void OnEnable() override { Fit(); }
  void OnStart() override { Fit(); }

 private:
  void Fit();
};

/// Keeps a part of a page within the page's middle `width`, where its lists stand in a centred column: on a parent
/// wider than that, the part's distance from the side it hangs from, or each of its insets, grows by half the
/// difference. A part in the middle stays where it is. Its anchors move into the column, so that a place that the
/// screen's code gives the part later, as a title that makes way for a back button, is in the column's terms.
class KeepsToColumn : public Component {
 public:
  void Describe(Properties& properties) override;

 protected:
  // As soon as it shows, so that it is tapped where it is drawn; and at every layout, for a place given later.
  void OnEnable() override { Fit(); }
  void OnStart() override { Fit(); }
  void OnLayout() override { Fit(); }

 private:
  void Fit();

  float width = 1080;
  bool fitted = false;
  /// The anchors as the layout or code gave them, and as this set them.
  Vec2 givenMin, givenMax, setMin, setMax;
};

/// Logs the events of its object's clips.
class AnimEvents : public Component {
 protected:
  void OnWake() override;
};

/// Takes the event "animationEvent" of its object's chest clips, which asks for nothing.
class boxAnimationEvent : public Component {
 public:
  void animationEvent() {}

 protected:
  void OnWake() override;
};

/// Shows the game's version in its object's text.
class appversion : public Component {
 protected:
  void OnStart() override;
};

}  // namespace devava
