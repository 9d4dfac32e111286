#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace devava {

struct BGModel;

/// A picture of a style, by its resource path, decoded when it is first read: of the styles only one is drawn at a
/// time, and most are never drawn in a run. An empty or missing path reads as none.
class StyleTexture {
 public:
  StyleTexture() = default;
  explicit StyleTexture(std::string path) : path(std::move(path)) {}

  const Texture& Get() const;
  operator const Texture&() const { return Get(); }
  const Texture* operator->() const { return &Get(); }
  explicit operator bool() const { return static_cast<bool>(Get()); }
  /// Whether it has been read, and so decoded, since it was given its path.
  bool IsLoaded() const { return loaded; }

 private:
  std::string path;
  mutable Texture texture;
  mutable bool loaded = false;
};

/// One background style of the board, as the design table gives it. What the player has unlocked since is in the
/// style's stored row.
struct BGStyleData {
  BGStyleData() = default;
  /// The style of a row of the design table, with the paths of its textures.
  explicit BGStyleData(const BGModel& row);

  void SetStyleID(int styleID, std::string needAD, std::string needCollect, std::string alreadyUnLock);
  /// Gives each texture its resource path; it loads when first read, and one that is missing reads as none.
  void GetTexture_Local(const std::string& bg, const std::string& grid, const std::string& downlist,
                        const std::string& setting, const std::string& tapToRoutate, const std::string& previewBG);

  int StyleID = 0;
  /// "0" or "1".
  std::string NeedAD;
  /// "0", or the name of the chips that unlock the style.
  std::string NeedCollect;
  /// "0" or "1".
  std::string AlreadyUnLock;

  StyleTexture SettingTexture;
  StyleTexture BGTexture;
  StyleTexture GridTexture;
  StyleTexture DownListTexture;
  StyleTexture TapToRoutateTexture;
  StyleTexture PreviewBGTexture;

  // None until the style is first applied.
  Sprite GridSprite;
  Sprite DownListSprite;
  Sprite PreviewBGSprite;
};

using BGStyleDataPtr = std::shared_ptr<BGStyleData>;
using BGStyleDataList = std::vector<BGStyleDataPtr>;

}  // namespace devava
