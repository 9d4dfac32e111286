/*
 * Turns a texture into a square JPEG in the player's picture folder, announces it to the system's
 * gallery when asked, and hands such a file on for sharing. Both sides build the path from the
 * bare name, so a share needs the very name the picture was saved under.
 */
#include "rewards/share/save_photo.h"

#include "app/debug_my.h"
#include "engine/render/image_codec.h"
#include "engine/storage/folders.h"
#include "pictures/other_tool.h"
#include "platform/picture_folder.h"

namespace devava {
namespace {

std::filesystem::path FileOf(std::string_view name) {
  return Folders::Pictures() / "DevavaPuzzle" / fmt::format("{}.jpg", name);
}

bool Scan(const std::filesystem::path& file) {
  DeBug_My::Log("Start ScanFile fileName:{}", file.string());
  const bool scanned = platform::PictureFolder::ScanFile(file);
  DeBug_My::Log("ScanFile isSuccessed:{}", scanned);
  return scanned;
}

}  // namespace

bool SavePhoto::SavePhoto_1024(const Texture& picture, bool scan, std::string_view name) {
  if (!picture) {
    DeBug_My::LogError("NoTexture");
    return false;
  }
  try {
    const std::filesystem::path file = FileOf(name);
    platform::PictureFolder::Write(file, EncodeJpeg(OtherTool::ResizeTexture2D(picture, kSide, kSide).Pixels()));
    // Without `scan` a written file is enough for success; with it, a failed scan gives false
    // although the file has been written.
    return !scan || Scan(file);
  } catch (const ImageError& error) {
    DeBug_My::LogError("EncodeToJPG {}", error.what());
  } catch (const std::runtime_error& error) {
    DeBug_My::LogError("nowrite {}", error.what());
  }
  return false;
}

void Shareimage::SharePhoto(std::string_view name) {
  DeBug_My::Log("Shareimage:{}", FileOf(name).string());
  platform::PictureFolder::Share(FileOf(name));
}

}  // namespace devava
