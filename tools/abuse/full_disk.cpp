// devava-full-disk: plays at random while the data folder fills up or cannot be written, then makes it writable again
// and checks that what was stored before is still there, whole.
//
// "full": a file-size limit of 0 (with SIGXFSZ ignored), so that no file can grow and no new one hold a byte, as on a
// full disk. "unwritable": nothing in the folder can be made or changed. Permissions do not stop the superuser, so as
// root the game's thread takes an unprivileged file-system identity instead of changing the folder.

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "tools/abuse/random_player.h"

// As in the tests: the leak check at exit leaves out the thread-local storage of libraries loaded at run time.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace devava::abuse {
namespace {

namespace fs = std::filesystem;

constexpr char kProgram[] = "devava-full-disk";
constexpr char kGameDatabase[] = "DevavaGameCache.db";
constexpr char kPreferences[] = "preferences.json";
constexpr uid_t kNobody = 65534;
constexpr int kFramesAfter = 900;

enum class Block { Full, Unwritable };

std::string_view NameOf(Block block) { return block == Block::Full ? "full" : "unwritable"; }

/// Only trying tells.
bool CanWriteIn(const fs::path& folder) {
  // mkstemp writes the name it chose over the six X's, so it needs a string of its own that can be
  // changed.
  std::string probe = folder / ".probe-XXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) return false;
  // Making the file proves too little: under a size limit of 0 an empty file can still be made,
  // and only the first byte is refused.
  const bool wrote = write(file, "x", 1) == 1;
  close(file);
  unlink(probe.c_str());
  return wrote;
}

/// While it lives, the data folder is full or cannot be written.
class Blocker {
 public:
  Blocker(Block block, const fs::path& folder) : block(block), folder(folder) {
    if (block == Block::Full) {
      // By default the signal would end the process at the first write over the limit. Ignored, it
      // leaves the write to fail with an error that the game can handle.
      std::signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &limit);
      rlimit none = limit;
      // Only the soft limit goes down. The hard one stays, so Restore can raise the soft limit
      // again without privileges.
      none.rlim_cur = 0;
      if (setrlimit(RLIMIT_FSIZE, &none) != 0) throw std::runtime_error("cannot limit the size of files");
      // The tool's own log may be a file too.
      HoldOutput(true);
    } else if (geteuid() == 0) {
      setfsuid(kNobody);
      // setfsuid reports no failure; it answers the identity that held before the call. Asking for
      // the invalid id -1 changes nothing and so tells whether the first call worked.
      if (setfsuid(static_cast<uid_t>(-1)) != kNobody) throw std::runtime_error("cannot take another identity");
    } else {
      // The modes are all noted before the first one is changed, with the folder itself added last
      // because the iterator does not list it.
      for (const auto& entry : fs::recursive_directory_iterator(folder)) kept.emplace_back(entry.path(), Mode(entry));
      kept.emplace_back(folder, fs::status(folder).permissions());
      for (const auto& [path, mode] : kept) {
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
      }
    }
    // Tries the block before anything relies on it. A constructor that throws gets no destructor
    // call, so Restore has to be called by hand here.
    if (CanWriteIn(folder)) {
      Restore();
      throw std::runtime_error(fmt::format("the data folder can still be written when it should be {}", NameOf(block)));
    }
  }

  ~Blocker() { Restore(); }

 private:
  static fs::perms Mode(const fs::directory_entry& entry) { return entry.symlink_status().permissions(); }

  // Takes the same branch as the constructor did: setfsuid leaves the effective user alone, so
  // geteuid() still answers 0 for root. The size limit is lifted before the held output is let go,
  // since that may go to a file.
  void Restore() {
    if (block == Block::Full) {
      setrlimit(RLIMIT_FSIZE, &limit);
      HoldOutput(false);
    } else if (geteuid() == 0) {
      setfsuid(0);
    } else {
      for (const auto& [path, mode] : kept) fs::permissions(path, mode);
    }
    kept.clear();
  }

