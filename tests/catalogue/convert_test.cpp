/*
 * Feeds handwritten JSON replies to the converter and checks the records and model data that come
 * out. Group and Tag fill the fixture's records, and Pictures then turns these into puzzle infos,
 * so a test that needs all three calls them in that order. The conversions are routines, which
 * Finish steps to their end. Banners take another way: they arrive as items but land in the game
 * configuration.
 */
#include "catalogue/client/httpdata.h"
#include "catalogue/convert/http_data_tool.h"
#include "catalogue/records/banner_kinds.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "model/game_configuration.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::Pair;
using testing::SizeIs;

/// An item with every required key, and those of `more`.
Json Item(const std::string& name, const Json& more = Json::object()) {
  Json item = {
      {"package_name", name},     {"id", 1}, {"type", "100"}, {"promotion_image", "s"}, {"promotion_image_url", "m"},
      {"preview_image_urls", "l"}};
  // Keys in `more` replace the defaults, so a test can also spoil a required key, for instance by
  // setting it to null.
  item.update(more);
  return item;
}

class ReplyConversion : public EngineTest {
 protected:
  // The model that takes the banners stands before the first reply, as in the game.
  ReplyConversion() { GameConfiguration::Instance(); }

  static HttpDataTool& Converter() { return HttpDataTool::Instance(); }

  /// Answers the number of frames that the routine took after the one that started it.
  int Finish(Routine routine) {
    const auto handle = RunRoutine(Owner::Forever(), std::move(routine));
    int frames = 0;
    for (; handle.IsRunning(); ++frames) Step();
    return frames;
  }

  void Group(int id, const std::vector<std::pair<int, std::string>>& listed) {
    Json list = Json::array();
    for (const auto& [tag, name] : listed) list.push_back({{"id", tag}, {"name", name}, {"image_url", "u"}});
    Finish(Converter().ParsingGroupInfo(Json{{"tags", list}}.dump(), id, groups, tags));
  }

  void Tag(int id, const std::vector<Json>& listed) {
    Finish(Converter().GetNetItemBytags(Json{{"themes", listed}}.dump(), id, items, tags));
  }

  // Returns the converter's own cache by reference, so a list kept from one call changes with the
  // next refresh.
  const PuzzleInfoList& Pictures() {
    Finish(Converter().Refresh_TransformNetToLocal_EveryPuzzleInfo(groups, tags, items));
    return Converter().CacheTransformNetToLocal_EveryPuzzleInfo;
  }

  GroupRecords groups;
  TagRecords tags;
  ItemRecords items;
};

TEST_F(ReplyConversion, NumbersAreCutTowardZeroAndUnusableOnesAreZero) {
  struct Case {
    Json value;
    int price;
    int adPrice;
  };
  // BasePrice and LowDiff lose their fraction, so 12.9 gives 12 and "-1.5" gives -1, while ADPrice
  // becomes 0 for both. "3000000000" is above 2147483647, the largest 32-bit int, and gives 0
  // instead of wrapping round.
  const Case cases[] = {{"12", 12, 12}, {12.9, 12, 0}, {"-1.5", -1, 0},      {"abc", 0, 0},
                        {"NaN", 0, 0},  {"inf", 0, 0}, {"3000000000", 0, 0}, {1e300, 0, 0}};
  for (const auto& [value, price, adPrice] : cases) {
    Tag(5, {Item("a", {{"paid", value}, {"featured", value}, {"rating_score", value}})});
    const PuzzleInfo& puzzle = *Pictures().at(0);
    EXPECT_EQ(std::tuple(puzzle.BasePrice, puzzle.ADPrice, puzzle.LowDiff), std::tuple(price, adPrice, price)) << value;
  }
}

