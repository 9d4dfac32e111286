#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Bytes travel as `std::string` throughout the engine.
namespace devava::files {

/// Nothing when the file is absent or cannot be read. Anything in its place that is not a regular file, such as a
/// FIFO, is never opened to be read: that is logged, in one line.
std::optional<std::string> Read(const std::filesystem::path& file);
/// The same, silent; `whyNot` says why there is nothing: empty when nothing is there, else the reason, as "it is not
/// a regular file" or the system's own words for a permission or an I/O error.
std::optional<std::string> Read(const std::filesystem::path& file, std::string& whyNot);

/// Writes a temporary file of its own name beside `file`, puts it on the disk, renames it and puts the folder on the
/// disk, making the folder first: two writers of one file do not meet, and a power cut leaves the old file or the new
/// one, whole. A file that holds these bytes already is left as it is. On failure it logs why, answers false and leaves
/// the old file as it was.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// Removes, in the folder and below it, the temporary files of `Write` that a process killed while it wrote left
/// behind. Call it while this process holds the folder, before it writes there.
void RemoveLeftovers(const std::filesystem::path& folder);

/// How a file that cannot be read is kept aside, beside it: "preferences.json" as "preferences.json.unreadable",
/// "ImageCache.db" as "ImageCache.unreadable-20260301-093000.db". A name that is taken gets a number, as
/// "ImageCache.unreadable-20260301-093000-2.db".
struct Aside {
  /// The end of the name that stays last, so that the copy still opens as what it is: ".db".
  std::string_view extension;
  /// Whether the name tells when (by the game's clock), so that copies of several starts stay apart.
  bool dated = true;
  /// The files named by this one's name and an ending, which go with it: SQLite's journal.
  std::vector<std::string_view> companions;
  /// Whether copies of this file kept aside before, with their companions, go once the new one is there.
  bool onlyLast = false;
};

/// Moves the file (or whatever stands in its place) aside whole, and answers where it now is. Nothing when it cannot
/// be moved, and `whyNot` says why; a companion that cannot be moved is logged.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, const Aside& how, std::string& whyNot);
/// Keeps bytes that have no file of their own, such as a stored text that cannot be read, as `SetAside` would keep
/// `file`, written as `Write` writes. Nothing when they cannot be written, and `whyNot` says why.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string_view bytes,
                                               const Aside& how, std::string& whyNot);

/// Whether an existing file could be opened to be changed. Only trying tells: permissions say nothing of a read-only
/// disk, or to the superuser. It changes nothing.
bool CanChange(const std::filesystem::path& file);

/// Never throws.
bool Exists(const std::filesystem::path& path);

}  // namespace devava::files