  Block block;
  fs::path folder;
  rlimit limit{};
  std::vector<std::pair<fs::path, fs::perms>> kept;
};

/// Every table of every database, row by row (a picture by its size), and the preferences, as text.
struct Stored {
  /// By "file/table".
  std::map<std::string, std::vector<std::string>> tables;
  std::string preferences;
  // The sum of the changes in OrderData, kept apart from the rows so that reports can name it.
  int64_t coins = 0;

  bool operator==(const Stored&) const = default;
};

void ReadTables(const fs::path& file, Stored& stored) {
  // Opened for reading only, so that looking at the data cannot change what is compared.
  SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
  std::vector<std::string> names;
  for (SQLite::Statement query(database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
       query.executeStep();) {
    names.push_back(query.getColumn(0).getString());
  }
  for (const std::string& name : names) {
    // Makes the entry even for a table without rows, so an empty table and a missing one do not
    // look the same.
    std::vector<std::string>& rows = stored.tables[file.filename().string() + "/" + name];
    for (SQLite::Statement query(database, fmt::format("SELECT * FROM \"{}\" ORDER BY rowid", name));
         query.executeStep();) {
      std::string row;
      for (int index = 0; index < query.getColumnCount(); ++index) {
        const SQLite::Column column = query.getColumn(index);
        // A row of the number 3, the text abc and a picture of 120 bytes becomes "3|abc|120
        // bytes|".
        row += (column.isBlob() ? fmt::format("{} bytes", column.getBytes()) : column.getString()) + "|";
      }
      rows.push_back(std::move(row));
    }
  }
  // A database that lacks the table would make the statement throw. COALESCE turns the sum over no
  // rows, which is NULL, into 0.
  if (file.filename() == kGameDatabase && std::ranges::count(names, "OrderData")) {
    SQLite::Statement sum(database, "SELECT COALESCE(SUM(Variation), 0) FROM OrderData");
    if (sum.executeStep()) stored.coins = sum.getColumn(0).getInt64();
  }
}

Stored ReadStored(const fs::path& folder) {
  Stored stored;
  stored.preferences = files::Read(folder / kPreferences).value_or("");
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".db") ReadTables(entry.path(), stored);
  }
  return stored;
}

/// The first difference, for the report.
std::string Difference(const Stored& before, const Stored& after) {
  // Expects two states that differ. Where the row counts reported below are equal, the contents of
  // the rows have changed.
  if (before.preferences != after.preferences) {
    return fmt::format("{} held {} bytes and holds {}", kPreferences, before.preferences.size(),
                       after.preferences.size());
  }
  for (const auto& [table, rows] : before.tables) {
    const auto found = after.tables.find(table);
    if (found == after.tables.end()) return fmt::format("the table {} is gone", table);
    if (found->second != rows)
      return fmt::format("the table {} had {} rows and has {}", table, rows.size(), found->second.size());
  }
  // Every table from before was found unchanged, so what differs can only be a table that was not
  // there.
  return "there are new tables";
}

/// Empty when every database in the folder is sound.
std::string CheckIntegrity(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".db") continue;
    try {
      SQLite::Database database(entry.path().string(), SQLite::OPEN_READONLY);
      const std::string answer = database.execAndGet("PRAGMA integrity_check").getString();
      if (answer != "ok")
        return fmt::format("{} fails its integrity check: {}", entry.path().filename().string(), answer);
    } catch (const std::exception& error) {
      return fmt::format("{} cannot be read: {}", entry.path().filename().string(), error.what());
    }
  }
  return "";
}

struct Run {
  uint64_t firstSeed = 1;
  int seeds = 1;
  int64_t frames = 6000;
  std::string now = "2026/02/10 09:30:00";
  std::vector<Block> blocks = {Block::Full, Block::Unwritable};
  bool verbose = false;
};

