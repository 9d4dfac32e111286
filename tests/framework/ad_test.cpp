/*
 * Drives the ad module against a simulated SDK whose fill, load time and revenue the tests set
 * through Outside(). The fixture writes an ad configuration with good and malformed entries, which
 * turns a key and a price into a unit id. Loads and triggers then go through the interstitial or
 * banner interface, and the tests read the results, the journal of loads and the unit caches. Time
 * moves only when a test steps it, so the waits between retries can be measured exactly.
 */
#include "engine/core/time.h"
#include "engine/storage/folders.h"
#include "framework/ad/ad_api.h"
#include "framework/ad/ad_setting.h"
#include "framework/ad/ad_utils.h"
#include "platform/ad_sdk.h"
#include "platform/app_settings.h"
#include "tests/framework/framework_test.h"

namespace devava::zorvan {
namespace {

class AdModules : public FrameworkTest {
 protected:
  AdModules() {
    // The packaged folder is pointed at the test's own data folder, so the file written next is
    // the one the framework reads. Both have to happen before the framework starts.
    Folders::SetPackaged(data.Path());
    files::Write(data.Path() / "ad_config.json", R"({"Items": [
      {"name": "tiered", "value": " base ", "hierarchies": [
        {"id": "t20", "reserve_price": 20}, {"id": "t5", "reserve_price": 5}, {"id": " t10", "reserve_price": 10},
        {"id": "t10-twin", "reserve_price": 10}, {"id": "t20-twin", "reserve_price": 20}]},
      {"name": "no-unit"}, {"name": "bad-tier", "value": "x", "hierarchies": [{"id": 7}]}, 3,
      {"name": "plain", "value": "first"}, {"name": "plain", "value": "second"}]})");
  }

  static IInterstitialAd& Ad() { return *A::Resolve<IInterstitialAd>(); }
  static std::vector<std::string> Loads() { return JournalNames("ads", "load"); }
};

TEST_F(AdModules, ConfigurationChoosesTiersAndSkipsMalformedEntries) {
  Start();
  const ConfigUtil& config = AdUtils::Instance().config;
  // Prices below the lowest tier take the lowest, so 0 gives t5, and prices above the highest take
  // the highest, so 50 gives t20. Between tiers, 8 gives t10. Of two tiers with the same price the
  // one listed first is used, never the twin.
  const std::pair<double, std::string> tiers[] = {{0, "t5"}, {5, "t5"}, {8, "t10"}, {50, "t20"}};
  for (const auto& [price, id] : tiers) EXPECT_EQ(config.GetId("tiered", price), id) << price;
  // Without a price the entry's own value is used, with the blanks around it removed.
  EXPECT_EQ(config.GetId("tiered"), "base");
  EXPECT_EQ(config.GetId("plain", 99), "first");
  EXPECT_THAT(logLines, Contains(HasSubstr("The key is there twice => plain")));
  // An entry without a value, or with a tier whose id is no text, is dropped as a whole; even the
  // "x" of bad-tier is lost. Such keys fall back to "test-id".
  EXPECT_EQ(config.GetId("no-unit"), "test-id");
  EXPECT_EQ(config.GetId("bad-tier"), "test-id");
}

TEST_F(AdModules, CallsBeforeTheSdkIsReadyAnswerNoInitAndLoadsRunLaterAsOne) {
  StartFramework();
  EXPECT_EQ(Ad().LoadAsync("plain", "early", true).Result(), AdLoadResult::NoInit);
  Ad().LoadAsync("plain", "early", true);
  EXPECT_EQ(Ad().TriggerAsync("plain", "show", true).Result(), AdTriggerResult::NoInit);
  Step(10);
  // This call joins the load that the early ones left pending. One request reaches the SDK, and it
  // keeps the placement of the first caller, "early".
  const auto joined = Ad().LoadAsync("plain", "late", true);
  StepSeconds(1);
  EXPECT_EQ(joined.Result(), AdLoadResult::Loaded);
  EXPECT_THAT(Loads(), ElementsAre("first"));
  EXPECT_EQ(JournalEntries("ads", "load")[0]["params"].dump(), R"({"form":"interstitial","placement":"early"})");
  EXPECT_THAT(JournalEvents("interstitial_ad_fill"), ElementsAre(HasSubstr(R"("request_scene":"early")")));
  EXPECT_THAT(JournalEvents("interstitial_ad_trigger"), ElementsAre(HasSubstr(R"("request_key":"null")")));
}

