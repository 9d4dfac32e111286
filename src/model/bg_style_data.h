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
  /// Loads the row's textures; one that is missing stays none.
  explicit BGStyleData(const BGModel& row);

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
