/*
 * Answers where the game's files lie, from folders set by the caller or from fallbacks worked out
 * at each call. Pictures falls back on Data, so it throws too while neither folder is set.
 */
#include "engine/storage/folders.h"

namespace devava {

namespace fs = std::filesystem;

fs::path Folders::Assets() {
  // Two steps up from the program: "/opt/game/bin/game" gives "/opt/game/assets". It is worked out
  // once and kept.
  static const fs::path kAssets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return kAssets;
}

fs::path Folders::Packaged() { return Instance().packaged.empty() ? Assets() / "packaged" : Instance().packaged; }

const fs::path& Folders::Data() {
  if (Instance().data.empty()) throw std::logic_error("no data folder has been set");
  return Instance().data;
}

fs::path Folders::Pictures() { return Instance().pictures.empty() ? Data() / "DCIM" : Instance().pictures; }

void Folders::SetPackaged(fs::path folder) { Instance().packaged = std::move(folder); }
void Folders::SetData(fs::path folder) { Instance().data = std::move(folder); }
void Folders::SetPictures(fs::path folder) { Instance().pictures = std::move(folder); }

}  // namespace devava