TEST_F(ReplyConversion, ALaterReplyAppendsNamesKeepsPricesAndMovesEveryPosition) {
  Group(236, {{242, "Home"}});
  Group(238, {{7, "Cats"}});
  // The tags come as a number, as text and as an id that no group lists; the last leaves no trace
  // in the orders checked below.
  const Json listedIn = {{"tags", {242, "7", 99}}};
  Tag(242, {Item("a", {{"paid", 30}}), Item("b", listedIn)});
  Tag(242, {Item("c"), Item("a")});
  Tag(7, {Item("x"), Item("y"), Item("b", listedIn)});

  EXPECT_THAT(tags.at(242).thems, Optional(ElementsAre("a", "b", "c")));
  const auto& pictures = Pictures();
  // The second reply names "a" without a price, and a missing key leaves the earlier 30 in place.
  EXPECT_EQ(pictures[0]->BasePrice, 30);
  EXPECT_EQ(pictures[0]->HomeOrder, -1);
  // The reply for tag 7 has "b" at index 2, and that one position is written for every tag the
  // item names, home included. The home list below takes its order from the tag's own names
  // instead, where "b" is at index 1.
  EXPECT_EQ(pictures[1]->HomeOrder, 2);
  EXPECT_THAT(pictures[1]->InCateoriesOrder, ElementsAre(Pair("7", 2)));
  EXPECT_THAT(Converter().TransformNetToLocal_HomePuzzleInfo(groups, tags).at(242)[1]->puzzleOrder,
              ElementsAre(Pair(242, 1)));
}

TEST_F(ReplyConversion, AFaultyEntryEndsItsReplyAndKeepsWhatCameBefore) {
  Finish(Converter().ParsingGroupInfo(R"({"tags": [{"id": "5", "name": "A", "image_url": ""}, {"id": "x"}]})", 1,
                                      groups, tags));
  // The null in "b" ends the reply there, so "c" is lost too although nothing is wrong with it.
  // The broken replies that follow must not remove "a" either.
  Tag(5, {Item("a"), Item("b", {{"promotion_image", nullptr}}), Item("c")});
  for (const char* reply : {"", "<html>", "[]", R"({"tags": [1], "themes": [1]})"}) {
    Finish(Converter().ParsingGroupInfo(reply, 1, groups, tags));
    Finish(Converter().GetNetItemBytags(reply, 5, items, tags));
  }
  EXPECT_THAT(groups.at(1).category, ElementsAre(5));
  EXPECT_THAT(tags.at(5).thems, Optional(ElementsAre("a")));
  EXPECT_THAT(items, SizeIs(1));
}

TEST_F(ReplyConversion, OfARepeatedIdTheFirstCountsAndOfARepeatedNameTheLast) {
  // Id 2 keeps its first name, Dogs. Cats stands for ids 1 and 3, so it becomes one category,
  // which stays in first place but carries id 3.
  Group(238, {{1, "Cats"}, {2, "Dogs"}, {2, "Wolves"}, {3, "Cats"}});
  EXPECT_THAT(Converter().TagIDGroup.at(238), ElementsAre(1, 2, 3));
  Finish(Converter().Refresh_TransformNetToLocal_Categorys(tags));
  const auto& categories = Converter().Cache_TransformNetToLocal_CategorysInfo;
  ASSERT_THAT(categories, SizeIs(2));
  EXPECT_EQ(categories[0]->categoryNetid, 3);
  EXPECT_EQ(categories[1]->categoryName, "Dogs");
}