// One seed with one kind of block: the same player goes through all starts of the game, so its
// frame count runs on across them. It keeps a reference to the Run, which must outlive it.
class Trial {
 public:
  Trial(const Run& run, uint64_t seed, Block block, fs::path folder)
      : run(run), seed(seed), block(block), folder(std::move(folder)), player({.seed = seed}) {
    // The parameter of the same name has been moved from, hence this->.
    options.dataFolder = this->folder;
    options.now = DateTime::Parse(run.now);
    options.seed = seed;
    options.locale = seed % 2 ? "en_US" : "de_DE";
  }

  /// Answers what failed.
  std::optional<std::string> Go() {
    // One seed in five finds the folder so from the very first start.
    const int64_t fillAt =
        seed % 5 == 0 ? 0 : run.frames / 4 + static_cast<int64_t>(seed * 7919 % (run.frames / 2 + 1));
    fs::create_directories(folder);
    // With 6000 frames fillAt lies between 1500 and 4500; seed 1 gives 1500 + 7919 % 3001 = 3417.
    // The game is left running, so the block falls on open files. A fillAt of 0 plays nothing, and
    // the first start then happens inside the block.
    if (auto failure = Play(fillAt, false)) return failure;
    const Stored before = ReadStored(folder);
    size_t rows = 0;
    for (const auto& [table, kept] : before.tables) rows += kept.size();
    Remember(fmt::format("the folder is {} now, with {} rows and {} coins stored", NameOf(block), rows, before.coins));
    {
      // Lives for this scope alone, so an early return lifts the block as well.
      const Blocker blocker(block, folder);
      if (auto failure = Play((fillAt + run.frames) / 2, true)) return failure;
      // A start on a full disk goes on as well; one in a folder that cannot be written refuses with a clear line.
      if (auto failure = Play(run.frames, true, true)) return failure;
    }
    Remember("the folder can be written again");
    // Comes before the reading, which would throw on a damaged database and hide the plainer
    // message.
    if (const std::string broken = CheckIntegrity(folder); !broken.empty()) return broken;
    const Stored after = ReadStored(folder);
    if (after != before) return "what was stored before is not there as it was: " + Difference(before, after);
    // Shows that the game can go on from what it kept. The contents may change now, so afterwards
    // only their soundness is checked.
    if (auto failure = Play(run.frames + kFramesAfter, false, true)) return failure;
    if (const std::string broken = CheckIntegrity(folder); !broken.empty()) return broken;
    if (run.verbose) fmt::print("seed {}, {}: sound, with {} coins kept\n", seed, NameOf(block), before.coins);
    return std::nullopt;
  }

  const RandomPlayer& Player() const { return player; }

 private:
  void Remember(const std::string& what) {
    if (run.verbose) Say(stdout, fmt::format("seed {}, frame {}: {}\n", seed, player.Frames(), what));
  }

  /// Plays up to that frame, starting the game if it is not running, and again whenever it asks to quit.
  std::optional<std::string> Play(int64_t until, bool blocked, bool restart = false) {
    if (restart) Close();
    while (player.Frames() < until) {
      if (!driver) {
        try {
          driver.emplace(options);
        } catch (const std::runtime_error& refusal) {
          if (blocked && block == Block::Unwritable) {
            Remember(fmt::format("the game refuses to start: {}", refusal.what()));
            return std::nullopt;
          }
          return fmt::format("the game does not start: {}", refusal.what());
        }
      }
      const int faults = logging::FaultCount();
      auto failure = player.Play(*driver, until);
      if (failure) return failure;
      // The player comes back without a failure either at the wanted frame or because the game is
      // quitting. Only in the second case is the game closed and, if frames are left, started
      // again.
      if (!Application::IsQuitting()) break;
      Close();
      if (logging::FaultCount() > faults) return "an exception escaped while the game closed";
    }
    // Otherwise the game stays open for the next stage. After a restart it closes here, so its
    // last writes still meet the block.
    if (restart || until >= run.frames) Close();
    return std::nullopt;
  }

