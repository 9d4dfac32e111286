/*
 * Plays the effects through one AudioSource, so a new effect replaces the running one. The static
 * Play and Stop forward to the registered instance, which finds its two sources and preloads the
 * clips when it wakes. The sound setting is read at each play request, so a change applies from
 * the next one.
 */
#include "services/audio_manger.h"

#include <algorithm>
#include <array>

#include "config/player_configuration.h"

namespace devava {
namespace {

// The list says both what is preloaded and what may be played: a clip constant left out here would
// cut the running effect and stay silent.
constexpr std::array kClips{
    AudioManger::Finish_Audio_Effect,      AudioManger::PutPos_Audio_Effect,    AudioManger::SurePos_Audio_Effect,
    AudioManger::Get_Audio_Effect,         AudioManger::Round_Audio_Effect,     AudioManger::WheelSpin_Audio_Effect,
    AudioManger::WheelReward_Audio_Effect, AudioManger::ShengLiSuoHui_Effect,   AudioManger::SuiPianJinLiHe_Effect,
    AudioManger::ShengLi_Effect,           AudioManger::ShengLiCoinShow_Effect,
};

std::string PathOf(std::string_view clipName) { return fmt::format("Audio/{}", clipName); }

bool IsSoundOn() { return PlayerConfiguration::Instance().SoundOnOff.Get() != 0; }

}  // namespace

void AudioManger::Play(std::string_view clipName) {
  if (const auto player = Instance()) player->PlayAudio_Effect(clipName);
}

void AudioManger::Stop() {
  if (const auto player = Instance()) player->StopAudio_Effect();
}

void AudioManger::OnWake() {
  RegisterInstance();
  audioSource_Effect = Child<AudioSource>("");
  audioSource_BGM = object->ChildAt(0)->Child<AudioSource>("");
  for (const std::string_view clip : kClips) AudioSource::Preload(PathOf(clip));
}

void AudioManger::PlayAudio_Effect(std::string_view clipName) {
  if (!IsSoundOn()) return;
  StopAudio_Effect();
  if (std::ranges::count(kClips, clipName) > 0) audioSource_Effect->Play(PathOf(clipName));
}

void AudioManger::PlayAudio_BGM(std::string_view) {
  if (IsSoundOn()) StopAudio_BGM();
}

}  // namespace devava
