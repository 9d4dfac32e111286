/*
 * Stores pixels row by row in one vector, and crops, samples and resizes them. Reads clamp to the
 * edge and writes outside are dropped, so callers may overstep. `Resized` works in two passes:
 * `TapsAlong` gives the weights for each axis, source rows are summed into one line, and that line
 * is then summed along x.
 */
#include "engine/render/bitmap.h"

#include <stdexcept>

#include <fmt/format.h>

namespace devava {
namespace {

// Rounds to the nearest: 127.5 becomes 128. Clamping comes first, so that the cast stays in range.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

/// The source pixels along one axis that make up one target pixel.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// From 4 to 2 pixels, each target takes two sources at 0.5. From 2 to 4, target 1 spans 0.25 to
// 1.25 and takes 0.75 of source 0 and 0.25 of source 1.
std::vector<Taps> TapsAlong(int sourceLength, int targetLength) {
  const double step = static_cast<double>(sourceLength) / targetLength;
  // A box one source pixel wide interpolates linearly; a wider one averages.
  const double reach = std::max(step, 1.0) / 2;
  std::vector<Taps> all(targetLength);
  for (int i = 0; i < targetLength; ++i) {
    const double from = std::max((i + 0.5) * step - reach, 0.0);
    const double to = std::min<double>((i + 0.5) * step + reach, sourceLength);
    all[i].first = static_cast<int>(from);
    for (int source = all[i].first; source < to; ++source) {
      // Divides by the span left after clamping to the picture, so that the weights add up to 1 at
      // the edges too.
      all[i].weights.push_back((std::min(to, source + 1.0) - std::max<double>(from, source)) / (to - from));
    }
  }
  return all;
}

/// Colour weighted by alpha, so that what is invisible does not tint its neighbours.
using Sum = float __attribute__((vector_size(4 * sizeof(float))));

// The fourth lane becomes the alpha itself, so a sum carries the total weight that `Unweighted`
// divides by.
Sum Weighted(Pixel p) { return Sum{float(p.r), float(p.g), float(p.b), 1} * float(p.a); }

Pixel Unweighted(Sum sum) {
  // Only invisible pixels went in: there is no colour to recover, and dividing would be by zero.
  if (sum[3] <= 0) return {};
  const Sum colour = sum / sum[3];
  return {ToByte(colour[0]), ToByte(colour[1]), ToByte(colour[2]), ToByte(sum[3])};
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  return {ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
  if (std::min(width, height) < 0 || std::max(width, height) > kLongestSide) {
    throw std::length_error(fmt::format("a picture cannot be {}x{}", width, height));
  }
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Pixel Bitmap::Get(int x, int y) const {
  return IsEmpty() ? Pixel() : Row(std::clamp(y, 0, height - 1))[std::clamp(x, 0, width - 1)];
}

void Bitmap::Set(int x, int y, Pixel pixel) {
  if (Contains(x, y)) Row(y)[x] = pixel;
}

Color Bitmap::Sample(float u, float v) const {
  // Pixel centres lie at halves. With a width of 4, u = 0.5 gives 1.5, midway between pixels 1 and
  // 2; u = 0 gives -0.5, where both neighbours clamp to pixel 0.
  const Vec2 at = glm::clamp(Vec2(u, v), 0.0f, 1.0f) * Vec2(width, height) - 0.5f;
  const Vec2 corner = glm::floor(at);
  const int x = static_cast<int>(corner.x);
  const int y = static_cast<int>(corner.y);
  const auto along = [&](int row) { return Lerp(Get(x, row).ToColor(), Get(x + 1, row).ToColor(), at.x - corner.x); };
  return Lerp(along(y), along(y + 1), at.y - corner.y);
}

Bitmap Bitmap::Cropped(int x, int y, int cropWidth, int cropHeight) const {
  const int left = std::max(x, 0);
  const int bottom = std::max(y, 0);
  // In 64 bits, since x + cropWidth may exceed an int. A negative size ends up as an empty result.
  const int64_t right = std::min<int64_t>(int64_t{x} + cropWidth, width);
  const int64_t top = std::min<int64_t>(int64_t{y} + cropHeight, height);
  if (right <= left || top <= bottom) return {};
  Bitmap part(right - left, top - bottom);
  for (int row = 0; row < part.height; ++row) std::copy_n(Row(bottom + row) + left, part.width, part.Row(row));
  return part;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  // Also keeps the colour of invisible pixels, which the weighted sums would turn to zero.
  if (newWidth == width && newHeight == height) return *this;
  Bitmap result(newWidth, newHeight);
  if (IsEmpty() || result.IsEmpty()) return result;

  const std::vector<Taps> columns = TapsAlong(width, newWidth);
  const std::vector<Taps> rows = TapsAlong(height, newHeight);
  std::vector<Sum> line(width);
  Sum* const sums = line.data();
  for (int y = 0; y < newHeight; ++y) {
    std::ranges::fill(line, Sum{});
    for (int row = rows[y].first; const float weight : rows[y].weights) {
      const Pixel* source = Row(row++);
      for (int x = 0; x < width; ++x) sums[x] += Weighted(source[x]) * weight;
    }
    for (Pixel* target = result.Row(y); const Taps& taps : columns) {
      Sum sum{};
      for (const Sum* source = sums + taps.first; const float weight : taps.weights) sum += *source++ * weight;
      *target++ = Unweighted(sum);
    }
  }
  return result;
}

}  // namespace devava