TEST_F(AdModules, FailedLoadsBackOffAndASuccessStartsThatAnew) {
  Outside().interstitial = {.fill = false, .loadSeconds = 0};
  Start();
  std::vector<int> waits;
  double last = Time::UnscaledNow();
  Ad().LoadAsync("plain", "Init", true);
  // Added after the first load was asked for, so the first number is the wait before the first
  // retry.
  Ad().OnLoadEvent.Add(Owner::Forever(), [&](const AdEventArgs&) {
    // Storing into an int drops the fraction that stepping by frames can add to a wait.
    waits.push_back(Time::UnscaledNow() - std::exchange(last, Time::UnscaledNow()));
  });
  // The first six waits add up to 2 + 4 + 8 + 16 + 32 + 64 = 126 seconds, which fits into 130. The
  // seventh stays at 64 instead of doubling, so it ends at 190, within the next 64 seconds and
  // with fill switched on.
  StepSeconds(130);
  Outside().interstitial.fill = true;
  StepSeconds(64);
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));

  int attempt = -1;
  Ad().OnTriggerEvent.Add(Owner::Forever(), [&](const AdEventArgs& args) { attempt = args.AdRecord->RetryAttempt; });
  Ad().TriggerAsync("plain", "show", true);
  // The successful load has put the attempt count back to 0, so a later failure would start again
  // from the shortest wait.
  EXPECT_EQ(attempt, 0);
}

TEST_F(AdModules, UnknownKeyFailsAndIsRetriedOnlyOnRequest) {
  Start();
  // The last argument asks for retries. With false there is still one load after 10 seconds,
  // although the first retry would come after 2.
  const auto load = Ad().LoadAsync("nothing", "Init", false);
  StepSeconds(10);
  EXPECT_EQ(load.Result(), AdLoadResult::LoadFailed);
  EXPECT_THAT(Loads(), ElementsAre("test-id"));
  EXPECT_EQ(Ad().TriggerAsync("nothing", "show", true).Result(), AdTriggerResult::NoFill);
  // The trigger was made with true, so finding nothing to show also requests a new load under the
  // scene "requested".
  EXPECT_THAT(JournalEvents("interstitial_ad_request").back(), HasSubstr(R"("request_scene":"requested")"));
}

TEST_F(AdModules, LoadClimbsOneTierAndTheBestPayingUnitIsChosen) {
  Outside().interstitial.revenue = 0.008;
  Start();
  // Lowers the revenue once the first load is done, so that base earns 0.008 and the tier loaded
  // after it 0.007.
  Ad().LoadAsync("tiered", "Init", true).Then(Owner::Forever(), [](AdLoadResult) {
    Outside().interstitial.revenue = 0.007;
  });
  StepSeconds(3);
  // The revenue of base picks t10, the tier that a price of 8 picks in the configuration. Loading
  // then stops and does not climb on to t20.
  EXPECT_THAT(Loads(), ElementsAre("base", "t10"));
  EXPECT_THAT(AdUtils::Instance().GetCacheIds("tiered"), ElementsAre("t10", "base"));
  // The choice follows the revenue reported, not the tier or the place in the cache: base wins
  // with 0.008 although t10 stands first.
  EXPECT_EQ(AdUtils::Instance().GetHighestRevenueId("tiered"), "base");
}

TEST_F(AdModules, ShowSetsTheOtherUnitsAsideUntilTheyAreAskedFor) {
  Start();
  AdUtils& utils = AdUtils::Instance();
  const auto record = std::make_shared<AdRecord>(AdRecord{.AdKey = "tiered"});
  const auto unit = [&](std::string id, double revenue = 0) {
    return AdInfoEventArgs{{id, record}, platform::AdInfo{.revenue = revenue}};
  };
  for (const char* id : {"base", "t5", "t10"}) utils.revenue.OnLoad(unit(id));
  utils.revenue.OnAdLoaded(unit("base", 0.01));
  utils.revenue.OnAdLoaded(unit("t5", 0.02));
  utils.revenue.OnAdDisplayedEvent(unit("t5"));
  utils.revenue.OnAdLoaded(unit("t10", 0.03));
  // Showing t5 sets aside base, which was loaded before the show, and also t10, which finished
  // loading during it.
  EXPECT_THAT(utils.GetCacheIds("tiered"), IsEmpty());

  for (const char* id : {"base", "t5", "t10"}) utils.revenue.PickUp(id);
  // PickUp brings back the units that were loaded and not shown. t5 was used up by its show and
  // stays out, while t10 still has its revenue of 0.03.
  EXPECT_THAT(utils.GetCacheIds("tiered"), ElementsAre("t10", "base"));
  EXPECT_EQ(utils.revenue.GetLoadedRevenue("t10"), 0.03);
}

