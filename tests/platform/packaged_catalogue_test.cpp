/*
 * Holds the packaged catalogue, the seed databases and the game's model to one another. The
 * fixture loads the manifest and puts a `CatalogueHost` on it. Some tests ask that host directly,
 * and others fill the model from a seed and then compare it with the manifest or refresh it
 * through the client. The last ones copy the manifest's files, damage them, and expect a named
 * reason from the loader or from the `devava-catalogue` program, which is also run as a real
 * server.
 */
#include <thread>

#include "catalogue/client/httpdata.h"
#include "engine/core/json.h"
#include "engine/core/md5.h"
#include "engine/core/strings.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "model/add_cache_to_game_config.h"
#include "model/game_configuration.h"
#include "platform/catalogue/catalogue_host.h"
#include "store/devava_database.h"
#include "tests/support/engine_test.h"
#include "tests/support/process.h"

namespace devava::platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::SizeIs;

// `EngineTest` brings the data folder, the clock and the stepping. The rest is what the catalogue
// tests share: signing a request, starting from a seed, and a host on the packaged manifest.
class PackagedCatalogue : public EngineTest {
 protected:
  static GameConfiguration& Model() { return GameConfiguration::Instance(); }

  // The key is the MD5 of the parameter values, joined without names or separators, followed by
  // the time stamp. For gid=236 at 1000 that is the MD5 of "2361000". `values` is passed apart
  // from the request so that a test can sign the wrong ones.
  static std::string Signed(std::string_view request, const std::string& values, int stamp = 1000) {
    return fmt::format("{}&ts={}&key={}", request, stamp, Md5(values + std::to_string(stamp)));
  }

  // The seed must lie in the data folder and be named in `DB_Init` before `CopyInit` takes it up,
  // and the model is rebuilt from the store only after that. The copy throws if the file is
  // already there, so call this once per test. A failed assertion leaves only this helper, not the
  // test that called it.
  void StartFromSeed(std::string_view seed) {
    auto& store = DevavaDatabase::Instance();
    store.Prepare();
    fs::copy_file(Folders::Packaged() / seed, Folders::Data() / seed);
    store.DB_Init = seed;
    store.CopyInit();
    const auto rebuild = RunRoutine(Owner::Forever(), AddCacheToGameConfig());
    ASSERT_TRUE(StepUntil([&] { return !rebuild.IsRunning(); }));
  }

  // Members are initialised in the order they are declared: the manifest needs the folder, and the
  // host needs both.
  const fs::path folder = Folders::Assets() / "catalogue";
  const CatalogueManifest manifest = CatalogueManifest::Load(folder);
  CatalogueHost host{manifest, folder, "http://host"};
};

TEST_F(PackagedCatalogue, RefusesFaultyRequestsAndServesNothingButItsPictures) {
  // The test's clock stands at second 1000, so the stamp 1061 is 61 seconds off and just too far.
  host.maxClockSkew = TimeSpan::FromSeconds(60);
  // "bad param" without a full stop answers a missing or malformed parameter, and "bad param." a
  // well-signed request for something that does not exist, such as 30 February. `get_time` answers
  // despite its stamp of 5 and the doubled slash. Paths that leave the pictures, and a width that
  // is not cut, are "not found".
  const std::pair<std::string, std::string> cases[] = {
      {"/get_taglist.php", "bad param"},
      {"/get_taglist.php?gid=236&ts=1000", "bad param"},
      {Signed("/get_taglist.php?gid=x", "x"), "bad param"},
      {Signed("/get_taglist.php?gid=236", "238"), "bad key"},
      {Signed("/get_taglist.php?gid=236", "236", 1061), "time out"},
      {Signed("/get_taglist.php?gid=1", "1"), "bad param."},
      {Signed("/get_items_tag.php?type=100&tid=202213", "100202213"), "bad param."},
      {Signed("/get_item.php?type=100&id=&item=20220230%", "10020220230%"), "bad param."},
      {Signed("//get_time.php?type=100", "100", 5), R"({"time":1000})"},
      {"/pictures/../items.txt", "not found"},
      {"/pictures/boats-512.jpg/../../items.txt", "not found"},
      {"/pictures/boats-513.jpg", "not found"},
      {"/" + (folder / "pictures/boats-512.jpg").string(), "not found"},
  };
  const DateTime now = DateTime::UnixEpoch().AddSeconds(1000);
  for (const auto& [target, body] : cases) EXPECT_EQ(host.Answer(target, now, now).body, body) << target;
}

