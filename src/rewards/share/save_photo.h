#pragma once

#include <string_view>

#include "engine/render/texture.h"

// Exported pictures: the files "<name>.jpg" of the folder "DevavaPuzzle" among the player's pictures.
namespace devava {

namespace SavePhoto {

inline constexpr int kSide = 1024;

/// Writes the picture at `kSide` square; with `scan` the system's gallery must take it in too. A failure is logged.
bool SavePhoto_1024(const Texture& picture, bool scan, std::string_view name);

}  // namespace SavePhoto

namespace Shareimage {

void SharePhoto(std::string_view name);

}  // namespace Shareimage
}  // namespace devava
