#pragma once

#include <memory>
#include <string>

#include "engine/core/singleton.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace devava {

/// Draws the canvases. Each frame they are painted into a list of batched quads; the list goes to the graphics card
/// only when it differs from the one on show. What it begins with, as far as the last one began so too, is drawn once
/// and then copied, when that is cheaper: the background and whatever lies still under what moves.
class Renderer : public Singleton<Renderer> {
 public:
  struct Stats {
    bool drawn = false;
    int drawCalls = 0;
    /// Seconds inside the graphics calls.
    double graphicsSeconds = 0;
  };

  Renderer();
  ~Renderer() override;

  /// Draws into the open window, letterboxed, and presents; nothing when the frame is unchanged.
  Stats Present();
  /// Draws off screen at that width, changed or not, and waits for the graphics card to finish.
  Stats DrawOffscreen(int width);
  /// Draws off screen at that width and reads the pixels; empty when no graphics context can be had.
  Bitmap Snapshot(int width);

  /// For `Window`: opens the window that is drawn into from now on. Throws `std::runtime_error`.
  SDL_Window* OpenWindow(const std::string& title);
  /// Makes the next `Present` draw even an unchanged frame.
  void Invalidate();
  /// On by default. Frames drawn while it is off are drawn whole, and leave what is kept as it was.
  void KeepUnchangedPart(bool on);

 private:
  class Backend;

  std::unique_ptr<Backend> backend;
};

}  // namespace devava
