// devava-kills: plays the game in a child process and kills it with SIGKILL at a random moment, again and again on the
// same data folder. Each start checks the databases, the saves and the ledgers against what the lives before it
// reported as finished.

#include <chrono>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "tools/abuse/kills_play.h"

namespace devava::kills {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kProgram[] = "devava-kills";
/// A life that reports nothing for this long is stuck.
constexpr auto kSilence = std::chrono::seconds(120);

struct Settings {
  uint64_t seed = 1;
  int kills = 20;
  fs::path data;
  bool verbose = false;
};

/// A child's reports, line by line.
class Reports {
 public:
  explicit Reports(int pipe) : pipe(pipe) {}
  ~Reports() { close(pipe); }

  /// The next line; none at the end, or after `patience` without one.
  std::optional<std::string> Next(Clock::duration patience) {
    const auto until = Clock::now() + patience;
    for (;;) {
      if (const size_t end = buffer.find('\n'); end != std::string::npos) {
        std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0) return std::nullopt;
      pollfd wait{pipe, POLLIN, 0};
      if (poll(&wait, 1, static_cast<int>(left)) <= 0) continue;
      char chunk[4096];
      const ssize_t got = read(pipe, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;
      buffer.append(chunk, got);
    }
  }

 private:
  int pipe;
  std::string buffer;
};

/// Takes what a child reported as finished into the expectations, and answers a failure's text. A payment's "paid"
/// line comes after the "coins" line of the ledger that holds it, so the ledger holds every payment reported.
std::optional<std::string> Take(const std::string& line, Expectations& expected, FinishedCoins& coins) {
  const auto words = strings::Split(line, ' ');
  if (words.front() == "fail") return line.substr(5);
  if (words.front() == "coins" && words.size() == 3) {
    coins = {strings::Parse<int64_t>(words[1]).value_or(0), strings::Parse<int64_t>(words[2]).value_or(0)};
  }
  if (words.front() == "saved" && words.size() == 4) {
    expected[std::string(words[1])] = {strings::Parse<size_t>(words[3]).value_or(0),
                                       strings::Parse<int>(words[2]).value_or(0), false};
  }
  if (words.front() == "won" && words.size() == 2) expected[std::string(words[1])] = {0, 0, true};
  return std::nullopt;
}

class Run {
 public:
  explicit Run(const Settings& settings) : settings(settings), random(settings.seed) {}

  /// Answers the exit status.
  int Go() {
    for (int kill = 0; kill <= settings.kills; ++kill) {
      const bool last = kill == settings.kills;
      if (const auto failure = Life(kill, last)) {
        fmt::print(stderr, "{}: seed {}, kill {}: {}\n", kProgram, settings.seed, kill, *failure);
        return 1;
      }
    }
    fmt::print("{}: {} kills, {} of them in a first start, each start sound ({} events reported)\n", kProgram,
               settings.kills, firstStarts, events);
    for (const auto& [way, times] : continued) fmt::print("{}: continued {} times through {}\n", kProgram, times, way);
    for (const auto& [what, times] : paid) fmt::print("{}: {} payments of {} held\n", kProgram, times, what);
    return 0;
  }

 private:
  /// One life: it checks what the last left and plays on until it is killed, or only checks if it is the last. Now and
  /// then a life starts on an empty folder, and is killed at any moment of that first start or soon after.
  std::optional<std::string> Life(int kill, bool checkOnly) {
    const bool emptied = kill > 0 && !checkOnly && std::uniform_int_distribution(0, 7)(random) == 0;
    if (emptied) {
      fs::remove_all(settings.data);
      fs::create_directories(settings.data);
      expected.clear();
      coins = {};
      ++firstStarts;
    }
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
      close(ends[0]);
      _exit(Live(settings.data, settings.seed * 1000 + kill, kill, expected, coins, ends[1], checkOnly));
    }
    close(ends[1]);
    Reports reports(ends[0]);

