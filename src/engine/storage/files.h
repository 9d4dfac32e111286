#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Bytes travel as `std::string` throughout the engine.
namespace devava::files {

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes a temporary file of its own name beside `file`, puts it on the disk, renames it and puts the folder on the
/// disk, making the folder first: two writers of one file do not meet, and a power cut leaves the old file or the new
/// one, whole. A file that holds these bytes already is left as it is. On failure it logs why, answers false and leaves
/// the old file as it was.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// Whether an existing file could be opened to be changed. Only trying tells: permissions say nothing of a read-only
/// disk, or to the superuser. It changes nothing.
bool CanChange(const std::filesystem::path& file);

/// Never throws.
bool Exists(const std::filesystem::path& path);

}  // namespace devava::files
