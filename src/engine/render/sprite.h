#pragma once

#include <string>

#include "engine/render/texture.h"

namespace devava {

/// A rectangle of a texture. It is none when its texture is.
struct Sprite {
  Texture texture;
  Rect uv{{0, 0}, {1, 1}};
  /// Its natural size in layout units.
  Vec2 size;
  /// Its resource path, or its texture's name.
  std::string name;

  /// The whole texture.
  static Sprite Of(const Texture& texture) { return {texture, {{0, 0}, {1, 1}}, texture.Size(), texture.Name()}; }

  explicit operator bool() const { return static_cast<bool>(texture); }
  bool operator==(const Sprite& other) const { return texture == other.texture && uv == other.uv; }
};

}  // namespace devava
