#pragma once

#include <string>

namespace devava {

/// What the home screen can show. The first four are the bottom bar's tabs; the last two open over the current one.
enum class HomeTabId { Gallery = 0, Cateories = 1, MyPuzzles = 2, Daily = 3, Activity = 400, Selection = -1 };

/// How the daily tab, the festival page and the start dialog arrive.
enum class HomeEntrance { Slide, AtOnce, Unchanged };

/// A request to show a tab: `ShowHomePanel({.ShowChoosePanel = HomeTabId::Daily, .SendEvent = true})`.
struct ShowRightHomeData {
  HomeTabId ShowChoosePanel = HomeTabId::Gallery;
  /// Of the player's puzzles: 0 in progress, 1 completed.
  int ShowPage = 0;
  HomeEntrance DoAnimation = HomeEntrance::Slide;
  /// A category's id or name, or a festival page's name.
  std::string WhichCateor_Two = {};
  /// The id of a category on a festival page.
  std::string WhichCateor_Three = {};
  /// The page that asked.
  std::string FromScene = {};
  bool FromUser = false;
  /// Report the tab's page view afterwards.
  bool SendEvent = false;
};

}  // namespace devava