TEST_F(PackagedCatalogue, DailyMonthsFollowTheCalendarAndRepeatNoPicture) {
  std::vector<std::string> names;
  // Four months are offered, the current one first, and the list crosses into the previous year.
  const Json months = Json::parse(*host.GroupReply(264, DateTime(2024, 2, 29)));
  for (const Json& month : months["tags"]) names.push_back(month["name"]);
  EXPECT_THAT(names, testing::ElementsAre("FEBRUARY 2024", "JANUARY 2024", "DECEMBER 2023", "NOVEMBER 2023"));
  // The reply depends on the month and not on the day, so it stays the same from the 1st to the
  // 29th.
  EXPECT_EQ(host.GroupReply(264, DateTime(2024, 2, 1)), host.GroupReply(264, DateTime(2024, 2, 29)));

  const Json days = Json::parse(*host.TagReply(months["tags"][0]["id"]))["themes"];
  // The latest day comes first, here the 29th, because 2024 is a leap year.
  EXPECT_EQ(days.front()["package_name"], "20240229");
  // A set drops duplicates, so a picture used on two days would leave fewer than 29.
  std::set<std::string> pictures;
  for (const Json& day : days) pictures.insert(day["promotion_image"].get<std::string>());
  EXPECT_THAT(pictures, SizeIs(29));
}

TEST_F(PackagedCatalogue, EveryPictureIsCutAndTheBoardsSizesAreExact) {
  for (const auto& picture : manifest.pictures) {
    for (int width : picture.kWidths) EXPECT_TRUE(files::Exists(folder / manifest.PictureFile(picture.name, width)));
  }
  for (int side : {512, 1024, 2048}) {
    // The picture is fetched through the host and decoded, so its real size is measured and not
    // the one in its file name.
    const Bitmap cut = DecodeImage(host.Answer("/" + manifest.PictureFile("spaniels", side), kStart, kStart).body);
    EXPECT_EQ(std::pair(cut.Width(), cut.Height()), std::pair(side, side));
  }
}

TEST_F(PackagedCatalogue, TheSeedHoldsWhatTheScreensCountOn) {
  StartFromSeed(DevavaDatabase::kProductionSeed);
  const httpdata& client = httpdata::Instance();
  EXPECT_TRUE(Model().GetOneHomePuzzleInfo("0024") && Model().GetOneIsFree("0024"));
  EXPECT_THAT(Model().GetSelectionCategorys_All(), SizeIs(1));
  EXPECT_THAT(Model().bannerDatas, SizeIs(7));
  // The daily group must be absent from the seed.
  EXPECT_FALSE(client.AlreadyHaveGid(client.DailyGid));
  for (const auto& category : Model().GetCategories()) {
    EXPECT_EQ(client.GetGroupNameByCategory(category->categoryNetid), client.CateoirGid);
  }
  // Each festival has five stages of four items, twenty in all.
  for (int festival : client.ActivityGids) {
    EXPECT_THAT(Model().GetActivityCategorys_All(festival), SizeIs(5));
    for (const auto& stage : Model().GetActivityCategorys_All(festival)) EXPECT_THAT(stage->oneCategorys, SizeIs(4));
  }
  for (const auto& [tag, count] : {std::pair(262, 12), {324, 2}, {388, 3}, {404, 3}}) {
    EXPECT_EQ(client.GetItemCountByTagId(tag), count);
  }

  int offeredAfterAWin = 0;
  int pricedInFestivals = 0;
  // Each item is sorted by what the model says of it. Earned means a reward or a festival item,
  // and special adds the mysterious ones.
  for (const auto& item : manifest.items) {
    const std::string& sid = item.name;
    const bool festival = Model().GetOneIsActivity_AllActivity(sid);
    const bool earned = Model().GetOneIsReward(sid) || festival;
    const bool special = earned || Model().GetOneIsMysterious(sid);
    // Read as "if earned, then in one tag only": a second tag would offer the item somewhere else
    // as well.
    EXPECT_TRUE(!earned || item.tags.size() == 1) << sid;
    // Special items have to be free unless they belong to a festival, which may set prices.
    EXPECT_TRUE(festival || !special || Model().GetOneIsFree(sid)) << sid;
    // The condition counts as 0 or 1, so this adds one for each festival item that has a price.
    pricedInFestivals += festival && !Model().GetOneIsFree(sid);
    offeredAfterAWin +=
        !special && Model().GetOneIsFree(sid) && !Model().GetOneIsSelection(sid) && !Model().GetOneHomePuzzleInfo(sid);
  }
  // Counted are free items that are neither special, nor a selection, nor on the home list. At
  // least 20 must be left.
  EXPECT_THAT(offeredAfterAWin, Ge(20));
  // A few in every festival, for the cards after a festival win to offer for coins.
  EXPECT_THAT(pricedInFestivals, AllOf(Ge(std::ssize(client.ActivityGids)), Le(std::ssize(client.ActivityGids) * 5)));
}

