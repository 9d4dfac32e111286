#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

/// Recognises and decodes picture files.
namespace devava::TextureUtility {

enum class ImageType { Null, Png, Jpg, Gif, Bmp, WebP };

struct ImageInfo {
  ImageType type = ImageType::Null;
  /// As the header declares it; (0, 0) when it declares none.
  Vec2 size;
};

ImageType GetImageType(std::string_view bytes);
ImageInfo FileInfo(std::string_view bytes);
/// Also gives the file's bytes; none for a file that cannot be read.
ImageInfo FileInfo(const std::filesystem::path& file, std::string& bytes);

/// Whether `DeCodeTexture` takes this type: PNG, JPEG and WebP.
bool IsDecodable(ImageType type);
/// None for another type, and for a damaged file.
Texture DeCodeTexture(std::string_view bytes);
Texture LoadWebp(std::string_view bytes);

}  // namespace devava::TextureUtility
