// devava-mutate: feeds mutated copies of good inputs to the game's own loading code, in a game that has booted, each
// under a time limit. Each must give an error or a default: never a crash, a hang, or lost progress.

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <signal.h>
#include <unistd.h>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "tests/support/home_steps.h"
#include "tools/abuse/mutate_kinds.h"

namespace devava::mutate {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

constexpr char kProgram[] = "devava-mutate";

/// Changes good bytes as damage, a bad writer or a hostile sender would.
class Mutator {
 public:
  // One generator serves all inputs of a kind, so input 57 depends on the draws made for the 57
  // before it. Replaying one means running again from input 0 with the same seed, or taking the
  // copy that --keep wrote.
  explicit Mutator(uint64_t seed) : random(seed) {}

  // Stacks one to three changes, each made on the result of the one before, so damage can land on
  // bytes that are already damaged.
  std::string operator()(std::string bytes) {
    for (int times = Int(1, 3); times > 0; --times) bytes = Once(std::move(bytes));
    return bytes;
  }

 private:
  int Int(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
  // The upper bound is the size itself, a valid place to insert, cut or erase, so these work on
  // empty input too. Code that indexes a byte must bring that value back into range.
  size_t At(const std::string& bytes) { return std::uniform_int_distribution<size_t>(0, bytes.size())(random); }

  // Applies one of ten equally likely changes. Each must accept empty bytes, since an earlier
  // round may have cut everything away.
  std::string Once(std::string bytes) {
    switch (Int(0, 9)) {
      case 0:
        for (int flips = Int(1, 8); flips > 0 && !bytes.empty(); --flips) {
          // The remainder turns a position equal to the size into 0: for 5 bytes, position 5 flips
          // a bit of byte 0.
          bytes[At(bytes) % bytes.size()] ^= static_cast<char>(1 << Int(0, 7));
        }
        return bytes;
      case 1: return bytes.substr(0, At(bytes));
      case 2: {
        const size_t from = At(bytes);
        // The length is cut to what follows the start, so 10 bytes from position 8 give at most 2.
        // A start at the very end repeats nothing and leaves the input as it was.
        const size_t length = std::min<size_t>(Int(1, 200), bytes.size() - from);
        return bytes.insert(At(bytes), bytes.substr(from, length));
      }
      case 3: {
        const size_t from = At(bytes);
        return bytes.erase(from, Int(1, 200));
      }
      case 4: return HugeNumber(std::move(bytes));
      case 5: return WrongType(std::move(bytes));
      // A UTF-8 byte order mark in front, as some text editors write it.
      case 6: return "\xEF\xBB\xBF" + bytes;
      case 7: {
        std::string crlf;
        for (const char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return crlf;
      }
      // Throws the input away: one time in four it becomes empty, otherwise one to four copies of
      // a single character. The count is given explicitly so that a zero byte survives as content.
      case 8: return Int(0, 3) == 0 ? std::string() : std::string(Int(1, 4), "\0\n,\"{["[Int(0, 5)]);
      default: {
        // A byte or a run of one anywhere: quotes, separators, braces, zeros.
        const std::string_view pick = "\",=\n\r{}[]:\\\0\xff";
        return bytes.insert(At(bytes), std::string(Int(1, 3), pick[Int(0, pick.size() - 1)]));
      }
    }
  }

  // Replaces the first run of digits and points after a random position with a number at or past
  // common limits, such as one beyond the 32-bit or 64-bit range. In "x=12.5;" a start at 0
  // replaces "12.5", but a start at 3 replaces only "2.5" and keeps the "1". A minus sign in front
  // stays. Where no digit follows, the number is inserted instead.
  std::string HugeNumber(std::string bytes) {
    constexpr const char* kNumbers[] = {
        "99999999999999999999999", "-2147483649",   "2147483648", "1e308", "-1e400", "NaN", "-0", "4294967297",
        "-9223372036854775809",    "0.000000000001"};
    const size_t digit = bytes.find_first_of("0123456789", At(bytes));
    if (digit == std::string::npos) return bytes.insert(At(bytes), kNumbers[Int(0, 9)]);
    const size_t end = bytes.find_first_not_of("0123456789.", digit);
    return bytes.replace(digit, end == std::string::npos ? std::string::npos : end - digit, kNumbers[Int(0, 9)]);
  }

  /// In JSON, one value of another kind somewhere; in anything else, a flip.
  std::string WrongType(std::string bytes) {
    auto parsed = json::Parse(bytes);
    if (!parsed) return Once(std::move(bytes));
    std::vector<Json*> values;
    const std::function<void(Json&)> gather = [&](Json& value) {
      values.push_back(&value);
      if (value.is_structured()) {
        for (Json& inner : value) gather(inner);
      }
    };
    // Collects the root and everything nested in it: {"a":1,"b":[2]} gives four candidates, the
    // whole object, 1, the list and 2. The pointers hold because the tree does not change until
    // the single assignment below.
    gather(*parsed);
    static const Json kOthers[] = {nullptr,
                                   true,
                                   -1,
                                   1.5,
                                   "text",
                                   Json::array(),
                                   Json::object(),
                                   Json::array({1, "2", nullptr}),
                                   Json{{"a", Json::array()}},
                                   "[\"json\",1]"};
    Json& target = *values[Int(0, std::ssize(values) - 1)];
    // A text that holds JSON of its own, as a saved board's lists do, is changed inside.
    if (const auto inner = target.is_string() ? json::Parse(target.get<std::string>()) : std::nullopt;
        inner && inner->is_structured() && Int(0, 3) > 0) {
      // The inner text is changed by the same rules and stored as a string again, so the outer
      // JSON stays well formed and the damage shows only when the inner text is parsed.
      target = WrongType(target.get<std::string>());
    } else {
      target = kOthers[Int(0, 9)];
    }
    return parsed->dump(Int(0, 1) == 0 ? -1 : 2);
  }

  std::mt19937_64 random;
};

/// What is being fed, for the report of a crash or a hang.
struct Current {
  // Zero means that nothing is being fed, and the watching thread then ignores the clock. Run
  // fills the report before it sets this, so a time other than zero belongs to the report beside
  // it.
  std::atomic<int64_t> startedMs{0};
  char report[200] = {};
};
Current current;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch()).count();
}

// Only writes bytes that were formatted beforehand, since a crashed process may not be able to
// allocate or print. Raising the signal again under its default action lets the process die of the
// original signal, so the caller sees the real cause.
void ReportAndDie(int signal) {
  const ssize_t ignored = write(STDERR_FILENO, current.report, strlen(current.report));
  (void)ignored;
  ::signal(signal, SIG_DFL);
  raise(signal);
}

/// Ends the process if one input takes longer than the limit.
void WatchForHangs(int limitSeconds) {
  std::thread([limitSeconds] {
    for (;;) {
      // The clock is polled, so a hang is noticed up to about 200 ms after the limit.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const int64_t started = current.startedMs.load();
      if (started != 0 && NowMs() - started > limitSeconds * 1000) {
        const std::string hang = fmt::format("{}: hung for over {} s at {}", kProgram, limitSeconds, current.report);
        const ssize_t ignored = write(STDERR_FILENO, hang.data(), hang.size());
        (void)ignored;
        // The main thread is stuck inside the input, so the process leaves at once without running
        // destructors or exit handlers.
        _exit(3);
      }
    }
  }).detach();
}

struct Settings {
  uint64_t seed = 1;
  int count = 100;
  std::string kind = "all";
  int limitSeconds = 20;
  fs::path keep;
  bool verbose = false;
};

int Run(const Settings& settings) {
  TestGame game;
  BootToHome(game);
  // Booting and preparing come before the watch and the handlers, so neither is timed nor reported
  // as an input.
  Prepare(game);
  WatchForHangs(settings.limitSeconds);
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) ::signal(signal, ReportAndDie);

