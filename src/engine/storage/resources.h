#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

/// Packaged resources, by case-sensitive path without extension. They are cached. A missing one is none, and is logged
/// as a fault. Layouts are loaded by `Instantiate`, and sounds by `AudioSource`.
namespace devava::resources {

/// A picture of assets/art, as a texture of its own. One that was freed is loaded anew.
Texture LoadTexture(std::string_view path);
/// A picture of assets/art, in an atlas unless it is large.
Sprite LoadSprite(std::string_view path);
bool HasPicture(std::string_view path);
/// Forgets the pictures that nothing but the cache holds, so that their memory goes; they load anew when asked for.
void UnloadUnused();

/// A copy of a material of assets/materials.
Material LoadMaterial(std::string_view path);

/// A file of assets/text, whatever its extension, without a byte-order mark.
std::optional<std::string> LoadText(std::string_view path);
bool HasText(std::string_view path);

}  // namespace devava::resources
