#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The kinds of input that the mutation tool feeds to the game's own loading code, in a game that has booted.

namespace devava {
class TestGame;
}

namespace devava::mutate {

/// A check that does not hold.
class Broken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Kind {
  std::string name;
  /// Good inputs, as the game writes, serves or ships them.
  std::function<std::vector<std::string>()> samples;
  /// Loads one input as the game does. Throws `Broken` if the result is neither an error nor a default, and lets any
  /// exception through that the game would not catch.
  std::function<void(const std::string& input)> feed;
  /// After all inputs: the player's progress is still there.
  std::function<void()> checkProgress;
};

/// Stores the progress that every kind must leave alone, in the game that runs the routines and plays the boards.
void Prepare(TestGame& game);

/// "boards", "replies", "pictures", "languages", "tables", "preferences", "remote", "databases".
std::vector<Kind> Kinds();

}  // namespace devava::mutate
