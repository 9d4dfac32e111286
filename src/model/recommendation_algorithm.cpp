/*
 * Chooses which picture to offer next by trying sources from the most specific to the most general
 * and stopping at the first hit. Each source walks its list, in stored or shuffled order, and
 * returns the first picture that passes its filters, which ask the GameConfiguration singleton
 * about progress, price and membership. The daily picks also compare calendar dates. The list for
 * the top of the home feed uses some of the same filters but gathers several entries.
 */
#include "model/recommendation_algorithm.h"

#include <algorithm>
#include <tuple>

#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

using Names = RecommendationAlgorithm::Names;

GameConfiguration& Model() { return GameConfiguration::Instance(); }

bool IsAmong(const Names& names, const std::string& name) { return std::ranges::find(names, name) != names.end(); }

bool IsPlayed(const std::string& sid) { return Model().GetOneISBuilding(sid) || Model().GetOneIsFinish(sid); }

/// A reward, or a picture of the calendar or of a festival.
bool IsSpecial(const std::string& sid) {
  return Model().GetOneIsReward(sid) || Model().GetOneIsDaily(sid) || Model().GetOneIsActivity_AllActivity(sid);
}

bool CanShowThumbnail(const PuzzleInfo& picture) {
  return httpdata::IsNetwork() || picture.HaveImage_ByDataBase(PuzzleImageType::Thumbnail);
}

/// What both category picks ask of a picture.
bool IsOrdinaryOffer(const PuzzleInfo& picture, const Names& excluded) {
  const std::string& sid = picture.PuzzleSid;
  return !IsAmong(excluded, sid) && !IsPlayed(sid) && !Model().GetOneHomePuzzleInfo(sid) && Model().GetOneIsFree(sid) &&
         !IsSpecial(sid) && CanShowThumbnail(picture);
}

// Tuples compare the year first, then month and day, so (2022, 1, 5) comes after (2021, 12, 31).
std::tuple<int, int, int> DailyDateOf(const std::string& sid) {
  const DailyDate date = Model().GetDailyDateByPuzzleInfo(sid);
  return {date.year, date.month, date.day};
}

// Shuffling works on two levels, months and then the days of one month. The first month with a
// fitting day wins, so a day in a month with few candidates is likelier to be picked than one in a
// full month.
PuzzleInfoPtr PickDaily(const PuzzleInfo& won, const Names& excluded, bool atRandom) {
  CategorysList months = Model().GetDailyCategorys();
  if (atRandom) Random::Shuffle(months);
  for (const CategorysPtr& month : months) {
    // A copy, because the month is reached through a pointer and shuffling its own list would
    // reorder the calendar.
    std::vector<OneCategory> days = month->oneCategorys;
    if (atRandom) Random::Shuffle(days);
    for (const OneCategory& day : days) {
      const std::string& sid = day.PuzzleSid;
      if (sid == won.PuzzleSid || IsAmong(excluded, sid) || IsPlayed(sid)) continue;
      // After a win of 10 March, 9 March passes and 11 March is skipped.
      if (!RecommendationAlgorithm::IsPastDay(sid, won.PuzzleSid)) continue;
      if (auto picture = Model().GetOnePuzzleInfo(sid); picture && CanShowThumbnail(*picture)) return picture;
    }
  }
  return nullptr;
}

PuzzleInfoPtr PickFestival(const PuzzleInfoPtr& won, const Names& excluded) {
  const Activity_DataManger& festivals = Activity_DataManger::Instance();
  const FestivalData* open = festivals.Festival(festivals.GetNowActivity());
  // With no festival open this is null, and GetOne goes on to its general sources.
  return open ? open->GetOneReCommand(won, excluded) : nullptr;
}

/// The last of the picture's categories that is not the home feed's own.
CategorysPtr CategoryOf(const PuzzleInfo& picture) {
  const CategorysList& all = Model().categories;
  // Searching from the back makes the last match win. The order keys are the category ids as text,
  // so id 12 is looked up as "12".
  const auto found = std::find_if(all.rbegin(), all.rend(), [&](const CategorysPtr& category) {
    return category->categoryName != "Home" &&
           picture.InCateoriesOrder.contains(std::to_string(category->categoryNetid));
  });
  return found == all.rend() ? nullptr : *found;
}

}  // namespace

