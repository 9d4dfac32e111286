#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace devava {

/// A picture to stamp on another, with its bottom-left corner at (`startX`, `startY`).
struct MergeTextureData {
  int startX = 0;
  int startY = 0;
  Texture photo;
};

/// Pixel work on textures. A failure is logged, never thrown.
namespace OtherTool {

/// A bilinear copy of that size, or the source itself when it has it already. None for no source or an absurd size.
Texture ResizeTexture2D(const Texture& source, int width, int height);
/// The part of the rectangle that lies on the screen, opaque; none when there is no such part.
Texture CaptureScreenshot2(float x, float y, float width, float height);
/// Blends the pictures onto `base` in order, clipped to it, and returns it. What they cover becomes opaque.
Texture MergeTexture2D(const Texture& base, const std::vector<MergeTextureData>& stamps);

}  // namespace OtherTool
}  // namespace devava
