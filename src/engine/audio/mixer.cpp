/*
 * Plays wav clips on a fixed set of channels, caching them by path and noting which source last
 * used each channel. The device is opened at the first Play, so clips loaded earlier are entered
 * without data and filled in then.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace devava {
namespace {

std::filesystem::path FileOf(std::string_view path) { return Folders::Assets() / fmt::format("sounds/{}.wav", path); }

}  // namespace

Mixer::~Mixer() {
  if (!open) return;
  // Chunks are freed before the audio they belong to is closed.
  for (const auto& [path, clip] : clips) Mix_FreeChunk(clip);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
  open = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, /*chunksize=*/1024) == 0;
  if (open) {
    Mix_AllocateChannels(kChannels);
  } else {
    logging::Warning("There will be no sound: {}", Mix_GetError());
  }
}

bool Mixer::Load(std::string_view path) {
  if (!clips.contains(path) && !files::Exists(FileOf(path))) {
    logging::Fault(fmt::format("There is no sound \"{}\"", path));
    return false;
  }
  Mix_Chunk*& clip = clips[std::string(path)];
  // An entry that is still null is tried again at the next Load.
  if (open && !clip) clip = Mix_LoadWAV(FileOf(path).c_str());
  return true;
}

bool Mixer::Play(const Owner& source, std::string_view path, float volume, bool loop) {
  // Tried once, whether or not it succeeds.
  if (std::exchange(mayOpen, false)) Open();
  if (!Load(path)) return false;
  const int channel = open ? Mix_GroupAvailable(-1) : -1;
  // When all channels are busy the clip is dropped, yet still counts as played.
  if (channel >= 0) {
    Mix_Volume(channel, std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
    Mix_PlayChannel(channel, clips.find(path)->second, loop ? -1 : 0);
    sourceOfChannel.insert_or_assign(channel, source);
  }
  return true;
}

void Mixer::Stop(const Owner& source) {
  for (const auto& [channel, owner] : sourceOfChannel) {
    if (owner.Is(source)) Mix_HaltChannel(channel);
  }
}

}  // namespace devava
