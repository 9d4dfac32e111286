#include "engine/anim/animator.h"

#include "engine/core/time.h"

namespace devava {

void Animator::Play(std::string_view clipName, Action onComplete) {
  playing = Find(clipName);
  completion = std::move(onComplete);
  Rewind();
  SetEnabled(true);
}

void Animator::Pose(std::string_view clipName, float seconds) {
  Stop();
  Apply(*Find(clipName), seconds);
}

void Animator::Stop() {
  playing = nullptr;
  completion = nullptr;
  ++run;
}

void Animator::Describe(Properties& properties) {
  properties.Add("speed", speed);
  properties.Add("autoPlay", autoPlay);
  properties.Add("mirrored", mirrored);
  properties.AddElements(clips);
  properties.AddCheck([this] {
    for (const auto& clip : clips) {
      for (const Clip::Track& track : clip->tracks) {
        try {
          track.check(*Child(track.path));
        } catch (const MissingPart& missing) {
          throw LayoutError(track.where, missing.what());
        }
      }
    }
  });
}

void Animator::OnEnable() {
  if (!playing && autoPlay && !clips.empty()) playing = clips.front();
  if (playing) Rewind();
}

void Animator::OnUpdate() {
  const std::shared_ptr<const Clip> clip = playing;
  if (!clip) return;
  time += Time::Delta() * std::max(speed, 0.0f);
  while (clip->loop && time >= clip->length) {
    if (!RaiseEventsUpTo(clip->length)) return;
    time -= clip->length;
    nextEvent = 0;
  }
  const double reached = time + Time::kSlack;
  const bool ended = !clip->loop && reached >= clip->length;
  const int thisRun = run;
  Apply(*clip, ended ? clip->length : reached);
  if (run != thisRun || !RaiseEventsUpTo(reached) || !ended) return;
  playing = nullptr;
  std::exchange(completion, nullptr)();
}

std::shared_ptr<const Clip> Animator::Find(std::string_view clipName) const {
  for (const auto& clip : clips) {
    if (clipName.empty() || clip->name == clipName) return clip;
  }
  throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", Where(), clipName));
}

void Animator::Rewind() {
  time = 0;
  nextEvent = 0;
  ++run;
  Apply(*playing, 0);
}

void Animator::Apply(const Clip& clip, float seconds) {
  for (const Clip::Track& track : clip.tracks) {
    const Handle<Object> target = object ? FindChild(track.path) : nullptr;
    if (!target) continue;
    track.apply(*target, seconds);
    if (!mirrored) continue;
    using enum Clip::Track::Across;
    if (track.across == X) target->SetAnchoredPosition(target->AnchoredPosition() * Vec2(-1, 1));
    if (track.across == Angle) target->SetAngle(-target->Angle());
  }
}

bool Animator::RaiseEventsUpTo(double seconds) {
  const std::shared_ptr<const Clip> clip = playing;
  const int thisRun = run;
  while (run == thisRun && nextEvent < clip->events.size() && clip->events[nextEvent].time <= seconds) {
    onEvent.Raise(clip->events[nextEvent++].name);
  }
  return run == thisRun;
}

}  // namespace devava
