#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace devava {

/// What the finished board hands over to the win scene. It owns both textures.
struct WinSceneData {
  /// The whole screen as the player left it.
  Texture AllScreenImage_Win;
  /// The board alone; may be none.
  Texture Photo_Win;
  /// The anchored position of the board's grid panel.
  Vec2 PhotoPos;

  void Clear() {
    AllScreenImage_Win.Free();
    Photo_Win.Free();
    PhotoPos = {};
  }

  /// Frees the texture of that field's name.
  void Clear(std::string_view name) const {
    if (name == "AllScreenImage_Win") AllScreenImage_Win.Free();
    if (name == "Photo_Win") Photo_Win.Free();
  }
};

}  // namespace devava
