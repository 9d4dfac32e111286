/*
 * Lists the files below the text folder once, when Texts is made, and reads each when its text is
 * first asked for. A file added later is not found, and HasText answers from the list without
 * reading.
 */
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"

namespace devava::resources {
namespace {

namespace fs = std::filesystem;

/// The files of assets/text, by resource path.
class Texts : public Singleton<Texts> {
 public:
  struct Entry {
    fs::path file;
    std::optional<std::string> bytes;
  };

  Texts() {
    const fs::path folder = Folders::Assets() / "text";
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
      // "menu/help.txt" is listed as "menu/help", so files that differ only in extension share one
      // entry.
      if (entry.is_regular_file()) entries[entry.path().lexically_relative(folder).replace_extension()] = {entry};
    }
  }

  Entry* Find(std::string_view path) {
    const auto found = entries.find(path);
    return found == entries.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace

std::optional<std::string> LoadText(std::string_view path) {
  Texts::Entry* entry = Texts::Instance().Find(path);
  // A failed read leaves the bytes unset, so the next request tries again.
  if (entry && !entry->bytes) entry->bytes = files::Read(entry->file);
  if (entry && entry->bytes) return std::string(strings::WithoutByteOrderMark(*entry->bytes));
  logging::Fault(fmt::format("There is no text resource \"{}\"", path));
  return std::nullopt;
}

bool HasText(std::string_view path) { return Texts::Instance().Find(path); }

}  // namespace devava::resources
