/*
 * Builds the feed from the server's list and the stored pushes. ReSortHomePuzzleInfo takes the
 * variant of the player's test group, stores a push if today has none yet, then joins the pushes,
 * newest first, with the unpushed entries of the list's head. Both ways of choosing a push filter
 * through Unpushed and end in StorePush. The pushes are read back after that, so what is stored,
 * not what was picked, decides the feed and is the state that one day hands to the next.
 */
#include "home/feed/home_order_algorithm.h"

#include <algorithm>
#include <unordered_set>

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "app/game_times.h"
#include "catalogue/client/httpdata.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "model/game_configuration.h"
#include "model/recommendation_algorithm.h"
#include "store/devava_database.h"

namespace devava::HomeOrderAlgorithm {
namespace {

using Pushes = std::vector<PushHomeOrder>;

constexpr size_t kPushSize = 10;
// Larger than any list, so that First returns the list whole. ReSortHomePuzzleInfo also compares
// with it to choose the kind of push.
constexpr size_t kWhole = std::numeric_limits<size_t>::max();

struct Variant {
  std::string_view group;
  /// How much of the server's list follows the pushes, and the most that the feed shows.
  size_t head;
  size_t longest;
  std::string_view logName;
};

constexpr Variant kHeadVariants[] = {
    {"B", 200, kWhole, "ReSortHomePuzzleInfo_AddEveryDay_150"},
    {"C", 100, 100, "ReSortHomePuzzleInfo_AddEveryDay_250"},
};
constexpr Variant kWholeList{"", kWhole, kWhole, "ReSortHomePuzzleInfo_JustMainHome_New"};

const Variant& VariantOf(std::string_view group) {
  // A group that is not in the table gets the whole list.
  const auto found = std::ranges::find(kHeadVariants, group, &Variant::group);
  return found == std::end(kHeadVariants) ? kWholeList : *found;
}

int DaysSinceInstallation() {
  return GameTimes::GetDayDifference(PlayerConfiguration::Instance().InstallDay.Get(), Clock::Now());
}

HomePuzzleInfoList First(const HomePuzzleInfoList& list, size_t count) {
  return {list.begin(), list.begin() + std::min(count, list.size())};
}

Pushes ReadPushes() { return GameConfiguration::Instance().ReadHomeOrderPushes(); }

/// Stores the first ten of `list` as one push; a shorter list is stored whole.
void StorePush(const HomePuzzleInfoList& list) {
  const HomePuzzleInfoList taken = First(list, kPushSize);
  // Nothing is written for an empty list, so the day stays without a push and the next call tries
  // again.
  if (taken.empty()) return;
  if (list.size() < kPushSize) DeBug_My::Log("i>= PushOutHomePuzzleInfos.Count:{0}>={1}", taken.size(), list.size());
  DevavaDatabase::Instance().WriteHomeOrderTable_AlreadyPush(taken);
}

/// The newest of today's pushes; null for none.
const PushHomeOrder* TodaysPush(const Pushes& pushes) {
  // The search runs from the back because the pushes are held oldest first. The result points into
  // `pushes` and is lost when that list is replaced.
  const auto found = std::find_if(pushes.rbegin(), pushes.rend(),
                                  [](const PushHomeOrder& push) { return GameTimes::IsToday(push.PushDay); });
  return found == pushes.rend() ? nullptr : &*found;
}

HomePuzzleInfoList Unpushed(HomePuzzleInfoList list, const Pushes& pushes) {
  // Holds views of the names, not copies, so `pushes` must outlive it. Null entries of `list` are
  // dropped below, so they never reach a push.
  std::unordered_set<std::string_view> pushed;
  for (const PushHomeOrder& push : pushes) {
    for (const HomePuzzleInfoPtr& entry : push.Homelist) pushed.insert(entry->puzzleName);
  }
  std::erase_if(list, [&](const HomePuzzleInfoPtr& entry) { return !entry || pushed.contains(entry->puzzleName); });
  return list;
}

void ReportOnce(Preference<int>& sent, void (*report)(int), std::string_view logName) {
  // A value other than 0 means that the event was sent before; later calls only log.
  if (sent.Get() != 0) return DeBug_My::Log("{}:{}", logName, sent.Get());
  report(DaysSinceInstallation());
  sent.Set(1);
}

void SendResortHomePuzzleEvent() {
  ReportOnce(PlayerConfiguration::Instance().SendOverReFreshHomeOrder, Analytic::HomeRefreshStop,
             "SendResortHomePuzzleEvent");
}

void SendResortLoopHomePuzzleEvent() {
  ReportOnce(PlayerConfiguration::Instance().SendOverLoopHomeOrder, Analytic::HomeRefreshLoopStop,
             "SendResortLoopHomePuzzleEvent");
}

/// Pushes from beyond the head; once that is used up, from the head too, its end first.
void PushFromTail(const Variant& variant, const HomePuzzleInfoList& home, const Pushes& pushes) {
  const HomePuzzleInfoList head = First(home, variant.head);
  // Starts at the head's real size, which may be less than the variant's. For "B" a list of 230
  // leaves 30 entries here, and a list of 150 leaves none.
  HomePuzzleInfoList canPush = Unpushed({home.begin() + head.size(), home.end()}, pushes);
  HomePuzzleInfoList pick = RecommendationAlgorithm::GetIsCanPushedList_HomeOrder(kPushSize, canPush, pushes);
  if (pick.size() == kPushSize) return StorePush(pick);

  SendResortHomePuzzleEvent();
  canPush.insert(canPush.end(), head.rbegin(), head.rend());
  // Filtered again because entries of the head may have been pushed on earlier days, once the tail
  // ran short.
  canPush = Unpushed(std::move(canPush), pushes);
  pick = RecommendationAlgorithm::GetIsCanPushedList_HomeOrder(kPushSize, canPush, pushes);
  StorePush({pick.rbegin(), pick.rend()});
  if (pick.size() < kPushSize) return SendResortLoopHomePuzzleEvent();
  DeBug_My::Log("{}: PushOutHomePuzzleInfos:{} willadd.Count：{}", variant.group, canPush.size(), pick.size());
}

/// Pushes the end of the list, whatever it is, the last first.
void PushFromEnd(const HomePuzzleInfoList& home, const Pushes& pushes) {
  // With 25 unpushed entries and an unchanged list, the first push takes the 25th to the 16th, the
  // next the 15th to the 6th. The third stores the last five and sends the event, as no more than
  // ten were left.
  HomePuzzleInfoList rest = Unpushed(home, pushes);
  std::reverse(rest.begin(), rest.end());
  StorePush(rest);
  if (rest.size() <= kPushSize) SendResortLoopHomePuzzleEvent();
}

}  // namespace

HomePuzzleInfoList ReSortHomePuzzleInfo() {
  GameConfiguration& game = GameConfiguration::Instance();
  const Variant& variant = VariantOf(PlayerConfiguration::Instance().GetRefreshHomeData_1_2_7.Get());
  const int homeTag = httpdata::Instance().HomeMain_Tagid;
  const auto found = game.homePuzzleInfos.find(homeTag);
  if (found == game.homePuzzleInfos.end()) {
    DeBug_My::LogError("{} no home list   HomeMain_Tagid:{}", variant.logName, homeTag);
    return {};
  }
  const HomePuzzleInfoList& home = found->second;
  // On the day of installation the feed is the plain head, and no push is read or stored.
  if (DaysSinceInstallation() == 0) return First(home, variant.head);

  Pushes pushes = ReadPushes();
  if (!TodaysPush(pushes)) {
    if (variant.head == kWhole) {
      PushFromEnd(home, pushes);
    } else {
      PushFromTail(variant, home, pushes);
    }
    // Replaces the list that TodaysPush points into, so the pointer used below is taken only after
    // this.
    pushes = ReadPushes();
  }
  const PushHomeOrder* today = TodaysPush(pushes);
  // Still null if there was nothing left to push; today's pushes are then empty.
  game.PushOutHomePuzzleInfos_Today = today ? today->Homelist : HomePuzzleInfoList();

  HomePuzzleInfoList feed;
  for (auto push = pushes.rbegin(); push != pushes.rend(); ++push) {
    feed.insert(feed.end(), push->Homelist.begin(), push->Homelist.end());
  }
  // Pushed entries are left out here, as they already stand above. After three full pushes from
  // beyond the head, "B" shows 30 + 200 entries; "C" has 30 + 100 and is cut to 100, losing the
  // last 30 of its head.
  std::ranges::copy(Unpushed(First(home, variant.head), pushes), std::back_inserter(feed));
  return First(feed, variant.longest);
}

HomePuzzleInfoList AddHomeShowData() {
  const DateTime now = Clock::Now();
  HomePuzzleInfoList feed;
  for (const PuzzleInfoPtr& picture : GameConfiguration::Instance().everyPuzzleInfo) {
    // Both ends of the window count: a picture shown from the 3rd to the 5th is kept on each of
    // those three days.
    if (GameTimes::GetDayDifference(picture->ShowDay_Min, now) < 0) continue;
    if (GameTimes::GetDayDifference(now, picture->ShowDay_Max) < 0) continue;
    feed.push_back(std::make_shared<HomePuzzleInfo>(
        HomePuzzleInfo{picture->PuzzleSid, {{httpdata::Instance().HomeMain_Tagid, -1}}}));
  }
  return feed;
}

}  // namespace devava::HomeOrderAlgorithm