TEST_F(AdModules, InternalBuildsMakeUpRevenueForKnownUnitsOnly) {
  platform::AppSettings::Set("app_id", "com.devava.puzzle.inner");
  Start();
  RevenueUtil& revenue = AdUtils::Instance().revenue;
  const auto record = std::make_shared<AdRecord>(AdRecord{.AdKey = "tiered"});
  for (const char* id : {"base", "t10", "stray"}) {
    const AdInfoEventArgs loaded{{id, record}, platform::AdInfo{.revenue = 0.5}};
    revenue.OnLoad(loaded);
    revenue.OnAdLoaded(loaded);
  }
  // The 0.5 from the SDK is replaced for units in the configuration. For t10 the made-up value
  // starts at 10 / 1000 = 0.01, from its reserve price, and goes at most a tenth higher. A unit
  // that is not configured keeps 0.5 and raises no fault.
  EXPECT_THAT(revenue.GetLoadedRevenue("base"), testing::AllOf(testing::Ge(0.01), testing::Le(0.1)));
  EXPECT_THAT(revenue.GetLoadedRevenue("t10"), testing::AllOf(testing::Ge(0.01), testing::Le(0.011)));
  EXPECT_EQ(revenue.GetLoadedRevenue("stray"), 0.5);
  EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(AdModules, ShowingUnitCountsAsLoadedAndAnOverlappingTriggerSharesItsNoFill) {
  Start();
  Ad().LoadAsync("plain", "Init", false);
  StepSeconds(1);
  const auto first = Ad().TriggerAsync("plain", "show", false);
  // While the unit is on show, a load for its key answers Loaded at once and sends no second
  // request to the SDK.
  EXPECT_EQ(Ad().LoadAsync("plain", "again", false).Result(), AdLoadResult::Loaded);
  const auto second = Ad().TriggerAsync("plain", "show", false);
  // The second trigger has no other unit to show and gets NoFill, and the first trigger, still
  // pending until then, ends with the same result.
  EXPECT_EQ(second.Result(), AdTriggerResult::NoFill);
  EXPECT_EQ(first.Result(), AdTriggerResult::NoFill);
  EXPECT_THAT(Loads(), ElementsAre("first"));
}

TEST_F(AdModules, BannerThatFailsIsNotRetriedUntilTheSdkRefreshesIt) {
  Outside().banner.fill = false;
  Start();
  IBannerAd& banner = *A::Resolve<IBannerAd>();
  const auto load = banner.LoadAsync("plain", "Init", true);
  // Retries after 2, 4, 8, 16 and 32 seconds would all fall within these 70, so a single load
  // shows that the retry argument has no effect on banners.
  StepSeconds(70);
  EXPECT_EQ(load.Result(), AdLoadResult::LoadFailed);
  EXPECT_FALSE(banner.IsLoaded("plain"));
  EXPECT_THAT(Loads(), ElementsAre("first"));

  // Stands in for a refresh by the SDK itself, which makes the banner loaded without a new
  // LoadAsync.
  platform::AdSdk::Instance().CallbacksOf(platform::AdSdk::Form::Banner).onLoaded.Raise("first", {"first", "", 0});
  EXPECT_TRUE(banner.IsLoaded("plain"));
  EXPECT_EQ(banner.TriggerAsync("plain", "Game", true).Result(), AdTriggerResult::Complete);
}

TEST_F(AdModules, DisabledServiceStillLoadsButNeverFills) {
  LoadSetting<AdSetting>()->MaxServiceSetting.Enable = false;
  Start();
  Ad().LoadAsync("plain", "Init", false);
  StepSeconds(1);
  // The disabled service still passes the request on to the journal; the difference shows only at
  // the trigger, which finds nothing.
  EXPECT_THAT(Loads(), ElementsAre("first"));
  EXPECT_EQ(Ad().TriggerAsync("plain", "show", false).Result(), AdTriggerResult::NoFill);
}

}  // namespace
}  // namespace devava::zorvan
