/*
 * Tests a catalogue manifest against the numbers and tags that the game relies on, and collects a
 * sentence for each rule that fails. The constructor indexes the items by tag; the checks then
 * read that index and the manifest's groups, and report through one helper that records a failure
 * and carries on, so a single run shows all the broken rules. The festival check also gathers the
 * tags whose items are earned, which the item check needs afterwards. The last check asks a real
 * catalogue host for its replies and inspects their JSON.
 */
#include "tools/catalogue/catalogue_rules.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "catalogue/client/server_ids.h"
#include "engine/core/json.h"
#include "platform/catalogue/catalogue_host.h"

namespace devava {
namespace {

using platform::CatalogueHost;
using platform::CatalogueManifest;
using Item = CatalogueManifest::Item;

constexpr const ServerIds& kIds = kProductionIds;
constexpr std::string_view kTutorialItem = "0024";
constexpr std::string_view kHomeName = "Home";
constexpr int kFeedLength = 60;
// With the length above, a feed of 50 to 70 items passes.
constexpr int kFeedLengthLeeway = 10;
/// How far from the top of the feed the mystery picture may stand.
constexpr int kMysteryPlace = 10;
constexpr int kOrdinaryCategories = 4;
constexpr int kOrdinaryCategorySize = 12;
/// The cards after a win offer these, four at a time, and should rarely repeat.
constexpr int kFreeBeyondTheFeed = 20;
constexpr int kWheelRewards = 12;
constexpr int kFestivalStages = 5;
constexpr int kItemsAStage = 4;
/// At most one festival item in this many is priced.
constexpr int kMostPricedShare = 4;
// Pointers to members, looked up in kIds, each with the number of items its tag must hold. The
// order counts: the reward group must list its tags in the same one.
constexpr std::pair<const int ServerIds::*, int> kFestivalRewards[] = {
    {&ServerIds::ActivityReward_ShengDanJie_2021_TagID, 2},
    {&ServerIds::ActivityReward_QingRenJie_2022_TagID, 3},
    {&ServerIds::ActivityReward_ChunJiJieRi_2022_TagID, 3},
};
constexpr int kFewestSquares = 90;
constexpr int kSmallestBoard = 9;
// Square numbers, from 3 by 3 to 20 by 20 pieces.
constexpr int kBoards[] = {9, 16, 36, 64, 100, 144, 256, 400};
constexpr std::string_view kPictureKeys[] = {"promotion_image", "promotion_image_url", "preview_image_urls"};

// Serves for one use. It keeps a reference to the manifest and pointers to its items, so the
// manifest must outlive it and stay unchanged meanwhile.
class Rules {
 public:
  explicit Rules(const CatalogueManifest& manifest) : manifest(manifest) {
    // Items go in by manifest order, which makes Items(tag) the order in which the feed's first
    // places are counted. An item with several tags stands under each of them.
    for (const auto& item : manifest.items) {
      for (int tag : item.tags) itemsOf[tag].push_back(&item);
    }
  }

  // CheckFestivalsAndRewards must run before CheckItems, which reads the earned tags it fills in.
  // The list is moved out at the end, so a second call would not start from a known state.
  std::vector<std::string> Broken() {
    CheckGroups();
    CheckHome();
    CheckCategories();
    CheckSelection();
    CheckFestivalsAndRewards();
    CheckItems();
    CheckReplies();
    return std::move(broken);
  }

 private:
  // Records a broken rule and returns, so the caller goes on either way. The arguments are
  // evaluated even when the rule holds, and so must be valid in both cases.
  template <class... Args>
  void Require(bool holds, fmt::format_string<Args...> rule, Args&&... args) {
    if (!holds) broken.push_back(fmt::format(rule, std::forward<Args>(args)...));
  }

