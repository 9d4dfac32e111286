#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

struct Mix_Chunk;

namespace devava {

/// The sound device and the loaded clips, behind `AudioSource`.
class Mixer : public Singleton<Mixer> {
 public:
  ~Mixer() override;

  /// Lets the first clip that is played open the sound device. Without this call, or a device, all is silent.
  void AllowDevice() { mayOpen = true; }

  /// False, and logged as a fault, when there is no such clip.
  bool Load(std::string_view path);
  /// False when there is no such clip.
  bool Play(const Owner& source, std::string_view path, float volume, bool loop);
  void Stop(const Owner& source);

 private:
  static constexpr int kChannels = 32;

  void Open();

  /// A clip is null while the device is closed.
  std::map<std::string, Mix_Chunk*, std::less<>> clips;
  std::map<int, Owner> sourceOfChannel;
  bool mayOpen = false;
  bool open = false;
};

}  // namespace devava
