#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace devava {

class Picture;

/// A shared reference to a picture that can be drawn; the default is none. The picture goes with its last reference,
/// or for every holder at once with `Free`. Textures compare by identity, and a freed one equals none.
/// Making one needs no graphics context: its pixels move to the graphics card when it is first drawn.
class Texture {
 public:
  Texture() = default;
  Texture(std::nullptr_t) {}
  explicit Texture(Bitmap pixels, std::string name = {});

  explicit operator bool() const;
  bool operator==(const Texture& other) const;

  /// All 0 or empty for none.
  int Width() const;
  int Height() const;
  Vec2 Size() const { return Vec2(Width(), Height()); }
  std::string Name() const;

  /// A copy of the pixels, read back from the graphics card if need be; empty for none.
  Bitmap Pixels() const;
  /// Replaces the picture for every holder.
  void SetPixels(Bitmap pixels) const;
  /// Another texture with the same picture, which `Free` on this one leaves alone. It is cheap: pixels are shared
  /// until one of the two gets new ones.
  Texture Copy() const;

  /// Its pixels leave memory once it is on the graphics card, as an opaque picture's do. Read back after that, the
  /// colour of its fainter pixels is a little off. For pictures that are only drawn.
  void OnlyDraw() const;

  /// From now on this reads as none to every holder, widgets included.
  void Free() const;

  /// Whether another reference holds this texture too.
  bool IsShared() const;

  /// For the renderer; null for none.
  const std::shared_ptr<Picture>& GetPicture() const;

 private:
  struct Shared;

  std::shared_ptr<Shared> shared;
};

}  // namespace devava
