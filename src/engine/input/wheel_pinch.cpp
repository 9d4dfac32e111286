#include "engine/input/wheel_pinch.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"

namespace devava {
namespace {

constexpr int kFirstTouchId = 1000;
constexpr float kLandingReach = 100;
constexpr float kLeastReach = 10;
/// The midpoint keeps this far from the sides, so that the fingers have room to spread.
constexpr float kSideMargin = 150;
constexpr float kSpreadPerNotch = 1.1f;
/// The game needs these to recognise the pinch and note where it began.
constexpr int kHoldFrames = 2;
constexpr double kLingerSeconds = 0.15;

}  // namespace

void WheelPinch::Turn(Vec2 cursor, float notches) {
  const Vec2 margin(std::min(kSideMargin, Screen::Size().x / 2), 0);
  wantedMidpoint = glm::clamp(cursor, margin, Screen::Size() - margin);
  waitingNotches += notches;
}

void WheelPinch::Cancel() {
  waitingNotches = 0;
  framesHeld = kHoldFrames;
  liftTime = 0;
}

void WheelPinch::Update() {
  if (touches.empty()) {
    if (waitingNotches != 0) Land();
  } else if (touches.front().phase == TouchPhase::Ended) {
    touches.clear();
  } else if (framesHeld < kHoldFrames) {
    ++framesHeld;
    Place(TouchPhase::Stationary);
  } else if (waitingNotches != 0) {
    // Out of room, the fingers lift, and land again for the notches that are left.
    Place(Spread() ? TouchPhase::Moved : TouchPhase::Ended);
  } else {
    Place(Time::UnscaledNow() + Time::kSlack < liftTime ? TouchPhase::Stationary : TouchPhase::Ended);
  }
}

void WheelPinch::Land() {
  midpoint = wantedMidpoint;
  reach = kLandingReach;
  framesHeld = 0;
  liftTime = 0;
  touches = {{.id = kFirstTouchId}, {.id = kFirstTouchId + 1}};
  Place(TouchPhase::Began);
}

bool WheelPinch::Spread() {
  const float room = std::max(kLeastReach, std::min(midpoint.x, Screen::Size().x - midpoint.x));
  const float wanted = reach * std::pow(kSpreadPerNotch, waitingNotches);
  const float reached = std::clamp(wanted, kLeastReach, room);
  const bool moved = reached != reach;
  waitingNotches = reached == wanted ? 0 : waitingNotches - std::log(reached / reach) / std::log(kSpreadPerNotch);
  reach = reached;
  liftTime = Time::UnscaledNow() + kLingerSeconds;
  return moved;
}

void WheelPinch::Place(TouchPhase phase) {
  for (Touch& touch : touches) {
    const Vec2 position = midpoint + Vec2(touch.id == kFirstTouchId ? -reach : reach, 0);
    touch.delta = phase == TouchPhase::Began ? Vec2(0) : position - touch.position;
    touch.position = position;
    touch.phase = phase;
  }
}

}  // namespace devava
