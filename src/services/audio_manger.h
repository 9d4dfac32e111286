#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"

namespace devava {

/// Plays the sound effects, one at a time, while the player's sound setting is on. The effect source is on its own
/// object, the music source on the first child.
///
///     AudioManger::Play(AudioManger::PutPos_Audio_Effect);
class AudioManger : public UniqueComponent<AudioManger> {
 public:
  static constexpr std::string_view Finish_Audio_Effect = "Finish_Audio";
  /// A piece is put down on a cell.
  static constexpr std::string_view PutPos_Audio_Effect = "PutPos_Audio";
  /// A piece or a group locks into its place.
  static constexpr std::string_view SurePos_Audio_Effect = "SurePos_Audio";
  /// A flying coin arrives.
  static constexpr std::string_view Get_Audio_Effect = "Get_Audio";
  /// A reward is granted.
  static constexpr std::string_view Round_Audio_Effect = "Round_Audio";
  static constexpr std::string_view WheelSpin_Audio_Effect = "WheelSpin_Audio";
  static constexpr std::string_view WheelReward_Audio_Effect = "WheelReward_Audio";
  /// The win scene's background particles start.
  static constexpr std::string_view ShengLiSuoHui_Effect = "ShengLiSuoHui_Audio";
  /// Pieces fly into the gift box.
  static constexpr std::string_view SuiPianJinLiHe_Effect = "SuiPianJinLiHe_Audio";
  /// The win fanfare.
  static constexpr std::string_view ShengLi_Effect = "ShengLi_Audio";
  /// A win-coin panel opens.
  static constexpr std::string_view ShengLiCoinShow_Effect = "ShengLiCoinShow_Audio";

  /// `PlayAudio_Effect` and `StopAudio_Effect` of the game's player; nothing where there is none.
  static void Play(std::string_view clipName);
  static void Stop();

  /// Cuts the running effect and plays the named one; an unknown name only cuts. With the sound off it does neither.
  void PlayAudio_Effect(std::string_view clipName);
  void StopAudio_Effect() { audioSource_Effect->Stop(); }
  /// The game ships no music, so with the sound on this only stops the music source.
  void PlayAudio_BGM(std::string_view clipName);
  void StopAudio_BGM() { audioSource_BGM->Stop(); }

 protected:
  void OnWake() override;

 private:
  Handle<AudioSource> audioSource_Effect;
  Handle<AudioSource> audioSource_BGM;
};

}  // namespace devava
