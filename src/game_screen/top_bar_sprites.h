#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/storage/resources.h"

/// The pictures of the top bar. The icons are white, to be tinted.
namespace devava::top_bar {

struct SpritePair {
  Sprite When(bool isOn) const { return resources::LoadSprite(isOn ? on : off); }

  std::string_view off;
  std::string_view on;
};

inline constexpr SpritePair kPreview{"UITexture/Game/Game/One/Preview", "UITexture/Game/Game/One/Previewing"};
inline constexpr SpritePair kEdge{"UITexture/Game/Game/One/Edge", "UITexture/Game/Game/One/NoEdge"};
inline constexpr SpritePair kTip{"UITexture/Game/Game/One/Tip", "UITexture/Game/Game/One/Tiping"};
inline constexpr SpritePair kSettings{"UITexture/Game/Game/One/Setting", "UITexture/Game/Game/One/Settinging"};
/// On when the tool has run out.
inline constexpr SpritePair kBadge{"UITexture/Game/Game/All/TipCount", "UITexture/Game/Game/All/NeedAD"};

}  // namespace devava::top_bar
