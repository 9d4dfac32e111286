// devava-monkey: the random player, over one seed or many, each in a fresh data folder unless one is given.

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "tools/abuse/random_player.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, while Clang answers through __has_feature.
// That question sits in an #if of its own because a preprocessor without __has_feature could not
// parse the call.
#define DEVAVA_HAS_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define DEVAVA_HAS_SANITIZER_HOOKS 1
#endif
#endif
#ifdef DEVAVA_HAS_SANITIZER_HOOKS
#include <sanitizer/common_interface_defs.h>
#endif

// As in the tests: the leak check at exit leaves out the thread-local storage of libraries loaded at run time.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace devava::abuse {
namespace {

namespace fs = std::filesystem;

constexpr char kProgram[] = "devava-monkey";
constexpr std::array<const char*, 4> kLocales = {"en_US", "de_DE", "es_ES", "ar_EG"};
/// Phones of three shapes, and a tablet.
constexpr std::array<glm::ivec2, 4> kScreens = {{{1080, 1920}, {1080, 2400}, {1440, 2560}, {1536, 2048}}};
/// Some players solve the puzzle, and see the win; most do not.
constexpr std::array<double, 4> kSkills = {0.02, 0.2, 0.4, 0.6};

// The command line's values. The frames are a total for the seed, which goes on counting when the
// game quits and starts again.
struct Run {
  uint64_t firstSeed = 1;
  int seeds = 1;
  int64_t frames = 10'000;
  std::string now = "2026/01/20 09:30:00";
  std::string screen;
  /// Empty: the seed chooses.
  std::string locale;
  // Taken from the player's own default, so that PrintReplay can tell whether the option needs
  // repeating.
  int64_t stuckFrames = RandomPlayer::Settings().stuckFrames;
  bool verbose = false;
  bool trace = false;
};

/// What a sanitizer's report is followed by, so that a crash can be replayed too.
struct Current {
  // Points at a local of PlaySeed, and is null whenever no seed is being played.
  const RandomPlayer* player = nullptr;
  uint64_t seed = 0;
  // Filled through the log redirect in main, and cleared before each seed, so it holds lines of
  // the current seed only.
  std::deque<std::string> log;
};

// The sanitizer's callback takes no arguments, so what it reports has to be reachable from a
// function without any.
Current& Shared() {
  static Current current;
  return current;
}

// Gives the frames reached, not the frames asked for, so a replay ends where the failure came: a
// run of 10000 that failed at 812 prints "--frames 812". Options that the seed or a default
// decides are left out. A locale that came from LC_ALL is written out, so the replay doesn't
// depend on the environment.
void PrintReplay(FILE* out, uint64_t seed, const RandomPlayer& player, const Run& run) {
  fmt::print(out, "replay: {} --seed {} --frames {} --now \"{}\"{}{}{}\n", kProgram, seed, player.Frames(), run.now,
             run.screen.empty() ? "" : " --screen " + run.screen, run.locale.empty() ? "" : " --locale " + run.locale,
             run.stuckFrames == RandomPlayer::Settings().stuckFrames
                 ? ""
                 : fmt::format(" --stuck-frames {}", run.stuckFrames));
  fmt::print(out, "last actions (frame, scene, action):\n");
  for (const std::string& action : player.LastActions()) fmt::print(out, "  {}\n", action);
  PrintLogLines(out, Shared().log);
  std::fflush(out);
}

#ifdef DEVAVA_HAS_SANITIZER_HOOKS
// Runs while the process is dying, after the sanitizer's own report. Without a current player
// there is nothing to replay, and it prints nothing.
void OnSanitizerDeath() {
  const Current& current = Shared();
  if (!current.player) return;
  fmt::print(stderr, "{}: seed {} crashed at frame {}\n", kProgram, current.seed, current.player->Frames());
  fmt::print(stderr, "last actions (frame, scene, action):\n");
  for (const std::string& action : current.player->LastActions()) fmt::print(stderr, "  {}\n", action);
  std::fflush(stderr);
}
#endif

// The seed is read like digits in base four: the locale takes the lowest, the skill in PlaySeed
// the next and the screen the third, so 64 seeds in a row meet every combination. Seed 27 gives 27
// % 4 = 3, ar_EG; 27 / 4 % 4 = 2, skill 0.4; and 27 / 16 % 4 = 1, 1080 by 2400.
DriverOptions StartingOptions(const Run& run, uint64_t seed, const fs::path& folder) {
  DriverOptions options;
  options.dataFolder = folder;
  options.now = DateTime::Parse(run.now);
  options.seed = seed;
  options.locale = run.locale.empty() ? kLocales[seed % kLocales.size()] : run.locale;
  // One seed in seven plays offline: 3, 10, 17 and so on. Seven shares no factor with the four
  // choices above, so offline play meets all of them in time.
  options.offline = seed % 7 == 3;
  options.screen = kScreens[seed / 16 % kScreens.size()];
  if (!run.screen.empty()) {
    // A side that is not a number falls back to 1080 for the width or 1920 for the height, instead
    // of being refused.
    const auto sides = strings::Split(run.screen, 'x');
    options.screen = {strings::Parse<int>(sides.front()).value_or(1080),
                      strings::Parse<int>(sides.back()).value_or(1920)};
  }
  return options;
}

/// Plays one seed to its end, starting the game again whenever it asks to quit. Answers whether all went well.
bool PlaySeed(const Run& run, uint64_t seed, const fs::path& folder) {
  RandomPlayer::Settings settings;
  settings.seed = seed;
  settings.stuckFrames = run.stuckFrames;
  settings.trace = run.trace;
  settings.skill = kSkills[seed / kLocales.size() % kSkills.size()];
  // One player outlives all the drivers below, so its frame count and its last actions carry on
  // over a restart.
  RandomPlayer player(settings);
  Shared().player = &player;
  Shared().seed = seed;
  DriverOptions options = StartingOptions(run, seed, folder);
  std::optional<std::string> failure;
  try {
    while (!failure && player.Frames() < run.frames) {
      // Counted before the driver is made and compared after it has closed. A failure that Play
      // reports itself takes precedence over this one.
      const int faults = logging::FaultCount();
      Driver driver(options);
      failure = player.Play(driver, run.frames);
      const bool asked = Application::IsQuitting();
      // The next start goes on from the game's present time and in the same data folder, as if the
      // player had opened the game again.
      options.now = Clock::Now();
      driver.Close();
      if (!failure && logging::FaultCount() > faults) failure = "an exception escaped while the game closed";
      // Without a request to quit, Play has used up the frames or found a failure, and there is
      // nothing to start again.
      if (!asked) break;
      if (run.verbose) fmt::print("seed {}: the game quit at frame {}, and starts again\n", seed, player.Frames());
    }
  } catch (const std::exception& error) {
    failure = fmt::format("the game could not start or close: {}", error.what());
  }
  // Must come before the player leaves scope, or a later sanitizer report would follow a dangling
  // pointer.
  Shared().player = nullptr;
  if (!failure) return true;
  fmt::print(stderr, "{}: seed {} failed at frame {}: {}\n", kProgram, seed, player.Frames(), *failure);
  fmt::print(stderr, "its data folder stays at {}\n", folder.string());
  PrintReplay(stderr, seed, player, run);
  return false;
}

}  // namespace
}  // namespace devava::abuse