    // Mostly once it is playing, after some finished steps; now and then while it starts.
    const bool whileStarting = emptied || (!checkOnly && std::uniform_int_distribution(0, 5)(random) == 0);
    // Mostly after a few, and one life in four after many, which reaches wins and what follows them.
    const bool long_ = std::uniform_int_distribution(0, 3)(random) == 0;
    const int steps =
        long_ ? std::uniform_int_distribution(10, 40)(random) : std::uniform_int_distribution(0, 6)(random);
    // A first start is over within a few frames of the process's start, which takes some 0.1 s.
    const int longest = !whileStarting ? 300'000 : emptied ? 300'000 : 4'000'000;
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, longest)(random));
    std::optional<std::string> failure;
    bool ready = false;
    int seen = 0;
    const auto settle = [&](Clock::duration patience) {
      while (const auto line = reports.Next(patience)) {
        if (settings.verbose) fmt::print("{} {}\n", kill, *line);
        Count(*line);
        if ((failure = Take(*line, expected, coins))) return false;
        if (*line == "ready") ready = true;
        if (ready) ++seen;
        if (ready && seen > steps) return true;
      }
      return false;
    };

    if (whileStarting) {
      settle(delay);
    } else if (settle(kSilence) || (ready && checkOnly)) {
      // Whatever it reports while the delay runs is finished too.
      settle(delay);
    } else if (!failure) {
      failure = ready ? "the game stopped reporting" : "the game did not start";
    }
    kill_(child);
    int status = 0;
    waitpid(child, &status, 0);
    // What was written before the signal is finished.
    while (const auto line = reports.Next(std::chrono::milliseconds(0))) {
      if (settings.verbose) fmt::print("{} {}\n", kill, *line);
      Count(*line);
      if (!failure) failure = Take(*line, expected, coins);
    }
    if (!failure && WIFEXITED(status) && WEXITSTATUS(status) != 0 && !checkOnly) failure = "the game ended by itself";
    if (!failure && WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
      failure = fmt::format("the game died of signal {}", WTERMSIG(status));
    }
    if (!failure && checkOnly && !ready) failure = "the last start did not finish its checks";
    return failure;
  }

  static void kill_(pid_t child) { ::kill(child, SIGKILL); }

  void Count(const std::string& line) {
    ++events;
    if (const size_t through = line.find(" through "); line.starts_with("continued ") && through != line.npos) {
      ++continued[line.substr(through + 9)];
    }
    if (line.starts_with("paid ")) {
      const std::string what = line.substr(5);
      ++paid[what == "spin" || what == "chest" || what == "hints" || what == "coins" ? what : "a picture"];
    }
  }

  Settings settings;
  std::mt19937_64 random;
  Expectations expected;
  FinishedCoins coins;
  int events = 0;
  int firstStarts = 0;
  /// How often each way in was taken to continue a saved game.
  std::map<std::string, int> continued;
  /// How many payments of each kind were reported, and so held by the ledger of the next start.
  std::map<std::string, int> paid;
};

}  // namespace
}  // namespace devava::kills

int main(int argc, char** argv) {
  using namespace devava::kills;
  Settings settings;
  CLI::App app("Kills the game at random moments of play and payment, and checks each start after.");
  app.add_option("--seed", settings.seed, "The seed of the moments and of the play");
  app.add_option("--kills", settings.kills, "How many times to kill it")->check(CLI::NonNegativeNumber);
  app.add_option("--data-dir", settings.data, "The data folder, kept after the run [a new one, removed]");
  app.add_flag("--verbose", settings.verbose, "Print what each life reports");
  CLI11_PARSE(app, argc, argv);

  const bool own = settings.data.empty();
  if (own) {
    std::string pattern = fs::temp_directory_path() / "devava-kills-XXXXXX";
    if (!mkdtemp(pattern.data())) return 2;
    settings.data = pattern;
  }
  fs::create_directories(settings.data);
  // The lives leave their temporary files behind when they are killed, so they make them in a folder of the run's.
  std::string scratch = fs::temp_directory_path() / "devava-kills-scratch-XXXXXX";
  if (!mkdtemp(scratch.data())) return 2;
  setenv("TMPDIR", scratch.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int status = Run(settings).Go();
  // A folder that something else cleared meanwhile must not cost the report of a failure.
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  if (own && status == 0) fs::remove_all(settings.data, ignored);
  if (status != 0) fmt::print(stderr, "{}: the data folder is kept in {}\n", kProgram, settings.data.string());
  return status;
}
