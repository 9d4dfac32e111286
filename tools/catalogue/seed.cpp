/*
 * Produces the rows that a reply cache is seeded with, and moves a catalogue from one server's ids
 * to another's. WriteSeed asks a host built on the manifest for each reply and turns the answers
 * into rows for the seed database. WithTestIds works on the manifest alone, so a seed under test
 * ids needs that conversion before WriteSeed runs.
 */
#include "tools/catalogue/seed.h"

#include <algorithm>
#include <set>

#include "catalogue/client/server_ids.h"
#include "engine/core/md5.h"
#include "platform/catalogue/catalogue_host.h"
#include "store/devava_database.h"
#include "store/seed_database.h"

namespace devava {
namespace {

using platform::CatalogueHost;
using platform::CatalogueManifest;

// Pointers to members let TestId read the same entry from both id tables. DailyGid is not listed
// here; WithTestIds sets the daily group directly.
constexpr int ServerIds::*kFixedIds[] = {
    &ServerIds::HomeGid,
    &ServerIds::HomeMain_Tagid,
    &ServerIds::CateoirGid,
    &ServerIds::WheelRewardTagID,
    &ServerIds::MysteriousTagID,
    &ServerIds::SelectionGid,
    &ServerIds::BannerGID,
    &ServerIds::BannerTagID,
    &ServerIds::Activity_WanShengJie_2021_GID,
    &ServerIds::Activity_ShengDanJie_2021_GID,
    &ServerIds::Activity_QingRenJie_2022_GID,
    &ServerIds::Activity_ChunJiJieRi_2022_GID,
    &ServerIds::ActivityRewardGid,
};

/// 0 for what the test server lacks. An id that the game does not single out stays as it is.
int TestId(int productionId) {
  for (const auto id : kFixedIds) {
    if (kProductionIds.*id == productionId) return kTestIds.*id;
  }
  return productionId;
}

// The sum is taken over the reply as the host gave it, while Value holds the text after
// InSQLReSetString.
CacheNetJson StoredReply(int id, const std::string& reply) {
  return {.Netid = std::to_string(id),
          .Value = DevavaDatabase::InSQLReSetString(reply),
          .Version = "-1",
          .IsUpdate = "True",
          .MD5 = Md5(reply)};
}

}  // namespace

void WriteSeed(const CatalogueManifest& manifest, const std::filesystem::path& file) {
  const CatalogueHost host(manifest, {}, std::string(CatalogueHost::kPackagedOrigin));
  std::vector<CacheNetJson> groups;
  std::vector<CacheNetJson> tags;
  std::set<int> storedTags;
  for (const auto& group : manifest.groups) {
    groups.push_back(StoredReply(group.id, host.GroupReply(group.id, DateTime()).value()));
    for (int tag : group.tags) {
      // Groups may share a tag. The insertion succeeds only the first time, so a tag gets one row
      // however many groups name it.
      if (storedTags.insert(tag).second) tags.push_back(StoredReply(tag, host.TagReply(tag).value()));
    }
  }
  std::filesystem::create_directories(file.parent_path());
  WriteSeedDatabase(file, groups, tags);
}

CatalogueManifest WithTestIds(CatalogueManifest manifest) {
  const auto renumber = [](std::vector<int>& ids) { std::ranges::transform(ids, ids.begin(), TestId); };
  // Both removals must come before the renumbering, since TestId expects production ids. A banner
  // with target 0 points nowhere and is kept; only a real target that maps to 0 drops its banner.
  std::erase_if(manifest.groups, [](const auto& group) { return !TestId(group.id); });
  std::erase_if(manifest.banners, [](const auto& banner) { return banner.target && !TestId(banner.target); });

  for (auto& group : manifest.groups) {
    group.id = TestId(group.id);
    renumber(group.tags);
  }
  for (auto& tag : manifest.tags) tag.id = TestId(tag.id);
  for (auto& item : manifest.items) renumber(item.tags);
  for (auto& banner : manifest.banners) banner.target = TestId(banner.target);
  manifest.bannerTag = kTestIds.BannerTagID;
  manifest.dailyGroup = kTestIds.DailyGid;
  return manifest;
}

}  // namespace devava
