#pragma once

#include <functional>

namespace devava {

/// One run of the engine, and its frame. Only one exists at a time; as it ends it destroys the scene and every
/// singleton, so that another can follow in the same process.
class Application {
 public:
  /// Registers the engine's own components.
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// Runs one frame that begins `seconds` after the last. `draw` is called at drawing's place in it.
  void RunFrame(double seconds, const std::function<void()>& draw = {});

  /// Asks whoever runs the frames to stop after this one.
  static void Quit();
  static bool IsQuitting();
};

}  // namespace devava
