/*
 * Works out where a row of cards stands and moves its content's x to a card's slot. Lay stores the
 * measures that the slots are computed from, and until it has given a content and at least one
 * card the methods that go to a slot do nothing. A drag passes through Hold, Release and Settles;
 * GlideTo then sets the target, which a tween reaches by itself or Step approaches frame by frame.
 */
#include "ui_kit/snap_row.h"

#include <algorithm>
#include <cmath>

#include "app/debug_my.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace devava {
namespace {

/// Nearer than this, a glide has arrived.
constexpr float kArrived = 0.01f;

}  // namespace

void SnapRow::Lay(Handle<Object> movedContent, int cardCount, float firstX, float cardPitch) {
  content = movedContent;
  count = cardCount;
  first = firstX;
  pitch = cardPitch;
  // A glide to a card that is gone would head for a slot outside the row; laying zero cards ends
  // any glide.
  if (target && *target >= count) Stop();
}

const ui::HorizontalLayout* SnapRow::EmptyOver(Handle<Object> movedContent) {
  Lay(movedContent, 0, 0, 0);
  const auto layout = movedContent ? movedContent->Get<ui::HorizontalLayout>() : nullptr;
  if (!layout) {
    logging::Fault(fmt::format("SnapRow: the row's content {} has no HorizontalLayout",
                               movedContent ? movedContent->Path() : std::string("(none)")));
  }
  return layout;
}

int SnapRow::Nearest() const {
  if (!IsLaid()) return 0;
  int nearest = 0;
  for (int index = 1; index < count; ++index) {
    if (std::abs(X() - Slot(index)) < std::abs(X() - Slot(nearest))) nearest = index;
  }
  return nearest;
}

void SnapRow::KeepWithinEnds(ui::ScrollView& view) const {
  if (!IsLaid()) return;
  const auto [low, high] = std::minmax(Slot(0), Slot(count - 1));
  const float x = std::clamp(X(), low, high);
  view.inertia = x != low && x != high;
  SetX(x);
}

void SnapRow::Release() {
  coasting = true;
  held = false;
}

void SnapRow::Follow(bool dragging) {
  if (dragging) {
    Hold();
  } else if (held) {
    // Reached once per drag, as Release clears `held`; later frames without a drag must not start
    // the coasting again after Settles has ended it.
    Release();
  }
}

bool SnapRow::Settles(float speed) {
  if (!coasting || !(speed < glide.settleBelow)) return false;
  coasting = false;
  return true;
}

void SnapRow::GlideTo(int index) {
  if (!IsLaid() || index < 0 || index >= count) return;
  Stop();
  coasting = false;
  target = index;
  if (glide.seconds > 0) {
    tween = tween::MoveAnchoredX(content, Slot(index), glide.seconds).OnComplete(this, [this] { target.reset(); });
  }
}

void SnapRow::JumpTo(int index) {
  if (!IsLaid() || index < 0 || index >= count) return;
  Stop();
  SetX(Slot(index));
}

void SnapRow::Stop() {
  tween.Kill();
  target.reset();
}

bool SnapRow::Step(float delta) {
  if (!target || glide.seconds > 0 || !IsLaid()) return false;
  const float goal = Slot(*target);
  const float now = X();
  // At speed 9 and a frame of 1/60 s this covers 0.15 of the way; the cap lands a long frame on
  // the goal instead of past it.
  const float x = std::lerp(now, goal, std::min(glide.speed * delta, 1.0f));
  const bool arrived = std::abs(x - goal) < kArrived;
  SetX(arrived ? goal : x);
  if (arrived) target.reset();
  return (arrived ? goal : x) != now;
}

}  // namespace devava
