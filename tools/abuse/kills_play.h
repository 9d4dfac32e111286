#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// One life of the game under the kill tool: it starts on the data folder that the last one left, checks what it finds
// against what the lives before it reported as finished, and then plays until it is killed.

namespace devava::kills {

/// A game in progress whose save was reported as written, or one that was won.
struct Finished {
  size_t board = 0;
  int locked = 0;
  bool won = false;
};

/// What the lives so far reported as finished, by picture.
using Expectations = std::map<std::string, Finished>;

/// The coin ledger as a finished step left it: its first `rows` rows sum to `balance`.
struct FinishedCoins {
  int64_t rows = 0;
  int64_t balance = 0;
};

/// Checks and plays, telling the parent through `report` what has finished: "ready", "saved <sid> <locked> <board>",
/// "won <sid>", "paid <what>" after the "coins" line that holds it, "continued <sid> <size> through <way>", "coins
/// <rows> <balance>" after every step that changed the coins, or "fail <why>" before it ends; and, for the reader
/// alone, what a win offers. With `checkOnly` it ends after the checks. Answers the exit
/// status; it returns only on a failure or with `checkOnly`.
int Live(const std::filesystem::path& data, uint64_t seed, int life, const Expectations& expected,
         const FinishedCoins& coins, int report, bool checkOnly);

/// The hash under which a saved board's text is reported.
size_t BoardHash(std::string_view text);

}  // namespace devava::kills
