/*
 * Carries the cached replies into the game model in stages: raw records first, then the home feed,
 * the categories and the pictures, and last the re-sort of the feed. Later stages read what
 * earlier ones left in the client, the converter or the model, so the order must stay.
 */
#include "model/add_cache_to_game_config.h"

#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/convert/http_data_tool.h"
#include "model/game_configuration.h"

namespace devava {

Routine AddCacheToGameConfig() {
  auto& converter = HttpDataTool::Instance();
  auto& model = GameConfiguration::Instance();
  auto& groups = httpdata::Instance().mGroupData;
  auto& tags = httpdata::Instance().mCategoryInfoList;
  auto& items = httpdata::Instance().mImageItems;

  co_await converter.GetAllInformationByCache(groups, tags, items);
  co_await NextFrame();
  model.ReplaceHomePuzzleInfos(converter.TransformNetToLocal_HomePuzzleInfo(groups, tags));
  DeBug_My::Log("AddCache ToGameConfig TransformNetToLocal_HomePuzzleInfo");
  co_await NextFrame();
  co_await converter.Refresh_TransformNetToLocal_Categorys(tags);
  // The refresh hands back no list here: its result is read from the converter, and only once the
  // await has ended.
  model.ReplaceCategoriesInfos(converter.Cache_TransformNetToLocal_CategorysInfo);
  co_await NextFrame();
  co_await converter.Refresh_TransformNetToLocal_EveryPuzzleInfo(groups, tags, items);
  model.ReplaceEveryPuzzleInfos(converter.CacheTransformNetToLocal_EveryPuzzleInfo);
  co_await NextFrame();
  model.ReSortHomePuzzleInfo();
  co_await NextFrame();
}

}  // namespace devava