  int failures = 0;
  int kinds = 0;
  for (const Kind& kind : Kinds()) {
    if (settings.kind != "all" && settings.kind != kind.name) continue;
    ++kinds;
    const std::vector<std::string> samples = kind.samples();
    if (samples.empty()) throw std::runtime_error("no samples of " + kind.name);
    // The name is mixed into the seed so that each kind has its own sequence, whether it runs
    // alone or among all the others.
    Mutator mutate(settings.seed * 7919 + std::hash<std::string>()(kind.name));
    int kindFailures = 0;
    for (int index = 0; index < settings.count; ++index) {
      // Samples take turns: with 3 samples, input 7 starts from sample 1. A count below the number
      // of samples leaves the last ones unused.
      const std::string input = mutate(samples[index % samples.size()]);
      fmt::format_to_n(current.report, sizeof current.report - 1, "--kind {} --seed {} input {}\n", kind.name,
                       settings.seed, index);
      // Written before feeding, so the file is there even when this input ends the process.
      if (!settings.keep.empty()) files::Write(settings.keep / fmt::format("{}-{}", kind.name, index), input);
      const int failuresBefore = kindFailures;
      current.startedMs = NowMs();
      try {
        kind.feed(input);
      } catch (const Broken& failure) {
        ++kindFailures;
        fmt::print(stderr, "{}: {}: {}", kProgram, failure.what(), current.report);
      } catch (const std::exception& failure) {
        ++kindFailures;
        fmt::print(stderr, "{}: an exception that the game does not catch ({}): {}", kProgram, failure.what(),
                   current.report);
      }
      // Stops the clock before the reporting below, which does not count towards the limit.
      current.startedMs = 0;
      if (kindFailures > failuresBefore && settings.verbose) {
        // Starts at most 20 lines from the end: 50 lines start at 30, and 5 lines start at 0.
        const size_t first = game.logLines.size() - std::min<size_t>(game.logLines.size(), 20);
        for (size_t line = first; line < game.logLines.size(); ++line)
          fmt::print(stderr, "  log: {}\n", game.logLines[line]);
      }
      // Emptied after each input so that a later failure does not print the lines of earlier ones.
      game.logLines.clear();
      game.TakeFaults();
    }
    try {
      // Runs once after all inputs of the kind, so a failure here cannot be tied to one input and
      // counts as one. Exceptions other than Broken end the whole run through main.
      kind.checkProgress();
    } catch (const Broken& failure) {
      ++kindFailures;
      fmt::print(stderr, "{}: after the {}: {}\n", kProgram, kind.name, failure.what());
    }
    fmt::print("{}: {} {} inputs from {} samples, {} failures\n", kProgram, settings.count, kind.name, samples.size(),
               kindFailures);
    failures += kindFailures;
  }
  if (kinds == 0) throw std::runtime_error("there is no kind " + settings.kind);
  game.TakeFaults();
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace devava::mutate

// Run's result becomes the exit status: 0 without failures, 1 with some, 2 when the run itself
// could not go on, as with an unknown kind. A hang exits with 3 from the watching thread.
int main(int argc, char** argv) {
  using namespace devava::mutate;
  Settings settings;
  CLI::App app("Feeds mutated inputs to the game's loading code; none may crash, hang or lose progress.");
  app.add_option("--seed", settings.seed, "The seed of the mutations");
  app.add_option("--count", settings.count, "Inputs of each kind")->check(CLI::NonNegativeNumber);
  app.add_option("--kind", settings.kind,
                 "boards, replies, pictures, languages, tables, preferences, remote, databases, or all [all]");
  app.add_option("--limit", settings.limitSeconds, "Seconds that one input may take [20]");
  app.add_option("--keep", settings.keep, "A folder to write every input into, to replay one");
  app.add_flag("--verbose", settings.verbose, "Print the game's last log lines at each failure");
  CLI11_PARSE(app, argc, argv);
  // Set before the game boots, because SDL reads its driver choice when it starts up; this lets
  // the tool run without a display or sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!settings.keep.empty()) std::filesystem::create_directories(settings.keep);
  try {
    return Run(settings);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "devava-mutate: {}\n", failure.what());
    return 2;
  }
}