PuzzleInfoPtr RecommendationAlgorithm::GetOne(GameReferrer referrer, const PuzzleInfoList& everyPicture,
                                              const PuzzleInfoPtr& won, bool sameCategory, const Names& excluded) {
  PuzzleInfoPtr pick;
  // Without a won picture the first three steps are skipped, which leaves the whole list and the
  // games in progress. A festival or daily search that finds nothing falls through in the same
  // way.
  if (won && referrer == GameReferrer::ACTIVITY) pick = PickFestival(won, excluded);
  if (won && referrer == GameReferrer::EVERYDAY) pick = GetOne_EveryDay_ByOrder(*won, excluded);
  if (!pick && won && sameCategory) pick = GetOne_Normal_SameCateories(*won, excluded);
  if (!pick) pick = GetOne_Normal_AllCateories(everyPicture, excluded);
  if (!pick) pick = GetOne_Normal_Building(excluded);
  if (!pick) {
    DeBug_My::LogError("ReadyToWinImage NoRecommend {}  _isSameCategorys:{}", won ? won->PuzzleSid : "", sameCategory);
  }
  return pick;
}

PuzzleInfoPtr RecommendationAlgorithm::GetOne_EveryDay_ByOrder(const PuzzleInfo& won, const Names& excluded) {
  return PickDaily(won, excluded, false);
}

PuzzleInfoPtr RecommendationAlgorithm::GetOne_EveryDay_ByRandom(const PuzzleInfo& won, const Names& excluded) {
  return PickDaily(won, excluded, true);
}

PuzzleInfoPtr RecommendationAlgorithm::GetOne_Normal_SameCateories(const PuzzleInfo& won, const Names& excluded) {
  const CategorysPtr category = CategoryOf(won);
  if (!category) return nullptr;
  std::vector<OneCategory> entries = category->oneCategorys;
  Random::Shuffle(entries);
  for (const OneCategory& entry : entries) {
    // An entry whose picture the model does not know gives null and is passed over.
    const PuzzleInfoPtr picture = Model().GetOnePuzzleInfo(entry.PuzzleSid);
    if (picture && IsOrdinaryOffer(*picture, excluded)) return picture;
  }
  return nullptr;
}

PuzzleInfoPtr RecommendationAlgorithm::GetOne_Normal_AllCateories(PuzzleInfoList everyPicture, const Names& excluded) {
  // The list came by value, so the caller's order stays as it was. Its entries must not be null,
  // since they are dereferenced unchecked.
  Random::Shuffle(everyPicture);
  for (const PuzzleInfoPtr& picture : everyPicture) {
    // These two kinds are ruled out here because IsOrdinaryOffer does not test for them.
    if (Model().GetOneIsMysterious(picture->PuzzleSid) || Model().GetOneIsSelection(picture->PuzzleSid)) continue;
    if (IsOrdinaryOffer(*picture, excluded)) return picture;
  }
  return nullptr;
}

PuzzleInfoPtr RecommendationAlgorithm::GetOne_Normal_Building(const Names& excluded) {
  std::vector<BuildingPuzzleInfoPtr> games = Model().buildingPuzzleInfo;
  Random::Shuffle(games);
  for (const BuildingPuzzleInfoPtr& game : games) {
    // IsOrdinaryOffer cannot serve here: it turns down pictures in progress, which are just what
    // this last resort offers.
    if (IsAmong(excluded, game->puzzleName)) continue;
    if (auto picture = Model().GetOnePuzzleInfo(game->puzzleName)) return picture;
  }
  return nullptr;
}

bool RecommendationAlgorithm::IsPastDay(const std::string& name, const std::string& reference) {
  return DailyDateOf(name) <= DailyDateOf(reference);
}

bool RecommendationAlgorithm::IsPastDay(const std::string& name) {
  const DateTime now = Clock::Now();
  // Today itself passes, as the comparison includes equality.
  return DailyDateOf(name) <= std::tuple(now.Year(), now.Month(), now.Day());
}

HomePuzzleInfoList RecommendationAlgorithm::GetIsCanPushedList_HomeOrder(
    int writeCount, const HomePuzzleInfoList& canPush, const std::vector<PushHomeOrder>& alreadyPush) {
  HomePuzzleInfoList taken;
  for (const HomePuzzleInfoPtr& entry : canPush) {
    // The size is compared as a signed number, so a writeCount of 0 or below gives an empty list.
    if (std::ssize(taken) >= writeCount) break;
    const std::string& sid = entry->puzzleName;
    // A rejected entry uses up no place: with writeCount 2 and A, B, C of which A is played, B and
    // C are taken in that order.
    if (!Model().GetOnePuzzleInfo(sid) || IsPlayed(sid) || Model().GetOneIsSelection(sid) || IsSpecial(sid)) continue;
    if (!GameConfiguration::IsPushedOut_HomeOrder(sid, alreadyPush)) taken.push_back(entry);
  }
  return taken;
}

}  // namespace devava
