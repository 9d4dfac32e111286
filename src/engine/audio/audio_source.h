#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace devava {

/// Plays clips of assets/sounds, by resource path. Without an audio device it is silent.
class AudioSource : public Component {
 public:
  /// Loads a clip ahead of its first use. False, and logged as a fault, when there is none at that path.
  static bool Preload(std::string_view path);

  /// Stops what this source is playing and plays the clip, over and over when `loop` is set.
  void Play(std::string_view path);
  /// Plays the clip once, over whatever else this source is playing.
  void PlayOneShot(std::string_view path);
  void Stop();

  void Describe(Properties& properties) override;

  float volume = 1;
  bool loop = false;
  /// Raised for every clip that is started, heard or not.
  Event<const std::string&> onPlay;

 protected:
  void OnDisable() override { Stop(); }
};

}  // namespace devava
