/*
 * Passes a component's sounds to the shared mixer under its own identity, which lets it stop them
 * later, and raises onPlay when the mixer accepts a clip.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace devava {

bool AudioSource::Preload(std::string_view path) { return Mixer::Instance().Load(path); }

void AudioSource::Play(std::string_view path) {
  Stop();
  if (Mixer::Instance().Play(this, path, volume, loop)) onPlay.Raise(std::string(path));
}

void AudioSource::PlayOneShot(std::string_view path) {
  if (Mixer::Instance().Play(this, path, volume, /*loop=*/false)) onPlay.Raise(std::string(path));
}

void AudioSource::Stop() {
  // Stopping does not create a mixer that nobody has used yet.
  if (Mixer* mixer = Mixer::Existing()) mixer->Stop(this);
}

void AudioSource::Describe(Properties& properties) {
  properties.Add("volume", volume);
  properties.Add("loop", loop);
}

}  // namespace devava
