/*
 * Runs sox on the wav file behind each listed effect name and checks its length, peak and mean
 * loudness against limits. MeasureOf turns the printed statistics into numbers, with fallbacks
 * that make an unreadable measurement fail the limits. The test needs sox on the path and the
 * assets folder in place.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/storage/folders.h"
#include "services/audio_manger.h"
#include "tests/support/process.h"

namespace devava {
namespace {

/// What sox measures of a sound file.
struct Measure {
  double seconds = 0, peak = 0, rms = 0;
};

Measure MeasureOf(const std::filesystem::path& file) {
  Process sox({"sox", file, "-n", "stat"});
  EXPECT_EQ(sox.Wait(), 0) << file;
  // The stat effect prints its "name: value" lines to the error stream, hence Errors() and not the
  // output.
  const auto valueOf = [lines = strings::Lines(sox.Errors())](std::string_view name) {
    for (const std::string& line : lines) {
      if (line.starts_with(name)) return strings::Parse<double>(strings::Trim(line.substr(line.find(':') + 1)));
    }
    return std::optional<double>();
  };
  // The lowest sample is negated, so 0.3 and -0.5 give a peak of 0.5. A missing line counts as
  // full scale, which breaks the upper limit.
  const double loudest = std::max(valueOf("Maximum amplitude").value_or(1), -valueOf("Minimum amplitude").value_or(-1));
  // The name is matched as a prefix, so the run of spaces must be just as sox prints it.
  return {valueOf("Length (seconds)").value_or(0), loudest, valueOf("RMS     amplitude").value_or(0)};
}

TEST(Sounds, EveryEffectIsShortSoftAndItsOwn) {
  const std::string_view names[] = {
      AudioManger::Finish_Audio_Effect,      AudioManger::PutPos_Audio_Effect,    AudioManger::SurePos_Audio_Effect,
      AudioManger::Get_Audio_Effect,         AudioManger::Round_Audio_Effect,     AudioManger::WheelSpin_Audio_Effect,
      AudioManger::WheelReward_Audio_Effect, AudioManger::ShengLiSuoHui_Effect,   AudioManger::SuiPianJinLiHe_Effect,
      AudioManger::ShengLi_Effect,           AudioManger::ShengLiCoinShow_Effect,
  };
  std::set<std::pair<int, int>> heard;
  for (const std::string_view name : names) {
    const auto file = Folders::Assets() / "sounds/Audio" / fmt::format("{}.wav", name);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const Measure sound = MeasureOf(file);
    EXPECT_GT(sound.seconds, 0.1) << name;
    EXPECT_LT(sound.seconds, 3.0) << name;
    // Audible, but well below full scale: nothing is clipped and no effect startles.
    EXPECT_GT(sound.peak, 0.1) << name;
    EXPECT_LT(sound.peak, 0.7) << name;
    EXPECT_GT(sound.rms, 0.01) << name;
    // Rounded down to hundredths of a second and thousandths of loudness: 0.456 s at 0.0523
    // becomes (45, 52). Two effects with the same pair would merge and make the set smaller than
    // the list.
    heard.emplace(static_cast<int>(sound.seconds * 100), static_cast<int>(sound.rms * 1000));
  }
  EXPECT_EQ(heard.size(), std::size(names));
}

}  // namespace
}  // namespace devava