TEST_F(PackagedCatalogue, TheHostRepeatsTheSeedByteForByteSoCoversStay) {
  StartFromSeed(DevavaDatabase::kProductionSeed);
  // The host has to be mounted before the cover is asked for, since the download is answered by
  // it.
  CatalogueHost::MountPackaged();
  const auto category = Model().GetCategories().at(0);
  category->GetImage(true);
  ASSERT_TRUE(StepUntil([&] { return category->HaveImage_ByCache(); }));

  int answers = 0;
  // The callback comes once for each category, so the refresh is over when the answers equal their
  // number.
  httpdata::Instance().Getgroupids("Test", 238, {Owner::Forever(), [&](GetNetDateType) { ++answers; }});
  ASSERT_TRUE(StepUntil([&] { return answers == std::ssize(Model().GetCategories()); }));
  // The cover cached before the refresh must still be in the store after it.
  EXPECT_TRUE(DevavaDatabase::Instance().ReadCateoryImage(std::to_string(category->categoryNetid)));
}

TEST_F(PackagedCatalogue, TheTestSeedUsesTheTestServersIds) {
  // Set before the seed is loaded, so that the model is built with the test server's ids.
  httpdata::Instance().SetAdomin(false);
  StartFromSeed(DevavaDatabase::kTestSeed);
  EXPECT_THAT(Model().homePuzzleInfos.at(kTestIds.HomeMain_Tagid), SizeIs(60));
  EXPECT_TRUE(Model().GetMysteriousCategory());
  EXPECT_THAT(Model().bannerDatas, SizeIs(5));
}

TEST_F(PackagedCatalogue, AFaultyManifestIsRefusedWithItsFileAndReason) {
  // Each line is added alone to a sound `items.txt`, so it is the only fault the loader can meet.
  // In the fourth, for example, tag 242 already has an item with the picture "boats".
  const std::pair<std::string, std::string> cases[] = {
      {"new_1 cluster 0 0 9 502", "only a-z"},        {"0024 cluster 0 0 9 502", "there twice"},
      {"new nowhere 0 0 9 502", "no picture"},        {"new boats 0 0 9 242", "holds \"boats\" twice"},
      {"new cluster 10 10 9 502", "not below"},       {"new cluster 0 0 9 1", "no tag 1"},
      {"new banner-lake 0 0 9 502", "is not square"}, {"new cluster", "6 columns"},
  };
  // These two stay sound throughout, while `items.txt` is written anew for each case.
  for (const char* file : {"pictures.txt", "listings.json"}) fs::copy(folder / file, data.Path());
  for (const auto& [line, reason] : cases) {
    // The line is simply appended, which relies on the packaged file ending with a line break.
    files::Write(data.Path() / "items.txt", *files::Read(folder / "items.txt") + line);
    EXPECT_THAT([&] { CatalogueManifest::Load(data.Path()); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("items.txt: "), HasSubstr(reason))));
  }
}

