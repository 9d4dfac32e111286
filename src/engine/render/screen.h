#pragma once

#include "engine/core/singleton.h"
#include "engine/render/bitmap.h"

namespace devava {

/// The logical screen, on which one layout unit is one pixel. Its origin is bottom-left.
class Screen : public Singleton<Screen> {
 public:
  /// The portrait design every layout is drawn for, in layout units.
  static constexpr int kDesignWidth = 1080;
  static constexpr int kDesignHeight = 1920;
  static constexpr Vec2 kDesignSize{kDesignWidth, kDesignHeight};

  static int Width() { return Instance().width; }
  static int Height() { return Instance().height; }
  static Vec2 Size() { return Vec2(Width(), Height()); }
  static Rect Bounds() { return {{0, 0}, Size()}; }

  /// The part that no notch or system bar covers; in a window, all of it.
  static Rect SafeArea() { return Instance().unsafeBands.Shrink(Bounds()); }
  static void SetUnsafeBands(const Insets& bands) { Instance().unsafeBands = bands; }

  /// Set at start, before the first scene.
  static void SetSize(int width, int height) {
    Instance().width = width;
    Instance().height = height;
  }

  /// The scene as it stands now, drawn at the logical size. The area is clipped to the screen; the result is empty
  /// when nothing is left of it or there is nothing to draw with.
  static Bitmap Capture(const Rect& area = Bounds());

 private:
  int width = kDesignWidth;
  int height = kDesignHeight;
  Insets unsafeBands;
};

}  // namespace devava
