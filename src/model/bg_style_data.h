#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace devava {

struct BGModel;

/// One background style of the board, as the design table gives it. What the player has unlocked since is in the
/// style's stored row.
struct BGStyleData {
  BGStyleData() = default;
  /// The style of a row of the design table, with its textures loaded.
  explicit BGStyleData(const BGModel& row);

  void SetStyleID(int styleID, std::string needAD, std::string needCollect, std::string alreadyUnLock);
  /// Loads each texture from its resource path; one that is missing stays none.
  void GetTexture_Local(const std::string& bg, const std::string& grid, const std::string& downlist,
                        const std::string& setting, const std::string& tapToRoutate, const std::string& previewBG);

  int StyleID = 0;
  /// "0" or "1".
  std::string NeedAD;
  /// "0", or the name of the chips that unlock the style.
  std::string NeedCollect;
  /// "0" or "1".
  std::string AlreadyUnLock;

  Texture SettingTexture;
  Texture BGTexture;
  Texture GridTexture;
  Texture DownListTexture;
  Texture TapToRoutateTexture;
  Texture PreviewBGTexture;

  // None until the style is first applied.
  Sprite GridSprite;
  Sprite DownListSprite;
  Sprite PreviewBGSprite;
};

using BGStyleDataPtr = std::shared_ptr<BGStyleData>;
using BGStyleDataList = std::vector<BGStyleDataPtr>;

}  // namespace devava
