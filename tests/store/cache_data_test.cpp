/*
 * Feeds server replies to the cache and checks what the database keeps and what can be rebuilt
 * from it. Replies are stored as text with an MD5, which shows whether a new group reply differs
 * from the stored one. Rebuilding reads the stored texts back into group, tag and item records and
 * must get past damaged ones.
 */
#include "store/cache_data.h"

#include "app/md5_my.h"
#include "catalogue/convert/http_data_tool.h"
#include "engine/render/image_codec.h"
#include "store/devava_database.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The apostrophe in the name would end a quoted SQL text, so it also shows that replies are stored
// and read back unharmed. The id is a string here but a number in the tags of the theme reply
// below.
constexpr char kGroupReply[] = R"({"tags": [{"id": "5", "name": "Valentine's", "image_url": "cover"}]})";
constexpr char kTagReply[] = R"({"themes": [{"package_name": "rose", "id": "1", "type": "100", "tags": [5],
    "promotion_image": "s", "promotion_image_url": "m", "preview_image_urls": "l"}]})";

class ReplyCache : public EngineTest {
 protected:
  ReplyCache() { store.Prepare(); }

  DevavaDatabase& store = DevavaDatabase::Instance();
  CacheData& cache = CacheData::Instance();
};

TEST_F(ReplyCache, OnlyAChangedGroupReplyDropsTheCovers) {
  cache.UpdateGroupInfo(238, kGroupReply, "-1");
  EXPECT_EQ(store.GetNetData_MD5(NetTable::GroupNetData).at(0).MD5, MD5_MY::Md5string(kGroupReply));
  store.SaveCateiorImageToCache("5", EncodeJpeg(Bitmap(8, 8)));

  // The same text again, and then a category reply, must leave the cover in place.
  cache.UpdateGroupInfo(238, kGroupReply, "-1");
  cache.UpdateCategoryInfo(5, kTagReply, "-1");
  EXPECT_TRUE(store.ReadCateoryImage("5"));

  cache.UpdateGroupInfo(238, R"({"tags": []})", "-1");
  EXPECT_FALSE(store.ReadCateoryImage("5"));
  // The changed reply replaced the row of group 238 instead of adding a second one.
  EXPECT_EQ(store.GetNetData(NetTable::GroupNetData).size(), 1u);
}

TEST_F(ReplyCache, RebuildsTheRecordsPastDamagedReplies) {
  cache.UpdateCategoryInfo(4, R"({"themes": [{"id")", "-1");
  cache.UpdateCategoryInfo(5, kTagReply, "-1");
  cache.UpdateGroupInfo(236, "<html>", "-1");
  // Written straight to the table, since UpdateGroupInfo takes the id as a number.
  store.InsertNetData(NetTable::GroupNetData, {.Netid = "no number", .Value = kGroupReply});
  cache.UpdateGroupInfo(238, kGroupReply, "-1");

  GroupRecords groups;
  TagRecords tags;
  ItemRecords items;
  const RoutineHandle rebuild =
      RunRoutine(&cache, HttpDataTool::Instance().GetAllInformationByCache(groups, tags, items));
  // The routine fills the three local records over several steps, so it must end before they are
  // read.
  ASSERT_TRUE(StepUntil([&] { return !rebuild.IsRunning(); }));
  EXPECT_THAT(groups.at(238).category, ElementsAre(5));
  // The row whose id is no number is skipped and does not turn up as group 0.
  EXPECT_FALSE(groups.contains(0));
  EXPECT_EQ(tags.at(5).name, "Valentine's");
  EXPECT_THAT(tags.at(5).thems, testing::Optional(ElementsAre("rose")));
  EXPECT_TRUE(items.contains("rose"));
}

TEST_F(ReplyCache, FindsTheNamesThatAreNumbers) {
  // "x1" is dropped for its letter, and the numbers under "a" are not taken for names.
  EXPECT_THAT(CacheData::GetIDs(R"([{"name": "12", "a": 1}, {"name": "x1", "a": 2}, {"name": "345", "a": 3}])"),
              ElementsAre("12", "345"));
  EXPECT_THAT(CacheData::GetIDs(" "), IsEmpty());
}

}  // namespace
}  // namespace devava
