#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace devava {

/// An OpenGL ES 3 context, current for as long as it lives. Both constructors throw `std::runtime_error`.
class GlContext {
 public:
  /// Needs no display.
  GlContext();
  /// With a window on the desktop, in the logical screen's shape.
  explicit GlContext(const std::string& title);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* NativeWindow() const { return window; }
  /// The window's size in pixels.
  Vec2 DrawableSize() const;
  void Swap();

 private:
  void Open(const std::string& title, Vec2 size, unsigned flags);

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

/// Where the logical screen lies in a window of that size, in whole pixels.
Rect Letterbox(Vec2 windowSize);

}  // namespace devava
