#pragma once

#include <unordered_set>

#include "engine/render/picture.h"

namespace devava {

/// A texture of the current context, which can also be drawn into.
class GlTexture {
 public:
  /// Without `pixels` its content is undefined.
  GlTexture(int width, int height, const Pixel* pixels = nullptr);
  /// Premultiplied pixels, with their halved copies.
  explicit GlTexture(Bitmap pixels);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  Vec2 Size() const { return Vec2(width, height); }
  /// Binds it to the active unit, to be read from a copy that has been halved `level` times.
  void Bind(int level = 0);
  /// Writes into the full-sized copy alone; the halved ones keep what they had.
  void Write(const Picture::Patch& patch);
  void BindAsTarget();
  /// Copies it pixel for pixel into the target that is drawn into, with its lower left corner there, as far as the
  /// scissor lets it.
  void CopyInto(Vec2 corner);
  Bitmap Read();

 private:
  void Begin();
  /// Makes the halved copies from the pixels of the full-sized one, premultiplied. Those are let go as soon as the
  /// first copy is made, so that they are not held while the driver makes room for the copies.
  void MakeLevels(Bitmap full);
  /// The full-sized copy, leaving the target that is drawn into as it was.
  Bitmap ReadBack();

  int width;
  int height;
  unsigned id = 0;
  unsigned framebuffer = 0;
  int baseLevel = 0;
  bool hasLevels = false;
  /// Made with room for every level, which can then be written but not replaced.
  bool fixedLevels = false;
};

/// The pictures that are on the graphics card. Each leaves it as it dies, or else when this does.
class ResidentPictures {
 public:
  ResidentPictures() = default;
  ResidentPictures(const ResidentPictures&) = delete;
  ResidentPictures& operator=(const ResidentPictures&) = delete;
  ~ResidentPictures();

  /// Uploads whatever of the picture is not there yet; with its halved copies when it is first read from `level`, or
  /// when it is larger than the target that it is drawn on (`targetSide` across, the longer way), as such a picture is
  /// sooner or later shown smaller. Making them later would mean reading it back.
  GlTexture& TextureOf(Picture& picture, int level = 0, int targetSide = 0);

 private:
  class Entry;

  std::unordered_set<Picture*> pictures;
};

}  // namespace devava
