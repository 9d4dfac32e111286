#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace devava {

/// The pixels behind a texture, or of an atlas page. They are in memory, on the graphics card, or in both places.
class Picture {
 public:
  /// The picture on the graphics card, where alpha is premultiplied.
  class Resident {
   public:
    virtual ~Resident() = default;
    virtual Bitmap ReadBack() = 0;
  };

  /// Premultiplied pixels that wait to be written into the resident picture.
  struct Patch {
    int x = 0;
    int y = 0;
    Bitmap pixels;
  };

  explicit Picture(Bitmap bitmap);
  /// A square that holds only what is patched into it.
  explicit Picture(int side);

  Vec2 Size() const { return Vec2(width, height); }
  Bitmap Pixels() const;

  /// No other picture of this process has it.
  const uint64_t id;
  const int width;
  const int height;
  const bool opaque;
  /// An opaque picture gives these up once it is resident. Others keep them, as premultiplying loses colour, unless
  /// they are only drawn.
  Bitmap pixels;
  bool onlyDrawn = false;
  std::vector<Patch> patches;
  std::unique_ptr<Resident> resident;
};

Bitmap Premultiplied(Bitmap bitmap);
Bitmap Unpremultiplied(Bitmap bitmap);

}  // namespace devava
