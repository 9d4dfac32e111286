#include "engine/anim/timeline.h"

#include <limits>

#include "engine/core/time.h"

namespace devava::tween {
namespace {

struct Playing : Singleton<Playing> {
  std::vector<std::shared_ptr<detail::Timeline>> timelines;
};

}  // namespace

namespace detail {

Tween Timeline::Play(Owner owner, float seconds, std::function<Writer()> begin) {
  const auto timeline = std::make_shared<Timeline>();
  timeline->owners = {owner};
  timeline->duration = seconds > 0 ? seconds : 0;
  timeline->ease = begin ? Ease::OutQuad : Ease::Linear;
  timeline->begin = std::move(begin);
  Playing::Instance().timelines.push_back(timeline);
  return Tween(timeline);
}

bool Timeline::IsPlaying() const { return !ended && !finished && std::ranges::all_of(owners, &Owner::IsAlive); }

double Timeline::Span() const {
  return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Timeline::Adopt(std::shared_ptr<Timeline> step, double at) {
  if (step->adopted || step.get() == this) throw std::invalid_argument("a tween is a step of one sequence at most");
  if (step->loops == Tween::kForever) throw std::invalid_argument("an endless tween cannot be a step of a sequence");
  step->adopted = true;
  duration = std::max(duration, at + step->Span());
  const auto place = std::ranges::upper_bound(steps, at, {}, &Step::at);
  steps.insert(place, {std::move(step), at});
}

void Timeline::Advance(double time) {
  if (!IsPlaying() || time + Time::kSlack < delay) return;
  if (begin && !write) write = begin();

  const bool over = time + Time::kSlack >= Span();
  const double played = std::max(time - delay, 0.0);
  const long loopNow = over ? loops - 1 : duration > 0 ? static_cast<long>(played / duration) : 0;
  if (loopNow > loopsDone) {
    // A loop's last steps and callbacks are not skipped, though whole loops within one frame are.
    ShowLoop(duration);
    loopsDone = loopNow;
    for (const Step& step : steps) step.timeline->Rewind();
  }
  ShowLoop(over ? duration : played - loopNow * duration);
  if (!IsPlaying()) return;

  onUpdate();
  if (!over || !IsPlaying()) return;
  finished = true;
  onComplete();
}

void Timeline::ShowLoop(double time) {
  if (loop == Loop::Yoyo && loopsDone % 2 == 1) return ShowBackwards(duration - time);
  const float progress = duration > 0 ? ApplyEase(ease, time / duration) : 1;
  if (write && IsPlaying()) write(progress);
  const double stepTime = ease == Ease::Linear ? time : progress * duration;
  // By index, as a callback may add to this very sequence.
  for (size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
    const Step step = steps[i];
    if (stepTime + Time::kSlack >= step.at) step.timeline->Advance(stepTime - step.at);
  }
}

/// Shows the values as they were at that time of one loop, and runs no callbacks.
void Timeline::ShowBackwards(double time) {
  if (ended || !std::ranges::all_of(owners, &Owner::IsAlive)) return;
  if (write) write(duration > 0 ? ApplyEase(ease, time / duration) : time > 0);
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    // Of the steps that have ended by then, an earlier one must not write over a later one.
    if (time <= step->at + step->timeline->Span())
      step->timeline->ShowBackwards(time - step->at - step->timeline->delay);
  }
}

void Timeline::Rewind() {
  finished = false;
  loopsDone = 0;
  for (const Step& step : steps) step.timeline->Rewind();
}

}  // namespace detail

void Update() {
  auto& timelines = Playing::Instance().timelines;
  // Those that a callback starts have their first turn in the next frame.
  for (const auto& timeline : std::vector(timelines)) {
    if (timeline->adopted) continue;
    timeline->elapsed += timeline->unscaled ? Time::UnscaledDelta() : Time::Delta();
    try {
      timeline->Advance(timeline->elapsed);
    } catch (...) {
      timeline->ended = true;
      ReportEscapedException(timeline->owners.front());
    }
  }
  std::erase_if(timelines, [](const auto& timeline) { return timeline->adopted || !timeline->IsPlaying(); });
}

void KillAll(Owner target) {
  for (const auto& timeline : Playing::Instance().timelines) {
    if (!timeline->adopted && timeline->owners.front().Is(target)) timeline->ended = true;
  }
}

}  // namespace devava::tween
