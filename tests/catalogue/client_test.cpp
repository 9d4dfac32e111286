/*
 * Drives the catalogue client against the loopback server and checks the outcome that each request
 * reports: fetched, already held, refused during a cool-down, or failed. Tests spoil chosen
 * answers through the sabotage hook and move the virtual time past the cool-downs before they ask
 * again. The second fixture works the download queue directly with picture addresses, without any
 * group or item records.
 */
#include "analytics/analytic.h"
#include "catalogue/client/attempt.h"
#include "catalogue/client/down_load_util.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "tests/catalogue/catalogue_test.h"

namespace devava {
namespace {

using enum GetNetDateType;
using enum PuzzleImageType;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

// The gate stays shut for 15 seconds after an error and opens only later than that, so exactly 15
// would not be enough.
constexpr double kPastErrorCoolDown = 15.1;

struct BadAnswer {
  std::string_view what;
  HttpResponse response;
};

// One row fails by its status. The others come with status 200, so the client has to look at the
// body to notice that they are useless.
const BadAnswer kBadAnswers[] = {
    {"404", {.code = 404, .body = "not found"}},
    {"an error text", {.code = 200, .body = "bad key"}},
    {"a login page", {.code = 200, .body = "<html>Welcome to the hotel</html>"}},
    {"nothing", {.code = 200}},
    {"other JSON", {.code = 200, .body = R"({"tags": 1, "themes": null})"}},
};

class CatalogueClient : public CatalogueTest {
 protected:
  // The picture info is dereferenced at once, so the sid must already be in the model, from a
  // loaded group or from the cached replies.
  Outcomes LoadPicture(const std::string& sid, PuzzleImageType type) {
    Model().GetOnePuzzleInfo(sid)->GetImageOneTime("Test", type, true, Note<PuzzleInfoPtr>());
    return Await();
  }

  Outcomes LoadItem(const std::string& name) {
    RunRoutine(Owner::Forever(), Client().GetOneImageData("Test", name, Note()));
    return Await();
  }

