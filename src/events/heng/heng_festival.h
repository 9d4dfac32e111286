#pragma once

#include <string_view>
#include <vector>

#include "catalogue/client/server_ids.h"
#include "config/player_configuration.h"
#include "model/activity_data_manger.h"

namespace devava {

/// What sets one festival's carousel page apart from the others: its ids, names, art, bar and chests.
struct HengFestival {
  /// A chest of the progress bar.
  struct Chest {
    /// Its point on the bar, which is also the number of finished groups that makes it available.
    int point;
    /// The position of its picture in the reward category.
    int reward;
    /// Its number in the chest events.
    int number;
  };

  Activity_type festival;
  const FestivalData& (*data)();
  int ServerIds::*groupId;
  int ServerIds::*rewardTagId;
  /// The finished-group count whose unlock animation has been played.
  PlayerConfiguration::Number PlayerConfiguration::*animatedCount;

  /// The card template; empty where the carousel brings its own.
  std::string_view cardTemplate;
  std::string_view gridPath;
  std::string_view noNetPath;
  /// The page's label in request labels and the source of its reward rows.
  std::string_view thisName;
  std::string_view refetchLabel;
  /// Waits of 0.25 × 2^n seconds between refetches instead of 2^n.
  bool quickRefetch;
  /// Only a reply that brings groups ends the refetch; otherwise any reply does, and only a download re-reads them.
  bool refetchUntilGroups;
  bool hasCollect;
  /// Play and play-previous; without it, a group not yet reached makes Play non-interactive.
  bool playPrevious;
  /// The group hint is a group's server id, which opens that group; otherwise any hint opens the first unfinished one.
  bool hintIsGroupId;
  /// Reports its group's page view through the grid rather than itself.
  bool gridReportsListView;
  /// Reports the chest events on page views and when the grid closes; else each time a chest is drawn.
  bool pageReportsChests;
  /// Logs a finished-group count that has fallen below the one last animated.
  bool logsShrunkCount;

  // The bar.
  std::string_view startSprite;
  std::string_view aheadSprite;
  std::string_view reachedSprite;
  std::string_view closedSprite;
  std::string_view openSprite;
  std::vector<int> milestones;
  std::vector<Chest> chests;
  /// The fill ends that far short of the last point.
  float fillInset;
  /// An available chest shows its glow.
  bool glow;
  /// Chest 5 gives the chip collection's theme to players outside the chip test.
  bool themeGift;
  std::string_view chestLabel;
  std::string_view chestRetryLabel;
  std::string_view rewardSource;
  std::string_view overlayTemplate;
  /// The overlay's chest picture; empty keeps the template's.
  std::string_view overlayChest;
  std::string_view prefetchGidLabel;
  std::string_view prefetchTagLabel;
  std::string_view prefetchPictureLabel;

  static const HengFestival& Spring();
  static const HengFestival& Valentine();
  static const HengFestival& Christmas();
};

}  // namespace devava
