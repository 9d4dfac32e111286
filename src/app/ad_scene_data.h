#pragma once

#include <string_view>

/// The scene names that screens give the ad facade.
namespace devava::ADSceneData {

/// The play scenes, when they show the banner.
inline constexpr std::string_view Scene_ADGame = "Game";
inline constexpr std::string_view Scene_ADTip = "Tip";
inline constexpr std::string_view Scene_ADPreview = "Preview";

}  // namespace devava::ADSceneData
