#pragma once

#include <string>
#include <vector>

#include "app/game_kinds.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/core/singleton.h"
#include "store/home_puzzle_info.h"
#include "store/push_home_order.h"

namespace devava {

/// Picks the pictures that are offered after a win, and keeps the picks for the win screen. Every pick is null when
/// nothing fits, and none is ever one of `excluded`. Offline, only a game in progress is picked without its thumbnail.
class RecommendationAlgorithm : public Singleton<RecommendationAlgorithm> {
 public:
  using Names = std::vector<std::string>;

  /// The first that gives a picture: the festival's or the calendar's next one, by referrer; with `sameCategory`, one
  /// of the won picture's category; one of `everyPicture`; a game in progress.
  static PuzzleInfoPtr GetOne(GameReferrer referrer, const PuzzleInfoList& everyPicture, const PuzzleInfoPtr& won,
                              bool sameCategory, const Names& excluded);

  void SetPuzzleInfo(PuzzleInfoList pictures) { mPuzzleInfos = std::move(pictures); }
  const PuzzleInfoList& GetRecommendList() const { return mPuzzleInfos; }

  /// An unplayed daily picture that is not later than the won one: the calendar's first; any.
  static PuzzleInfoPtr GetOne_EveryDay_ByOrder(const PuzzleInfo& won, const Names& excluded);
  static PuzzleInfoPtr GetOne_EveryDay_ByRandom(const PuzzleInfo& won, const Names& excluded);
  /// A random free, unplayed, ordinary picture that is not on the home feed.
  static PuzzleInfoPtr GetOne_Normal_SameCateories(const PuzzleInfo& won, const Names& excluded);
  static PuzzleInfoPtr GetOne_Normal_AllCateories(PuzzleInfoList everyPicture, const Names& excluded);
  static PuzzleInfoPtr GetOne_Normal_Building(const Names& excluded);

  /// Whether the picture's daily date is not after that of `reference`; not after today.
  static bool IsPastDay(const std::string& name, const std::string& reference);
  static bool IsPastDay(const std::string& name);

  /// The first `writeCount` of `canPush` that may go to the top of the feed: known, unplayed, ordinary, never pushed.
  static HomePuzzleInfoList GetIsCanPushedList_HomeOrder(int writeCount, const HomePuzzleInfoList& canPush,
                                                         const std::vector<PushHomeOrder>& alreadyPush);

 private:
  PuzzleInfoList mPuzzleInfos;
};

}  // namespace devava
