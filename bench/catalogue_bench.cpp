/*
 * Times the routine that rebuilds the picture catalogue from cached server replies. A made-up
 * manifest goes through the catalogue host, whose replies are stored in the cache under a
 * temporary data folder. Each iteration then starts a new `Application` on that same folder and
 * runs frames until the routine ends. The cache is filled under an application of its own that is
 * gone before the first measured one begins, so the folder is what links the two halves.
 */
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "catalogue/client/server_ids.h"
#include "engine/application.h"
#include "engine/storage/folders.h"
#include "model/add_cache_to_game_config.h"
#include "model/game_configuration.h"
#include "platform/catalogue/catalogue_host.h"
#include "store/cache_data.h"
#include "store/devava_database.h"
#include "tests/support/temp_folder.h"

namespace devava {
namespace {

using platform::CatalogueManifest;

constexpr int kItems = 5000;
constexpr int kCategories = 25;
constexpr int kFirstCategory = 500;

/// Every item is in one category, and the first `feedLength` are in the home feed too.
CatalogueManifest LargeManifest(int feedLength) {
  // The category group starts without tags and must stay the last of the groups, because the loop
  // below fills it through `groups.back()`.
  CatalogueManifest manifest{
      .tags = {{kProductionIds.HomeMain_Tagid, "Home", "cover"}},
      .groups = {{kProductionIds.HomeGid, {kProductionIds.HomeMain_Tagid}}, {kProductionIds.CateoirGid}}};
  for (int tag = kFirstCategory; tag < kFirstCategory + kCategories; ++tag) {
    manifest.tags.push_back({tag, fmt::format("Category {}", tag), "cover"});
    manifest.groups.back().tags.push_back(tag);
  }
  for (int i = 0; i < kItems; ++i) {
    // Spreads the items evenly, 200 to a category: item 27 gets tag 500 + 27 % 25 = 502.
    manifest.items.push_back({.name = fmt::format("{:05}", i),
                              .picture = fmt::format("picture-{}", i),
                              .tags = {kFirstCategory + i % kCategories}});
    // With a feed length of 1,000, items 0 to 999 carry two tags and the rest one; with `kItems`
    // each item carries two.
    if (i < feedLength) manifest.items.back().tags.push_back(kProductionIds.HomeMain_Tagid);
  }
  return manifest;
}

void CacheReplies(const CatalogueManifest& manifest) {
  const platform::CatalogueHost host(manifest, {}, std::string(platform::CatalogueHost::kPackagedOrigin));
  DevavaDatabase::Instance().Prepare();
  auto& cache = CacheData::Instance();
  for (const auto& group : manifest.groups) cache.UpdateGroupInfo(group.id, *host.GroupReply(group.id, {}), "-1");
  for (const auto& tag : manifest.tags) cache.UpdateCategoryInfo(tag.id, *host.TagReply(tag.id), "-1");
}

/// The start-up rebuild of a catalogue of 5,000 items. No frame of it should take over 50 ms.
void RebuildCatalogueAtStart(benchmark::State& state) {
  // Declared before the applications, so that the folder outlasts each of them.
  const TempFolder folder;
  {
    const Application application;
    Folders::SetData(folder.Path());
    CacheReplies(LargeManifest(state.range(0)));
  }

  using Milliseconds = std::chrono::duration<double, std::milli>;
  // Kept across all iterations, so the counter gives the worst frame of the whole run and not an
  // average.
  Milliseconds longestFrame{};
  for (auto _ : state) {
    Application application;
    Folders::SetData(folder.Path());
    int frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (const auto rebuild = RunRoutine(Owner::Forever(), AddCacheToGameConfig()); rebuild.IsRunning(); ++frames) {
      application.RunFrame(1.0 / 60);
      const auto end = std::chrono::steady_clock::now();
      // The exchange makes the end of one frame the start of the next, which leaves no gap between
      // spans. The first span also holds the call that starts the routine.
      longestFrame = std::max<Milliseconds>(longestFrame, end - std::exchange(start, end));
    }
    state.counters["frames"] = frames;
    // A rebuild that lost pictures would look fast, so the count is checked before the time is
    // believed.
    if (GameConfiguration::Instance().everyPuzzleInfo.size() != kItems) state.SkipWithError("pictures are missing");
  }
  state.counters["longest_frame_ms"] = longestFrame.count();
}
BENCHMARK(RebuildCatalogueAtStart)->ArgName("feed")->Arg(1000)->Arg(kItems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace devava
