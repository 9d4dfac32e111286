#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "main/game.h"

namespace devava {

struct DriverOptions : Options {
  /// Local time at frame 0. Without it the virtual clock starts from the real one.
  std::optional<DateTime> now;
  std::optional<uint64_t> seed;
  glm::ivec2 screen{1080, 1920};
  bool offline = false;
  /// Such as "de_DE". Without it the environment's holds.
  std::string locale;
};

/// The real game without a window, on a virtual clock of 1/60 s a frame. It draws only when pixels are asked for.
/// Input is fed to `Input`, and the outside world is changed through `Device`, `Http` and `Clock`.
class Driver {
 public:
  /// Medians over the measured frames.
  struct Measurement {
    double frameMs = 0;
    /// All but the graphics calls.
    double cpuMs = 0;
    int drawCalls = 0;
  };

  /// Starts the game; `prepare` runs just before its services and first scene. Throws as `Game` does.
  explicit Driver(const DriverOptions& options, const std::function<void()>& prepare = {});

  /// Stops early if the game asks to quit.
  void Step(int frames = 1);
  /// Down, a frame, up, two frames.
  void Tap(Vec2 position);
  /// As the window does it: losing the focus lifts every finger.
  void SetFocus(bool on);

  /// Writes a PNG of the logical screen. Throws `std::runtime_error`.
  void Shot(const std::filesystem::path& file);
  /// Runs and draws at least one frame at that width, each to completion.
  Measurement Measure(int frames, int width);

  /// As the window's close button does. Destroying the driver without it is no proper close.
  void Close() { game.Close(); }

 private:
  Game game;
};

}  // namespace devava
