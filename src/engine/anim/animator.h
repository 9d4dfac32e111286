#pragma once

#include <string>
#include <string_view>

#include "engine/anim/clip.h"
#include "engine/scene/component.h"

namespace devava {

/// Plays the keyframe clips that its layout gives it, one at a time, in scaled time. Switched on, it plays from the
/// start: the clip that was cut short if there is one, or else its first. Switched off, it leaves everything as it is.
/// An unknown clip name throws `std::invalid_argument`; an empty one means the first clip.
class Animator : public Component {
 public:
  /// Switches the animator on and shows the clip's first pose at once. `onComplete` runs when a clip that does not loop
  /// reaches its end, and is dropped if another clip takes over.
  void Play(std::string_view clipName = "", Action onComplete = {});
  /// Stops, and shows the clip's pose at that time.
  void Pose(std::string_view clipName, float seconds = 0);
  /// Leaves everything as it is.
  void Stop();

  bool IsPlaying() const { return playing != nullptr; }
  /// In seconds, at speed 1.
  float Length(std::string_view clipName = "") const { return Find(clipName)->length; }

  void Describe(Properties& properties) override;

  /// Raised with the name of each <Event> that the clip passes.
  Event<const std::string&> onEvent;

  float speed = 1;
  /// Set by a mirror that has laid out what the clips move: their positions and angles are then played mirrored.
  bool mirrored = false;
  /// When false, it waits for `Play` instead of playing its first clip.
  bool autoPlay = true;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  std::shared_ptr<const Clip> Find(std::string_view clipName) const;
  void Rewind();
  void Apply(const Clip& clip, float seconds);
  /// False when a listener has stopped or replaced the clip.
  bool RaiseEventsUpTo(double seconds);

  Clips clips;
  std::shared_ptr<const Clip> playing;
  Action completion;
  double time = 0;
  size_t nextEvent = 0;
  /// Counts starts and stops, so that one made by a listener is noticed.
  int run = 0;
};

}  // namespace devava
