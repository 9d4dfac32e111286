#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace devava {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(const Color& color);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Its origin is bottom-left: the first row is the lowest. Alpha is not premultiplied.
class Bitmap {
 public:
  static constexpr int kLongestSide = 8192;

  Bitmap() = default;
  /// Throws `std::length_error` for a side below 0 or above `kLongestSide`.
  Bitmap(int width, int height, Pixel fill = {});

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }
  bool IsOpaque() const;
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  /// Outside the picture, the nearest pixel of its edge.
  Pixel Get(int x, int y) const;
  /// Outside the picture, nothing.
  void Set(int x, int y, Pixel pixel);
  /// The bilinear sample at (u, v), both from 0 to 1.
  Color Sample(float u, float v) const;

  /// The part of the rectangle that lies inside the picture.
  Bitmap Cropped(int x, int y, int cropWidth, int cropHeight) const;
  /// Averages when it shrinks and interpolates when it grows.
  Bitmap Resized(int newWidth, int newHeight) const;

  Pixel* Data() { return pixels.data(); }
  const Pixel* Data() const { return pixels.data(); }
  Pixel* Row(int y) { return Data() + static_cast<size_t>(y) * width; }
  const Pixel* Row(int y) const { return Data() + static_cast<size_t>(y) * width; }

 private:
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace devava