  // Looking up an unknown tag adds an empty list, which is why this is not const. References
  // handed out earlier stay valid, as a std::map doesn't move its entries.
  const std::vector<const Item*>& Items(int tag) { return itemsOf[tag]; }
  bool Holds(int tag, const Item& item) const { return std::ranges::count(item.tags, tag) > 0; }
  static bool IsFree(const Item* item) { return item->price == 0; }
  // A group that is not in the manifest reads as one without tags. The empty list is static
  // because a reference to it is returned.
  const std::vector<int>& TagsOf(int group) const {
    static const std::vector<int> none;
    const auto* found = manifest.FindGroup(group);
    return found ? found->tags : none;
  }
  bool Lists(int group, int tag) const { return std::ranges::count(TagsOf(group), tag) > 0; }

  void CheckGroups() {
    // A tag belongs to the first group that lists it, and a reply of a later one would empty it.
    std::map<int, int> owner;
    for (const auto& group : manifest.groups) {
      // The selection shares its tag with the categories, as CheckSelection demands, so here it
      // would count as a second owner.
      if (group.id == kIds.SelectionGid) continue;
      for (int tag : group.tags) {
        // emplace leaves the first owner in place, so the message can name both groups. A tag
        // listed twice in one group fails too, with that group named twice.
        const auto [first, isNew] = owner.emplace(tag, group.id);
        Require(isNew, "tag {} is in group {} and in group {}", tag, first->second, group.id);
      }
    }
    for (const auto& tag : manifest.tags) {
      Require(owner.contains(tag.id) || Lists(kIds.SelectionGid, tag.id), "no group lists tag {}", tag.id);
    }
    Require(!manifest.FindGroup(kIds.DailyGid) && manifest.dailyGroup == kIds.DailyGid,
            "group {} is made from the calendar, and not listed", kIds.DailyGid);
  }

  void CheckHome() {
    // Compares whole lists, so a missing group and a second tag both break the rule.
    Require(TagsOf(kIds.HomeGid) == std::vector{kIds.HomeMain_Tagid}, "group {} holds the one tag {}", kIds.HomeGid,
            kIds.HomeMain_Tagid);
    const auto* home = manifest.FindTag(kIds.HomeMain_Tagid);
    Require(home && home->name == kHomeName, "tag {} is named \"{}\"", kIds.HomeMain_Tagid, kHomeName);

    const auto& feed = Items(kIds.HomeMain_Tagid);
    const auto free = std::ranges::count_if(feed, IsFree);
    Require(std::abs(std::ssize(feed) - kFeedLength) <= kFeedLengthLeeway, "the feed has {} items, not about {}",
            feed.size(), kFeedLength);
    // Both bounds are strict: of 60 items, 31 to 59 must be free.
    Require(free * 2 > std::ssize(feed) && free < std::ssize(feed), "most of the feed is free, but not all of it");
    // A feed shorter than this is simply taken whole.
    const auto top = feed | std::views::take(kMysteryPlace);
    Require(std::ranges::any_of(top, [&](const Item* item) { return Holds(kIds.MysteriousTagID, *item); }),
            "one of the first {} items of the feed is a mystery", kMysteryPlace);

    const auto* tutorial = manifest.FindItem(kTutorialItem);
    Require(tutorial && tutorial->price == 0 && Holds(kIds.HomeMain_Tagid, *tutorial),
            "item {} is a free item of the feed", kTutorialItem);
  }