  void Close() {
    if (!driver) return;
    // Read before the driver goes, so that the next start continues from the time the game had
    // reached and does not fall back to the first frame's.
    options.now = Clock::Now();
    driver->Close();
    driver.reset();
  }

  const Run& run;
  uint64_t seed;
  Block block;
  fs::path folder;
  RandomPlayer player;
  DriverOptions options;
  // Declared last, so it is destroyed before the options and the player.
  std::optional<Driver> driver;
};

}  // namespace
}  // namespace devava::abuse

int main(int argc, char** argv) {
  using namespace devava;
  using namespace devava::abuse;
  Run run;
  Options given;
  std::string mode = "both";
  const auto addMore = [&](CLI::App& app) {
    app.description("Plays the game while its data folder is full or cannot be written, and checks what it kept.");
    AddSeedOption(app, run.firstSeed);
    app.add_option("--seeds", run.seeds, "How many seeds [1]")->option_text("N")->check(CLI::PositiveNumber);
    app.add_option("--frames", run.frames, "Frames for each seed and way [6000]")
        ->option_text("N")
        ->check(CLI::Range(int64_t{100}, int64_t{100'000'000}));
    app.add_option("--now", run.now, "Local time at the first frame")->option_text("TIME");
    app.add_option("--mode", mode, "full, unwritable or both [both]")
        ->option_text("WAY")
        ->check(CLI::IsMember({"full", "unwritable", "both"}));
    app.add_flag("--verbose", run.verbose, "Print each step and the game's log");
  };
  if (const auto status = ReadCommandLine(kProgram, argc, argv, given, addMore)) return *status;
  // Checked here because Trial takes over the parsed time without looking whether there is one.
  if (!DateTime::Parse(run.now)) return Complain(kProgram, "--now is not a time as yyyy/MM/dd HH:mm:ss");
  if (mode != "both") run.blocks = {mode == "full" ? Block::Full : Block::Unwritable};

  std::deque<std::string> log;
  // Declared after the log it writes to, so it is gone before the log is.
  logging::Redirect redirect(KeepLogLines(log, run.verbose));

  int failures = 0;
  for (int index = 0; index < run.seeds; ++index) {
    const uint64_t seed = run.firstSeed + index;
    for (const Block block : run.blocks) {
      const fs::path folder =
          fs::temp_directory_path() / fmt::format("{}-{}-{}-{}", kProgram, getpid(), seed, NameOf(block));
      // The process id keeps runs at the same time apart, but ids come round again, so a folder
      // kept by an earlier failure may have this name.
      fs::remove_all(folder);
      log.clear();
      Trial trial(run, seed, block, folder);
      std::optional<std::string> failure;
      try {
        failure = trial.Go();
      } catch (const std::exception& error) {
        // Unwinding has destroyed any Blocker by now, so the next trial finds files writable
        // again.
        failure = fmt::format("the check itself failed: {}", error.what());
      }
      if (!failure) {
        fs::remove_all(folder);
        continue;
      }
      ++failures;
      fmt::print(stderr, "{}: seed {}, {}, failed at frame {}: {}\n", kProgram, seed, NameOf(block),
                 trial.Player().Frames(), *failure);
      // Names this one seed and way, so the replay runs a single trial even if this run had many.
      fmt::print(stderr, "replay: {} --seed {} --frames {} --mode {} --now \"{}\"\n", kProgram, seed, run.frames,
                 NameOf(block), run.now);
      fmt::print(stderr, "its data folder stays at {}\nlast actions (frame, scene, action):\n", folder.string());
      for (const std::string& action : trial.Player().LastActions()) fmt::print(stderr, "  {}\n", action);
      PrintLogLines(stderr, log);
    }
  }
  fmt::print("{}: {} seed(s), {} way(s), {} frames each, {} failure(s)\n", kProgram, run.seeds, run.blocks.size(),
             run.frames, failures);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
