#pragma once

#include <optional>
#include <string>

#include "engine/core/singleton.h"

namespace devava {

/// Where the home screen opens after a scene change.
struct FromJumpSceneData {
  // Home panels
  static constexpr char GalleryPanel[] = "GalleryPanel";
  static constexpr char CateoriesPanel[] = "CateoriesPanel";
  static constexpr char MyPuzzlesPanel[] = "MyPuzzlesPanel";
  static constexpr char DailyPanel[] = "DailyPanel";
  static constexpr char ActivityPanel[] = "ActivityPanel";
  static constexpr char AutoPopupPanel[] = "AutoPopupPanel";
  static constexpr char BannerPanel[] = "BannerPanel";
  // Pages
  static constexpr char InCategories[] = "Categories";
  static constexpr char InProgres[] = "InProgres";
  static constexpr char Completed[] = "Completed";
  // For `doAimation`
  static constexpr char NoAnimation[] = "NoAnimation";
  static constexpr char CanAnimation[] = "CanAnimation";
  // For `FromPageScene`
  static constexpr char WinGame[] = "WinGame";
  static constexpr char PlayGame[] = "PlayGame";

  std::string ToString() const {
    return "wentToHomeScene:" + wentToHomeScene + "   wentToHomePageScene:" + wentToHomePageScene;
  }

  /// The home panel.
  std::string wentToHomeScene;
  /// The page in it: a tab of the player's puzzles, a category's id, or a festival's name.
  std::string wentToHomePageScene;
  /// On a festival page, the id of its open category.
  std::string wentToHomePageScene_Three;
  /// Where the player comes from: a home panel, a game or a win.
  std::string FromPageScene;
  /// Whether a reopened difficulty dialog slides in.
  std::string doAimation;
  /// The list's scroll position when the player left.
  std::optional<float> willShowvalue;
  /// Reopen the difficulty dialog of the last picture. The home screen clears it.
  bool ShowDifficultySelection = false;
};

/// Where the back button of a single category's page leads.
struct BackUtils : Singleton<BackUtils> {
  static constexpr const char* FromCateory = FromJumpSceneData::CateoriesPanel;
  static constexpr const char* FromBanner = FromJumpSceneData::GalleryPanel;

  /// One of the two, or empty.
  std::string Cateory_One_Back;
};

}  // namespace devava
