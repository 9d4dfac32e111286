#pragma once

#include <filesystem>
#include <string_view>

/// The public picture folder, and the system services that come with it.
namespace devava::platform::PictureFolder {

/// Writes a file, making its folder. Throws `std::runtime_error` on failure, as without the storage permission.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Announces a new file to the system's gallery, and answers whether it was taken in.
bool ScanFile(const std::filesystem::path& file);
/// A desktop has no share sheet: the picture opens in the player's viewer.
void Share(const std::filesystem::path& file);

}  // namespace devava::platform::PictureFolder
