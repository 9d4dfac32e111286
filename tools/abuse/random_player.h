#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/game_kinds.h"
#include "config/pieces_count.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "tools/drive/driver.h"

namespace CLI {
class App;
}

namespace devava::abuse {

/// The first seed of a run, `--seed N`: read as decimal whatever its leading zeros, so that "--seed 0900" is seed 900.
void AddSeedOption(CLI::App& app, uint64_t& firstSeed);

/// The tool's own printing, which never throws. While output is held, as while the tool limits the size of files for
/// the game, lines wait in memory, so that a log on a file does not fail under that limit; releasing prints them.
void Say(FILE* out, std::string_view text);
void HoldOutput(bool hold);

/// Where a run sends the game's log: each line is printed at once while `verbose` is set, and the latest 30 are kept in
/// `lines` for a failure's report. Both are read at each line, so they must outlive the redirect that uses the sink.
logging::Redirect::Sink KeepLogLines(std::deque<std::string>& lines, const bool& verbose);
/// Prints the kept lines under "last log lines:".
void PrintLogLines(FILE* out, const std::deque<std::string>& lines);

/// A player who does anything at all, mostly to what can be touched: taps, drags, flings, pinches, wheel zooms, double
/// taps, long presses, keys, the focus going and coming back, the network going away, the calendar jumping, and ads
/// that fill late, fail or are closed early. After every action it checks that the game is still sound: across every
/// start of the game that it is given, each game in progress keeps its size, mode, rotation and locked pieces until it
/// is won or the player restarts it, no coin once booked is lost, and the balance held and shown is the coin ledger's.
class RandomPlayer {
 public:
  struct Settings {
    uint64_t seed = 1;
    /// Frames in which the screen stays the same while its close and back buttons are tapped, before it counts as
    /// one that cannot be left.
    int64_t stuckFrames = 2400;
    /// Taps on those buttons within them.
    int stuckTaps = 8;
    /// Frames in which no tap would reach anything that can be touched, before the player counts as shut in.
    int64_t untouchableFrames = 3600;
    /// The actions that a failure report lists.
    size_t remembered = 40;
    /// How often, on the board, it moves a piece onto its own cell, as a player who can solve it would.
    double skill = 0.2;
    /// How often an action closes the game. Its owner then starts it again.
    double quitting = 0.0005;
    /// Prints every action as it is done.
    bool trace = false;
  };

  explicit RandomPlayer(const Settings& settings);

  /// Plays on a running game until `frames` have been played in all, the game asks to quit, or a check fails. Answers
  /// what failed. The game may be another one each time, in the same data folder or not.
  std::optional<std::string> Play(Driver& driver, int64_t frames);

  /// Frames played so far, over every game that it was given.
  int64_t Frames() const { return played; }
  /// The latest actions, the oldest first, each with its frame.
  const std::deque<std::string>& LastActions() const { return actions; }

 private:
  struct Target {
    Handle<Object> object;
    std::string path;
    Rect bounds;
    bool closes = false;
  };

  void Act();
  void Step(int frames = 1);
  void Remember(std::string action);
  std::optional<std::string> Check();
  std::optional<std::string> CheckStuck();
  std::optional<std::string> CheckGames();
  std::optional<std::string> CheckCoins();
  std::optional<std::string> CheckShownCoins(int64_t balance);
  /// A failure's text, with the frame and the last action.
  std::string Failed(std::string_view what) const;
  /// Lifts a finger. One that lifts from a restart button lets the game that it restarts be replaced by a new one.
  void Lift(int finger, Vec2 point);
  /// Notes what a finger lifted there would tap.
  void NoteLift(Vec2 point);
  void NoteBoardEntry();

  std::vector<Target> Targets() const;
  std::optional<Target> PickTarget(bool closing);
  bool CanReach(const Target& target, Vec2 point) const;
  Vec2 PointIn(const Rect& bounds);
  Vec2 AnyPoint();

  void TapTarget(bool closing);
  void PlaceAPiece();
  void TapAt(Vec2 point, int finger = 0, int holdFrames = 1);
  void DoubleTap();
  void Drag(bool fling);
  void Pinch();
  void Wheel();
  void Press(int fingers);
  void PressKey();
  void LoseFocus();
  void ToggleNetwork();
  void JumpClock();
  void ChangeAds();

  int Int(int min, int max) { return std::uniform_int_distribution(min, max)(random); }
  float Real(float min, float max) { return std::uniform_real_distribution(min, max)(random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

  Settings settings;
  std::mt19937_64 random;
  Driver* driver = nullptr;
  int64_t played = 0;
  int64_t lastBalanceCheck = -1'000'000;
  std::deque<std::string> actions;
  bool networkOn = true;
  int faultsAtStart = 0;

  /// The screen whose close and back buttons are being tapped, from when.
  std::string watchedScreen;
  int64_t watchedSince = 0;
  int closingTaps = 0;
  /// The last frame in which a tap would have reached something that can be touched.
  int64_t touchableAt = 0;

  /// A game in progress as the store last held it.
  struct KeptGame {
    PiecesCount size = PiecesCount::P_6X6;
    GameMode mode = GameMode::OVERALL;
    bool rotation = false;
    std::string started;
    int percent = 0;
    /// The cells whose pieces are locked.
    std::set<int> locked;
    size_t board = 0;
    int wins = 0;
  };
  /// By picture, over every start of the game in the same data folder.
  std::map<std::string, KeptGame> games;
  /// The picture whose restart button the player tapped, until the next board.
  std::string restartOf;
  /// The picture whose restart the player then started: its game may be replaced, until a new game of it is saved or
  /// the board after the new one.
  std::set<std::string> restarts;
  bool restartTapped = false;
  bool startTapped = false;
  bool restartBoard = false;
  bool onBoard = false;
  /// Every row of the coin ledger seen so far, in order, and their sum.
  std::vector<std::string> coinRows;
  int64_t coinSum = 0;
  /// A coin label on the screen: its text, since when, and the balance since when.
  struct ShownCoins {
    std::string text;
    int64_t since = 0;
  };
  std::map<std::string, ShownCoins> shownCoins;
  int64_t balanceSince = 0;
};

}  // namespace devava::abuse