  void CheckCategories() {
    const int categories = kIds.CateoirGid;
    Require(Lists(categories, kIds.MysteriousTagID) && Lists(categories, kIds.WheelRewardTagID),
            "group {} lists the mystery tag {} and the wheel's tag {}", categories, kIds.MysteriousTagID,
            kIds.WheelRewardTagID);
    // The test for emptiness is needed because all_of holds for an empty list.
    Require(!Items(kIds.MysteriousTagID).empty() && std::ranges::all_of(Items(kIds.MysteriousTagID), IsFree),
            "the mystery tag {} holds free items only", kIds.MysteriousTagID);
    Require(std::ssize(Items(kIds.WheelRewardTagID)) == kWheelRewards &&
                std::ranges::all_of(Items(kIds.WheelRewardTagID), IsFree),
            "the wheel's tag {} holds {} free items", kIds.WheelRewardTagID, kWheelRewards);

    int large = 0;
    // A set of names, so an item in two categories counts once.
    std::set<std::string> beyondTheFeed;
    for (int tag : TagsOf(categories)) {
      // What remains are the ordinary categories; the mystery, the wheel and the selection have
      // rules of their own.
      if (tag == kIds.MysteriousTagID || tag == kIds.WheelRewardTagID || Lists(kIds.SelectionGid, tag)) continue;
      large += std::ssize(Items(tag)) >= kOrdinaryCategorySize;
      for (const Item* item : Items(tag)) {
        // An item also counts as elsewhere when the selection or the mystery tag holds it, even if
        // it is not in the feed.
        const bool elsewhere = Holds(kIds.HomeMain_Tagid, *item) || std::ranges::any_of(item->tags, [&](int other) {
                                 return Lists(kIds.SelectionGid, other) || other == kIds.MysteriousTagID;
                               });
        if (IsFree(item) && !elsewhere) beyondTheFeed.insert(item->name);
      }
    }
    Require(large >= kOrdinaryCategories, "group {} has {} ordinary tags of {} items or more, not {}", categories,
            large, kOrdinaryCategorySize, kOrdinaryCategories);
    Require(std::ssize(beyondTheFeed) >= kFreeBeyondTheFeed,
            "the ordinary tags hold {} free items that are not in the feed, not {}", beyondTheFeed.size(),
            kFreeBeyondTheFeed);
  }

  void CheckSelection() {
    const auto& selection = TagsOf(kIds.SelectionGid);
    // The size is tested first, so front() is never called on an empty list.
    Require(selection.size() == 1 && Lists(kIds.CateoirGid, selection.front()),
            "group {} holds one tag, which group {} lists too", kIds.SelectionGid, kIds.CateoirGid);
    // The first group that lists a tag is the one whose category the browser shows.
    const auto place = [&](int id) { return std::ranges::find(manifest.groups, id, &CatalogueManifest::Group::id); };
    // Compares positions in the manifest. A missing category group is found at the end and so
    // fails; a missing selection passes here, but has already failed the rule above.
    Require(place(kIds.CateoirGid) < place(kIds.SelectionGid), "group {} comes after group {}", kIds.SelectionGid,
            kIds.CateoirGid);
  }

  void CheckFestivalsAndRewards() {
    for (int festival : kIds.ActivityGids) {
      const auto& stages = TagsOf(festival);
      Require(std::ssize(stages) == kFestivalStages, "festival {} has {} stages", festival, kFestivalStages);
      long priced = 0;
      for (int stage : stages) {
        Require(std::ssize(Items(stage)) == kItemsAStage, "stage {} of festival {} holds {} items", stage, festival,
                kItemsAStage);
        priced += std::ranges::count_if(Items(stage), std::not_fn(IsFree));
        // Noted for CheckItems, which allows an earned item no second tag.
        earnedTags.insert(stage);
      }
      // A priced one is what the cards after a festival win can offer for coins; the festival stays a fair game.
      const long most = kFestivalStages * kItemsAStage / kMostPricedShare;
      // The upper bound is 5 stages of 4 items divided by 4, so 1 to 5 of a festival's 20 items
      // may have a price.
      Require(priced >= 1 && priced <= most, "festival {} prices from 1 to {} of its items", festival, most);
    }
    std::vector<int> rewardTags;
    for (const auto& [tag, count] : kFestivalRewards) {
      rewardTags.push_back(kIds.*tag);
      earnedTags.insert(kIds.*tag);
      Require(std::ssize(Items(kIds.*tag)) == count && std::ranges::all_of(Items(kIds.*tag), IsFree),
              "reward tag {} holds {} free items", kIds.*tag, count);
    }
    // Vectors are equal only in the same order, so the group must list its tags as
    // kFestivalRewards does.
    Require(TagsOf(kIds.ActivityRewardGid) == rewardTags, "group {} holds the reward tags", kIds.ActivityRewardGid);
    earnedTags.insert(kIds.WheelRewardTagID);
  }