int main(int argc, char** argv) {
  using namespace devava;
  using namespace devava::abuse;
  Run run;
  Options given;
  const auto addMore = [&](CLI::App& app) {
    app.description("Plays the game at random, without a window, and checks that it stays sound.");
    AddSeedOption(app, run.firstSeed);
    app.add_option("--seeds", run.seeds, "How many seeds, one after another [1]")
        ->option_text("N")
        ->check(CLI::PositiveNumber);
    app.add_option("--frames", run.frames, "Frames for each seed [10000]")
        ->option_text("N")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--now", run.now, "Local time at the first frame, as \"yyyy/MM/dd HH:mm:ss\"")
        ->option_text("TIME")
        ->check([](const std::string& text) { return DateTime::Parse(text) ? "" : "not a time: " + text; });
    app.add_option("--screen", run.screen, "The logical screen [one of four, by the seed]")->option_text("WxH");
    app.add_option("--locale", run.locale, "The language, such as de_DE [LC_ALL, or one of four by the seed]")
        ->option_text("LOCALE");
    app.add_option("--stuck-frames", run.stuckFrames, "Frames on one screen whose close buttons do nothing [2400]")
        ->option_text("N")
        ->check(CLI::PositiveNumber);
    app.add_flag("--verbose", run.verbose, "Print each seed's result and the game's log");
    app.add_flag("--trace", run.trace, "Print every action");
  };
  // The C and POSIX locales name no language: the seed chooses one then.
  if (const char* locale = std::getenv("LC_ALL"); locale && *locale) {
    const std::string_view name(locale);
    if (name != "C" && name != "POSIX" && !name.starts_with("C.")) run.locale = locale;
  }
  // LC_ALL has been read by now, so --locale overrides it.
  if (const auto status = ReadCommandLine(kProgram, argc, argv, given, addMore)) return *status;
  // Several seeds would otherwise play on in one folder, each finding what the one before had
  // saved.
  if (!given.dataFolder.empty() && run.seeds > 1) return Complain(kProgram, "--data-dir takes one seed only");
  // Writing to a pipe whose reader has gone then returns an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
#ifdef DEVAVA_HAS_SANITIZER_HOOKS
  __sanitizer_set_death_callback(OnSanitizerDeath);
#endif

  logging::Redirect redirect(KeepLogLines(Shared().log, run.verbose));

  int failures = 0;
  for (int index = 0; index < run.seeds; ++index) {
    // Seeds run upwards from the first: --seed 5 --seeds 3 plays 5, 6 and 7.
    const uint64_t seed = run.firstSeed + index;
    const bool fresh = given.dataFolder.empty();
    // The process id and the seed keep runs at the same time out of each other's folders.
    const fs::path folder =
        fresh ? fs::temp_directory_path() / fmt::format("{}-{}-{}", kProgram, getpid(), seed) : given.dataFolder;
    Shared().log.clear();
    // An earlier process with the same id may have left a failed seed's folder here. A folder
    // given by the user is never removed.
    if (fresh) fs::remove_all(folder);
    const bool sound = PlaySeed(run, seed, folder);
    if (!sound) ++failures;
    // A failed seed keeps its folder, whose path PlaySeed has printed.
    if (sound && fresh) fs::remove_all(folder);
    if (sound && run.verbose) fmt::print("seed {}: {} frames, sound\n", seed, run.frames);
  }
  fmt::print("{}: {} seed(s), {} frames each, {} failure(s)\n", kProgram, run.seeds, run.frames, failures);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
