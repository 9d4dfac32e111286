/*
 * Gives the recommender a short list of pictures and has their thumbnails fetched. GetNetData
 * makes the picks once before its requests, so that a list is there early, and again after them,
 * when there may be more to choose from. A pause follows each request, which spreads the loading
 * over the game.
 */
#include "board/next_puzzles.h"

#include "catalogue/client/httpdata.h"
#include "model/game_configuration.h"
#include "model/recommendation_algorithm.h"

namespace devava {
namespace {

constexpr int kFurtherPicks = 3;
constexpr float kRequestSpacing = 0.5f;

}  // namespace

void ReadyToWinImage(const PuzzleInfoPtr& current, GameReferrer referrer) {
  if (!current) return;
  GameConfiguration& game = GameConfiguration::Instance();
  RecommendationAlgorithm& recommender = RecommendationAlgorithm::Instance();
  // The former list is emptied first and replaced below even if no pick was found, so it cannot
  // outlast this call.
  recommender.SetPuzzleInfo({});
  game.GetBuildingPuzzleInfo();
  game.GetFinishPuzzleInfo();

  PuzzleInfoList picks;
  std::vector<std::string> picked;
  // Drops a null pick, so the list may end up shorter, and notes the sid of each kept one for the
  // picks that follow.
  const auto keep = [&](const PuzzleInfoPtr& pick) {
    if (!pick) return;
    picks.push_back(pick);
    picked.push_back(pick->PuzzleSid);
  };
  keep(RecommendationAlgorithm::GetOne(referrer, game.everyPuzzleInfo, current, true, {current->PuzzleSid}));
  for (int i = 0; i < kFurtherPicks; ++i) {
    keep(RecommendationAlgorithm::GetOne(GameReferrer::NORMAL, game.everyPuzzleInfo, current, false, picked));
  }
  recommender.SetPuzzleInfo(picks);
  for (const PuzzleInfoPtr& pick : picks) {
    pick->GetImageUntilGet("DevavaPuzzleControl ReadyToWinImage", PuzzleImageType::Thumbnail, true);
  }
}

Routine GetNetData(PuzzleInfoPtr current, GameReferrer referrer) {
  ReadyToWinImage(current, referrer);
  const int group = httpdata::Instance().CateoirGid;
  // The routine holds its own copy of the tags, so the loop walks the same ones across its pauses.
  const std::vector<int> tags = GameConfiguration::Instance().GetTagsIdByGroup(group);
  for (const int tag : tags) {
    httpdata::Instance().GetImageData("GameGet", tag, group);
    co_await Seconds(kRequestSpacing);
  }
  ReadyToWinImage(current, referrer);
}

}  // namespace devava