TEST_F(PackagedCatalogue, ServesOnLoopbackWithThePublicAddressInItsReplies) {
  const auto serve = [](const std::string& port) {
    return std::make_unique<Process>(std::vector<std::string>{BuiltProgram("devava-catalogue"), "serve", "--port", port,
                                                              "--public-url", "http://players.example/"});
  };
  // Port 0 lets the system pick a free one, so the test cannot collide with another server.
  const auto serving = serve("0");
  // It says where it listens once it does.
  std::string said;
  // Waits up to 500 * 10 ms = 5 seconds. Output is taken only once it ends with a line break,
  // since a part of it could hold half an address.
  for (int tries = 0; tries < 500 && !said.ends_with('\n'); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    said = serving->Output();
  }
  // The address is the last word of the message.
  const std::string url(strings::Trim(said.substr(said.rfind(' ') + 1)));
  EXPECT_THAT(url, testing::StartsWith("http://127.0.0.1:"));

  std::optional<HttpResponse> answer;
  Http::Instance().Get(url + Signed("/get_taglist.php?gid=236", "236"),
                       {Owner::Forever(), [&](const HttpResponse& response) { answer = response; }});
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
  // The request went to the loopback address, yet the reply names the public one, and its closing
  // slash is not doubled.
  EXPECT_THAT(answer->body, HasSubstr(R"("image_url":"http://players.example/pictures/boats-512.jpg")"));

  // The text after the last colon is the port. The first server still holds it, so the second must
  // fail.
  const auto second = serve(url.substr(url.rfind(':') + 1));
  EXPECT_NE(second->Wait(), 0);
  EXPECT_THAT(second->Errors(), HasSubstr("cannot listen"));
}

/// A manifest edit that breaks a rule of the catalogue fails the build, saying which rule.
TEST_F(PackagedCatalogue, TheBuildRefusesACatalogueThatBreaksARuleOfTheScreens) {
  // `broken` is the text expected among the errors, and `apply` makes the edit that leads to it.
  // An empty text marks the unchanged catalogue, which has to pass.
  struct Edit {
    std::string_view broken;
    std::function<void(Json& listings, std::string& items)> apply;
  };
  // The inner lambda outlives this call, so it captures the line by value.
  const auto addItem = [](std::string line) { return [=](Json&, std::string& items) { items += line + "\n"; }; };
  const auto replace = [](std::string from, std::string to) {
    return [=](Json&, std::string& items) { items = strings::ReplaceAll(items, from, to); };
  };
  // Returns a reference into `listings`, so that callers change the document itself. The return
  // type is spelled out because a deduced one would give them a copy.
  const auto group = [](Json& listings, int id) -> Json& {
    for (Json& each : listings["groups"]) {
      if (each["id"] == id) return each;
    }
    throw std::runtime_error("no such group");
  };
  const Edit edits[] = {
      {"", [](Json&, std::string&) {}},
      {"the wheel's tag 262 holds 12 free items", addItem("new cluster 0 0 9 262")},
      {"item new is earned, and so in no other tag", addItem("new cluster 0 0 9 404,502")},
      {"stage 3101 of festival 310 holds 4 items", addItem("new cluster 0 0 9 3101")},
      {"festival 390 prices from 1 to 5 of its items",
       [](Json&, std::string& items) {
         // Removes the prices from the festival's items so that none is left. The blanks must
         // match the columns of `items.txt` exactly, otherwise nothing is replaced.
         for (const std::string_view stage : {"3901", "3903", "3905"}) {
           for (const std::string_view price : {"60  30", "80  40", "100  50"}) {
             items =
                 strings::ReplaceAll(items, fmt::format("{}      9  {}", price, stage), fmt::format("0 0 9 {}", stage));
           }
         }
       }},
      {"festival 362 prices from 1 to 5 of its items", replace("0   0      9  3621", "60 30 9 3621")},
      {"the mystery tag 304 holds free items only", addItem("new cluster 60 30 9 304")},
      {"item new offers no board of 10 pieces", addItem("new cluster 0 0 10 502")},
      {"item 0024 is a free item of the feed", replace("0024    rocket                0   0", "0024 rocket 60 30")},
      {"one of the first 10 items of the feed is a mystery", replace("242,304", "242")},
      {"most items offer the board of 9 pieces", replace("      9  ", "     16  ")},
      {"tag 502 is in group 238 and in group 300",
       [&](Json& listings, std::string&) { group(listings, 300)["tags"].push_back(502); }},
      {"festival 390 has 5 stages", [&](Json& listings, std::string&) { group(listings, 390)["tags"].erase(0); }},
      {"group 266 holds one tag, which group 238 lists too",
       [&](Json& listings, std::string&) {
         group(listings, 266)["tags"] = {502, 514};
       }},
      {"group 266 comes after group 238",
       [](Json& listings, std::string&) { std::swap(listings["groups"][1], listings["groups"][2]); }},
  };
  // Every edit starts from freshly read files, so no fault carries over into the next case.
  for (const auto& [broken, apply] : edits) {
    Json listings = Json::parse(*files::Read(folder / "listings.json"));
    std::string items = *files::Read(folder / "items.txt");
    apply(listings, items);
    files::Write(data.Path() / "listings.json", listings.dump());
    files::Write(data.Path() / "items.txt", items);
    // From the second round on the file is already there, and a plain copy would fail.
    fs::copy(folder / "pictures.txt", data.Path(), fs::copy_options::overwrite_existing);

    Process check({BuiltProgram("devava-catalogue"), "check", "--manifest", data.Path()});
    // The exit code tells a sound catalogue (0) from a refused one (1), and the message must name
    // the rule that was broken.
    EXPECT_EQ(check.Wait(), broken.empty() ? 0 : 1) << broken;
    EXPECT_THAT(check.Errors(), HasSubstr(broken));
  }
}

}  // namespace
}  // namespace devava::platform