  void CheckItems() {
    int smallest = 0;
    // Starts with the daily pictures and takes in those of the items; a picture used several times
    // counts once.
    std::set<std::string> squares(manifest.dailyPictures.begin(), manifest.dailyPictures.end());
    for (const auto& item : manifest.items) {
      const bool earned = std::ranges::any_of(item.tags, [&](int tag) { return earnedTags.contains(tag); });
      // A second tag would offer the item outside the place where it is earned. An item without
      // tags passes here, and fails the next rule.
      Require(!earned || item.tags.size() == 1, "item {} is earned, and so in no other tag", item.name);
      Require(!item.tags.empty(), "item {} is in a tag", item.name);
      Require(std::ranges::count(kBoards, item.fewestPieces) > 0, "item {} offers no board of {} pieces", item.name,
              item.fewestPieces);
      smallest += item.fewestPieces == kSmallestBoard;
      squares.insert(item.picture);
    }
    // Strictly more than half: of 100 items, at least 51.
    Require(smallest * 2 > std::ssize(manifest.items), "most items offer the board of {} pieces", kSmallestBoard);
    Require(std::ssize(squares) >= kFewestSquares, "{} pictures are in use, not {}", squares.size(), kFewestSquares);
  }

  /// What the host answers, which the seed stores.
  void CheckReplies() {
    // Built on the packaged origin, so the absolute addresses required below come from the same
    // code that makes the replies.
    const CatalogueHost host(manifest, {}, std::string(CatalogueHost::kPackagedOrigin));
    for (const auto& group : manifest.groups) {
      CheckReply(fmt::format("group {}", group.id), host.GroupReply(group.id, {}));
      for (int tag : group.tags) CheckReply(fmt::format("tag {}", tag), host.TagReply(tag));
    }
  }

  void CheckReply(const std::string& what, const std::optional<std::string>& reply) {
    Require(reply.has_value(), "the host has no reply for {}", what);
    // Require has only recorded the missing reply, so the function must leave before the optional
    // is read.
    if (!reply) return;
    const Json parsed = Json::parse(*reply);
    Require(!HasNull(parsed), "the reply for {} holds a null", what);
    for (const Json& item : json::Member(parsed, "themes")) {
      for (std::string_view key : kPictureKeys) {
        // A missing key reads as an empty string, which fails the test for a scheme below.
        const std::string url = item.value(key, "");
        Require(url.starts_with("https://") || url.starts_with("http://"), "an item of {} lacks an absolute \"{}\"",
                what, key);
      }
      Require(json::Member(item, "tags").is_array(), "an item of {} lacks its tags", what);
    }
  }

  // Searches arrays and objects to any depth; for an object the values are visited, not the keys.
  // Strings, numbers and booleans end the search.
  static bool HasNull(const Json& value) {
    if (value.is_null()) return true;
    return value.is_structured() && std::ranges::any_of(value, HasNull);
  }

  const CatalogueManifest& manifest;
  // Points into the manifest's own list of items, and copies none of them.
  std::map<int, std::vector<const Item*>> itemsOf;
  // The stages of the festivals, the reward tags and the wheel's tag. Empty until
  // CheckFestivalsAndRewards has run.
  std::set<int> earnedTags;
  std::vector<std::string> broken;
};

}  // namespace

std::vector<std::string> BrokenRules(const CatalogueManifest& manifest) { return Rules(manifest).Broken(); }

}  // namespace devava