  // The lambda runs later on the server thread and keeps copies of both arguments. `part` is only
  // a view, though, so its text must outlive the sabotage, as a string literal does.
  void AnswerWith(std::string_view part, const HttpResponse& response) {
    SetSabotage([=](const std::string& target, HttpResponse& answer) {
      if (strings::Contains(target, part)) answer = response;
    });
  }
};

TEST_F(CatalogueClient, FillsTheModelAndBothCachesAndRestartsOfflineFromThem) {
  EXPECT_THAT(LoadGroup(236), ElementsAre(GetByNet));
  EXPECT_THAT(LoadGroup(238, 9), AllOf(SizeIs(9), Each(GetByNet)));
  EXPECT_THAT(LoadGroup(300), ElementsAre(GetByNet));
  EXPECT_THAT(LoadGroup(236), ElementsAre(AlreadyHave));

  EXPECT_THAT(LoadPicture("0024", Thumbnail), ElementsAre(GetByNet));
  EXPECT_THAT(LoadPicture("0024", PuzzleImage_2048), ElementsAre(GetByNet));
  // One load of this picture sends two requests that name rocket-2048, so the count is 2, not 1.
  EXPECT_EQ(Requests("rocket-2048"), 2);
  Model().GetOneCategorie(502)->GetImage(true, Note());
  Model().bannerDatas[0]->GetImageOneTime("Test", BannerImageTypeData::Small, true,
                                          Note<std::shared_ptr<BannerData>>());
  EXPECT_THAT(Await(2), ElementsAre(GetByNet, GetByNet));
  // The request log outlives Reboot because the server keeps running. An unchanged count at the
  // end therefore shows that everything after this point came from the store.
  const size_t pictures = Model().everyPuzzleInfo.size();
  const int requests = Requests();

  Reboot();
  Http::Instance().SetNetworkOn(false);
  EXPECT_THAT(Model().homePuzzleInfos.at(242), SizeIs(60));
  EXPECT_THAT(Model().GetCategories(), SizeIs(9));
  EXPECT_THAT(Model().everyPuzzleInfo, SizeIs(pictures));
  EXPECT_THAT(LoadPicture("0024", PuzzleImage_2048), ElementsAre(AlreadyHave));
  EXPECT_EQ(Model().GetOnePuzzleInfo("0024")->puzzleImage.Size(), Vec2(2048, 2048));
  // Only the thumbnail and the 2048 picture of this item were loaded before, so offline there is
  // nothing to answer the 1024 one with.
  EXPECT_THAT(LoadPicture("0024", PuzzleImage_1024), ElementsAre(Error));
  Model().GetOneCategorie(502)->GetImage(true);
  EXPECT_TRUE(Model().GetOneCategorie(502)->categoryTexture);
  Model().bannerDatas.at(0)->GetImageUntilGet("Test", BannerImageTypeData::Small, true);
  EXPECT_TRUE(Model().bannerDatas[0]->smallTexture);
  EXPECT_EQ(Requests(), requests);
}

TEST_F(CatalogueClient, BadAnswersCloseTheGateAndLeaveTheCachedRepliesAlone) {
  LoadGroup(236);
  for (const auto& [what, response] : kBadAnswers) {
    SCOPED_TRACE(what);
    // Each pass needs an open gate at its start. With the errors of the pass before still
    // counting, the first round would report CoolDown instead of Error.
    Reboot();
    AnswerWith(".php", response);
    const auto askForAll = [&] {
      Client().Getgroupids("Test", 236, Note());
      Client().GetImageData("Test", 242, 236, Note());
      Client().GetTimeData("Test", Note());
      RunRoutine(Owner::Forever(), Client().GetOneImageData("Test", "0024", Note()));
      return Await(4);
    };
    EXPECT_THAT(askForAll(), ElementsAre(Error, Error, Error, Error));
    // Six seconds are enough to repeat an ordinary request but not to get past an error, so the
    // CoolDown that follows is due to the error.
    StepSeconds(6);
    EXPECT_THAT(askForAll(), ElementsAre(CoolDown, CoolDown, CoolDown, CoolDown));
    Reboot();
    EXPECT_THAT(Model().homePuzzleInfos.at(242), SizeIs(60));
  }

  // The last bad answer is still installed after the reboot, so the group fails once more. It
  // loads only when the sabotage is gone and the cool-down has passed.
  EXPECT_THAT(LoadGroup(236), ElementsAre(Error));
  SetSabotage(nullptr);
  StepSeconds(kPastErrorCoolDown);
  EXPECT_THAT(LoadGroup(236), ElementsAre(GetByNet));
}

TEST_F(CatalogueClient, AServerThatNeverAnswersIsAnErrorInTheEnd) {
  // Run is never called on this server, so it has an address but gives no reply. The request has
  // to end by its own time limit, within 31 seconds.
  const platform::CatalogueServer silent("127.0.0.1", 0);
  Client().NowAdomin = silent.Url();
  Client().Getgroupids("Test", 236, Note());
  StepSeconds(31);
  EXPECT_THAT(outcomes, ElementsAre(Error));
}

TEST_F(CatalogueClient, ASecondExchangeThatBringsNoPictureIsAnError) {
  LoadGroup(236);
  // The first fault halves the body and leaves the status as it was. The lambdas added below may
  // hold `bad` by reference because it names an element of a constant array, not a loop copy.
  std::vector<Sabotage> faults = {[](auto&, HttpResponse& answer) { answer.body.resize(answer.body.size() / 2); }};
  for (const auto& bad : kBadAnswers) faults.push_back([&](auto&, HttpResponse& answer) { answer = bad.response; });

  for (const Sabotage& fault : faults) {
    // The counter lives in the lambda and starts at 0 with each SetSabotage, so the first exchange
    // passes untouched and only the second is spoilt.
    SetSabotage([&, exchanges = 0](auto& target, auto& answer) mutable {
      if (++exchanges == 2) fault(target, answer);
    });
    EXPECT_THAT(LoadPicture("0024", Thumbnail), ElementsAre(Error));
    StepSeconds(6);
    EXPECT_THAT(LoadPicture("0024", Thumbnail), ElementsAre(CoolDown));
    EXPECT_FALSE(Store().HaveImage("0024", Thumbnail));
    StepSeconds(kPastErrorCoolDown);
  }
  // The error on the 1024 picture does not shut the gate for the thumbnail of the same item, which
  // loads straight afterwards.
  AnswerWith("-1024", {.code = 404});
  EXPECT_THAT(LoadPicture("0024", PuzzleImage_1024), ElementsAre(Error));
  EXPECT_THAT(LoadPicture("0024", Thumbnail), ElementsAre(GetByNet));
}

TEST_F(CatalogueClient, NeverReadsAPictureFromALocalFile) {
  LoadGroup(236);
  const std::string file = Folders::Assets() / "catalogue/pictures/rocket-512.jpg";
  for (const std::string& url : {"file://" + file, file, std::string()}) {
    Client().mImageItems.at("0024").preview_image_urls[0] = url;
    EXPECT_THAT(LoadPicture("0024", Thumbnail), ElementsAre(Error)) << url;
    // Without this wait the next address would be refused by the gate and report CoolDown, which
    // says nothing about the address itself.
    StepSeconds(kPastErrorCoolDown);
  }
}

TEST_F(CatalogueClient, TheDailyGroupFetchesItsFirstTwoMonthsOnly) {
  EXPECT_THAT(LoadGroup(264, 2), ElementsAre(GetByNet, GetByNet));
  // Ten more frames give an unwanted third request time to show up before the count is taken.
  Step(10);
  EXPECT_EQ(Requests("get_items_tag"), 2);
  EXPECT_THAT(Model().GetDailyCategorys(), SizeIs(4));
  EXPECT_EQ(Model().GetDailyPuzzleInfoByDate(2022, 6, 15)->PuzzleSid, "20220615");
  EXPECT_EQ(Model().GetDailyPuzzleInfoByDate(2022, 5, 31)->PuzzleSid, "20220531");
}

TEST_F(CatalogueClient, OfTwoRequestsUnderWayOnlyTheFirstReplyCounts) {
  Client().GetImageData("Test", 242, 236, Note());
  // Moves the time without stepping a frame here, so the second request gets past the gate before
  // the first outcome is awaited.
  Time::Instance().Advance(6);
  Client().GetImageData("Test", 242, 236, Note());
  EXPECT_THAT(Await(2), testing::UnorderedElementsAre(GetByNet, AlreadyHave));
  EXPECT_EQ(Requests(), 2);
}

TEST_F(CatalogueClient, AnItemNameIsEncodedInTheUrlAndSignedRaw) {
  // The host says "bad param." of an unknown item only once it has accepted the key.
  std::string body;
  SetSabotage([&](auto&, HttpResponse& answer) { body = answer.body; });
  EXPECT_THAT(LoadItem("a b&ts=1#ä"), ElementsAre(Error));
  // Left as they are, & and # would cut the value short: the host would see the item "a b" and a
  // second ts. %C3%A4 is ä in UTF-8.
  EXPECT_EQ(Requests("&id=&item=a%20b%26ts%3D1%23%C3%A4&ts="), 1);
  EXPECT_EQ(body, "bad param.");

  EXPECT_THAT(LoadItem("20200229"), ElementsAre(GetByNet));
  EXPECT_THAT(Model().everyPuzzleInfo, SizeIs(1));
}

TEST_F(CatalogueClient, ChecksTheClockAgainstTheServer) {
  for (const auto& [offset, isSure] : {std::pair(0, true), std::pair(60, false)}) {
    // Set from kStart in each pass, the time the host is given for its answers. With 60 seconds of
    // difference the request still succeeds, but the time no longer counts as sure.
    Clock::Set(kStart.AddSeconds(offset));
    Client().GetTimeData("Test", Note());
    EXPECT_THAT(Await(), ElementsAre(GetByNet));
    EXPECT_EQ(Client().IsSureTime, isSure);
    StepSeconds(6);
  }
  EXPECT_EQ(Requests("//get_time.php?type=100&ts="), 2);
}

TEST_F(CatalogueClient, TheGateOpensStrictlyAfterItsCoolDowns) {
  CoolDownTable gate("", "");
  const double start = Clock::Steady();
  const auto admitsAt = [&](double seconds, const std::string& key = "key") {
    // Seconds count from `start`, not from the call before: going from 5 to 6 advances the clock
    // by 1.
    Time::Instance().Advance(start + seconds - Clock::Steady());
    return gate.Admit(key);
  };
  EXPECT_TRUE(admitsAt(0));
  EXPECT_FALSE(admitsAt(5));
  EXPECT_TRUE(admitsAt(5, "other"));
  // The refused try at 5 does not restart the wait, which still runs from the admission at 0. The
  // error stamped next, at 6, shuts the gate up to and including 21.
  EXPECT_TRUE(admitsAt(6));
  gate.StampError("", "key");
  EXPECT_FALSE(admitsAt(21));
  EXPECT_TRUE(admitsAt(21.01));
}

TEST_F(CatalogueClient, CoolDownsRunOnWhateverTheCalendarDoes) {
  LoadGroup(236);
  AnswerWith("/pictures/", {.code = 404});
  // The calendar goes back an hour or on by a day right after the error; neither may stretch or
  // shorten the wait. Each pass takes another picture type, so the first one's cool-down does not
  // reach the second.
  for (const auto& [type, calendar] : {std::pair(Thumbnail, -1.0), std::pair(PuzzleImage_1024, 24.0)}) {
    SCOPED_TRACE(calendar);
    EXPECT_THAT(LoadPicture("0024", type), ElementsAre(Error));
    Clock::Set(Clock::Now().AddHours(calendar));
    StepSeconds(6);
    EXPECT_THAT(LoadPicture("0024", type), ElementsAre(CoolDown));
    StepSeconds(kPastErrorCoolDown - 6);
    EXPECT_THAT(LoadPicture("0024", type), ElementsAre(Error));
  }
}

class DownloadQueue : public CatalogueTest {
 protected:
  std::string Url(std::string_view picture) { return fmt::format("{}/pictures/{}-512.jpg", server.Url(), picture); }
  // The mark only labels who was called, so `outcomes` shows which callers were answered and in
  // what order. It says nothing about how the download went.
  DownLoadUtil::Downloaded Caller(GetNetDateType mark) {
    return {Owner::Forever(), [=, this](const auto&) { outcomes.push_back(mark); }};
  }
  static DownLoadUtil& Queue() { return DownLoadUtil::Instance(); }
};

TEST_F(DownloadQueue, CallersShareOneRequestAndLaterOnesAreAnsweredAtOnce) {
  const auto first = Caller(None);
  const auto removed = Caller(Error);
  Texture texture;
  Queue().DownloadTexture(Url("boats"), {Owner::Forever(), [&](Texture picture, auto&) { texture = picture; }});
  // `first` is registered twice but called once, and `removed` is taken off again, which leaves
  // None and GetByNet.
  for (const auto& caller : {first, removed, Caller(GetByNet), first}) Queue().Download(Url("boats"), caller);
  Queue().RemoveHandle(Url("boats"), removed);
  EXPECT_THAT(Await(2), ElementsAre(None, GetByNet));
  EXPECT_EQ(texture.Name(), Url("boats"));

  // No frame is stepped before the check: a finished download answers inside the call and sends no
  // new request.
  Queue().Download(Url("boats"), Caller(AlreadyHave));
  EXPECT_THAT(outcomes, ElementsAre(AlreadyHave));
  EXPECT_EQ(Requests(), 1);
}

TEST_F(DownloadQueue, FourRunAtOnceAndAFailureCallsNobody) {
  // Only a download that still waits can be called off.
  for (const char* picture : {"missing", "fig", "kite", "boats", "dune", "moss"})
    Queue().Download(Url(picture), Caller(GetByNet));
  // The first four hold all places, so boats is already under way: its request goes out, but its
  // caller is dropped. dune still waits and is never requested. The three calls left are fig, kite
  // and moss.
  Queue().RemoveHandle(Url("boats"));
  Queue().RemoveHandle(Url("dune"));
  EXPECT_THAT(Await(3), SizeIs(3));
  Step(10);
  EXPECT_THAT(outcomes, SizeIs(0));
  EXPECT_EQ(Requests("boats"), 1);
  EXPECT_EQ(Requests("dune"), 0);
}

TEST_F(DownloadQueue, DownloadsThatHangGiveUpTheirPlacesAfterFiveSeconds) {
  const platform::CatalogueServer silent("127.0.0.1", 0);
  for (const char* path : {"/a", "/b", "/c", "/d"}) Queue().Download(silent.Url() + path, Caller(Error));
  Queue().Download(Url("boats"), Caller(GetByNet));
  // Just before the limit the four silent downloads still hold every place, so boats has not
  // reached the server. Their own callers are not told when they give up.
  StepSeconds(4.9);
  EXPECT_EQ(Requests(), 0);
  EXPECT_THAT(Await(), ElementsAre(GetByNet));
}

}  // namespace
}  // namespace devava
