#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/bitmap.h"

namespace devava {

/// The pixels behind a texture, which never change. They are in memory, on the graphics card, or in both places.
class Picture {
 public:
  /// The picture on the graphics card, where alpha is premultiplied.
  class Resident {
   public:
    virtual ~Resident() = default;
    virtual Bitmap ReadBack() const = 0;
  };

  explicit Picture(Bitmap bitmap);

  Vec2 Size() const { return Vec2(width, height); }
  Bitmap Pixels() const { return pixels.IsEmpty() && resident ? resident->ReadBack() : pixels; }

  /// No other picture of this process has it.
  const uint64_t id;
  const int width;
  const int height;
  const bool opaque;
  /// An opaque picture gives these up once it is resident. Others keep them, as premultiplying loses colour.
  Bitmap pixels;
  std::unique_ptr<Resident> resident;
};

}  // namespace devava