TEST_F(ReplyConversion, TransformsSpreadOverFramesAndIgnoreWhatArrivesMeanwhile) {
  // 201 items and 11 tags are just what the transforms finish without waiting for another frame;
  // one more of either takes a second frame. Indexing alone is enough to create an empty record.
  for (int i = 0; i < 201; ++i) items[std::to_string(i)];
  for (int i = 0; i < 11; ++i) tags[i].name = std::to_string(i);
  EXPECT_EQ(Finish(Converter().Refresh_TransformNetToLocal_EveryPuzzleInfo(groups, tags, items)), 0);
  EXPECT_EQ(Finish(Converter().Refresh_TransformNetToLocal_Categorys(tags)), 0);

  items["one more"];
  tags[11];
  EXPECT_EQ(Finish(Converter().Refresh_TransformNetToLocal_Categorys(tags)), 1);
  RunRoutine(Owner::Forever(), Converter().Refresh_TransformNetToLocal_EveryPuzzleInfo(groups, tags, items));
  // While the routine runs, the cache still shows the earlier 201. "late" is the 203rd item but
  // comes after the start, so the finished list has 202.
  EXPECT_THAT(Converter().CacheTransformNetToLocal_EveryPuzzleInfo, SizeIs(201));
  items["late"];
  Step();
  EXPECT_THAT(Converter().CacheTransformNetToLocal_EveryPuzzleInfo, SizeIs(202));
}

TEST_F(ReplyConversion, BannersAreInsertedInOrderAndUpdatedByIdKeepingTheirKind) {
  const auto banner = [](int id, const char* kind, const char* paid = "0", const char* featured = "0") {
    return Item("p", {{"id", id}, {"name", kind}, {"paid", paid}, {"featured", featured}});
  };
  Tag(302, {banner(1, "Banner_A"), banner(2, "Banner_D"), banner(3, "Banner_B")});
  // Id 3 comes three more times, with another kind and then with none. It is updated in place, so
  // it neither moves nor appears twice.
  Tag(302, {banner(3, "Banner_J", "77.9", "12.5"), banner(3, "Banner_J", "77.9", "12.5"), banner(3, "", "77.9"),
            banner(4, "Banner_F_All", "77", "x")});

  const auto& banners = GameConfiguration::Instance().bannerDatas;
  ASSERT_THAT(banners, SizeIs(3));
  for (const auto& record : banners) record->DataChange();
  EXPECT_EQ(banners[0]->Data_Type, BannerData::TypeData::Daily);
  EXPECT_EQ(banners[1]->Data_Type, BannerData::TypeData::OneCateory_Free);
  // The price "77.9" is cut to 77 in the picture key as well as in the card's event data.
  EXPECT_EQ(banners[1]->PictureKey(), "3_77");
  EXPECT_EQ(banners[1]->Cards().at(0).eventData, 77);
  EXPECT_EQ(banners[2]->Cards().at(0).eventData, 304);
  // The "featured" text is kept as it came.
  EXPECT_EQ(std::dynamic_pointer_cast<Category_BannerData>(banners[1])->NO2, banners[1]->ADPrice);
  EXPECT_EQ(std::dynamic_pointer_cast<Category_BannerData>(banners[2])->NO2, "x");
  // Banner entries have the shape of picture items but go to the model, so the item records stay
  // empty.
  EXPECT_THAT(items, SizeIs(0));
}

TEST_F(ReplyConversion, AFestivalBannerShowsOnlyWhileItsFestivalIsOpen) {
  // The rows sit on the edges of the ranges: 390 is shut on 10 March, open on the 11th and still
  // open on the 31st, in different years. 362 closes after 28 February even in a leap year. An
  // empty price belongs to no festival.
  const std::tuple<const char*, DateTime, bool> cases[] = {
      {"390", {2022, 3, 10}, false}, {"390", {2022, 3, 11}, true},  {"390", {2031, 3, 31}, true},
      {"362", {2024, 2, 28}, true},  {"362", {2024, 2, 29}, false}, {"310", {2021, 10, 31}, false},
      {"", {2022, 3, 15}, false}};
  for (const auto& [paid, date, shows] : cases) {
    Activity_BannerData banner;
    banner.Price = paid;
    banner.ADPrice = "3.5";
    // Has to follow the two assignments, because NO2 is filled from ADPrice here.
    banner.DataChange();
    EXPECT_EQ(banner.NO2, "3.5");
    Clock::Set(date);
    EXPECT_EQ(banner.CanShow(), shows) << paid << " on " << date.Format();
  }
}

}  // namespace
}  // namespace devava
