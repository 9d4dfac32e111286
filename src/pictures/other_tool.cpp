/*
 * Resizes, captures and merges textures by working on bitmaps in memory. Resizing and capturing
 * wrap their result in a new texture, while merging writes the finished pixels back into the base
 * texture once, after the last stamp.
 */
#include "pictures/other_tool.h"

#include <span>

#include "app/debug_my.h"
#include "engine/render/screen.h"

namespace devava::OtherTool {
namespace {

void Stamp(Bitmap& base, const Bitmap& photo, int startX, int startY) {
  // A photo 10 wide at startX -10 ends at column -1, so it misses too. Leaving early also keeps a
  // huge start position out of the sums below, which could overflow.
  const bool misses =
      startX >= base.Width() || startY >= base.Height() || startX <= -photo.Width() || startY <= -photo.Height();
  if (misses) return;
  const int endX = std::min(base.Width(), startX + photo.Width());
  const int endY = std::min(base.Height(), startY + photo.Height());
  for (int y = std::max(0, startY); y < endY; ++y) {
    for (int x = std::max(0, startX); x < endX; ++x) {
      const Color over = photo.Get(x - startX, y - startY).ToColor();
      // The photo's alpha is the blend weight: 0 keeps the base colour, 1 replaces it.
      base.Set(x, y, Pixel::From(Lerp(base.Get(x, y).ToColor(), over, over.a).WithAlpha(1)));
    }
  }
}

}  // namespace

Texture ResizeTexture2D(const Texture& source, int width, int height) {
  if (!source || std::min(width, height) < 1 || std::max(width, height) > Bitmap::kLongestSide) {
    DeBug_My::Log("OtherTool ResizeTexture2D:cannot make {}x{} of {}x{}", width, height, source.Width(),
                  source.Height());
    return {};
  }
  if (source.Width() == width && source.Height() == height) return source;

  const Bitmap original = source.Pixels();
  Bitmap resized(width, height);
  for (int y = 0; y < height; ++y) {
    const float v = static_cast<float>(y) / height;
    // Positions are fractions of the size: a width of 4 samples at 0, 0.25, 0.5 and 0.75.
    for (int x = 0; x < width; ++x) resized.Set(x, y, Pixel::From(original.Sample(static_cast<float>(x) / width, v)));
  }
  return Texture(std::move(resized));
}

Texture CaptureScreenshot2(float x, float y, float width, float height) {
  // The corner is rounded down and the size cut to whole pixels: x 10.7 with width 5.9 captures
  // columns 10 to 15, the end excluded.
  const Vec2 corner = glm::floor(Vec2(x, y));
  Bitmap captured = Screen::Capture({corner, corner + glm::trunc(Vec2(width, height))});
  if (captured.IsEmpty()) return {};
  for (Pixel& pixel : std::span(captured.Data(), captured.Width() * captured.Height())) pixel.a = 255;
  return Texture(std::move(captured));
}

Texture MergeTexture2D(const Texture& base, const std::vector<MergeTextureData>& stamps) {
  Bitmap pixels = base.Pixels();
  for (const MergeTextureData& stamp : stamps) {
    if (!base || !stamp.photo) {
      DeBug_My::Log("OtherTool MergeTexture2D:a picture is missing");
      // Stamps before the missing one are kept and still written back; those after it are dropped.
      break;
    }
    Stamp(pixels, stamp.photo.Pixels(), stamp.startX, stamp.startY);
  }
  if (base) base.SetPixels(std::move(pixels));
  return base;
}

}  // namespace devava::OtherTool
