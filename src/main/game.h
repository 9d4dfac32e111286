#pragma once

#include <functional>
#include <optional>

#include "engine/application.h"
#include "main/data_folder.h"
#include "main/options.h"

namespace devava {

/// The whole game, put together the same way for the window, the driver and the tests. Between construction and
/// `Start` its owner may replace the clock, the seed, the screen and the like.
class Game {
 public:
  /// Takes the settings and the data folder. Throws one clear line, having changed nothing, if either is unusable.
  explicit Game(const Options& options);

  /// Starts the services and wakes the first scene. Throws one clear line if a database is in the way of a start.
  void Start();
  void RunFrame(double seconds, const std::function<void()>& draw = {}) { application.RunFrame(seconds, draw); }
  /// Tells the game that it is closing, while its scene still stands.
  void Close();

 private:
  // Declared first, so that it is held until the application has written its last.
  std::optional<DataFolderLock> lock;
  Application application;
};

}  // namespace devava
