/*
 * Checks how ad revenue turns into analytics events under conditions that arrive as remote config.
 * Run starts the framework with those conditions at a chosen hour and with silent ad modules,
 * Display raises an ad's displayed event with a given revenue, and Reported reads the values that
 * were sent to Firebase. Totals, kept values and activations have to outlast a restart, and the
 * journal collects the events of all runs in a test, so expected lists cover every Run so far.
 */
#include "framework/ad/ad_setting.h"
#include "framework/extensions/user_value_event_reporter.h"
#include "platform/app_settings.h"
#include "tests/framework/framework_test.h"

namespace devava::zorvan {
namespace {

/// Takes the place of an ad module, so that a test can name each ad's revenue.
template <class Api>
struct SilentAdModule : ModuleBase, Api {
  static constexpr std::string_view kFullName = "SilentAdModule";
  SilentAdModule() : ModuleBase(A::ResolveSetting<AdSetting>(), AdLogger::Instance()) {}
  void Start() override {}
  // No ad is ever loaded and the tasks come back empty, so the revenue counted in a test is what
  // Display raises.
  bool IsLoaded(const std::string&) override { return false; }
  Task<AdLoadResult> LoadAsync(const std::string&, const std::string&, bool) override { return {}; }
  Task<AdTriggerResult> TriggerAsync(const std::string&, const std::string&, bool) override { return {}; }
};

class UserValue : public FrameworkTest {
 protected:
  void Run(const std::string& conditions, double hoursLater = 0) {
    Restart();
    // The hours count from kStart and not from the run before, so Run(c, 49) followed by Run(c,
    // 50) lie one hour apart.
    Clock::Set(kStart.AddHours(hoursLater));
    Outside().remoteValues["user_value_event_config"] = conditions;
    Registry registry = FrameworkRegistry();
    registry.AddModule<SilentAdModule<IInterstitialAd>, IInterstitialAd>();
    registry.AddModule<SilentAdModule<IRewardAd>, IRewardAd>();
    Start(registry);
  }

  template <class Api = IInterstitialAd>
  static void Display(double revenue) {
    // Raises the event on the resolved module, just where the revenue reporter listens, so no ad
    // needs to be loaded or shown.
    A::Resolve<Api>()->OnAdDisplayedEvent.Raise(
        {{"unit", std::make_shared<AdRecord>()}, platform::AdInfo{.revenue = revenue}});
  }

  static std::vector<double> Reported(const char* name) {
    std::vector<double> values;
    for (const Json& entry : JournalEntries("firebase", "event", name)) values.push_back(entry["params"]["value"]);
    return values;
  }
};

TEST_F(UserValue, RevenueOfBothFormsAddsUpAcrossRuns) {
  const std::string conditions = R"([{"event_name": "rich", "value_threshold": 1}])";
  Run(conditions);
  Display(0.25);
  // The file is compared as a whole, so a changed field name, field order or date format fails
  // here. The total is on disk right after the display, with no restart needed.
  EXPECT_EQ(DataFile("UserValueRecord"),
            R"({"<StartDateTimeString>k__BackingField":"06/15/2022 10:00:00","<RevenueInfos>k__BackingField":)"
            R"([{"eventKey":"rich","<EventName>k__BackingField":"rich","<IsAced>k__BackingField":false,)"
            R"("<TotalRevenue>k__BackingField":0.25,"<IsActivated>k__BackingField":false,)"
            R"("<RevenueStorage>k__BackingField":[]}]})");
  // An empty config must leave the earlier condition in force. The reward ad then lifts the total
  // to 0.25 + 1 = 1.25, which passes the threshold of 1 and is sent whole; the following 0.5 is
  // too little for a second event.
  Run("");
  Display<IRewardAd>(1);
  Display(0.5);
  EXPECT_THAT(JournalEvents("rich"), ElementsAre(R"({"currency":"USD","value":1.25})"));
}

TEST_F(UserValue, EachConditionFollowsItsOwnFields) {
  const std::string conditions = R"([
      {"event_name": "off"},
      {"event_name": "once", "value_threshold": 0, "single_event": true, "multi_shots_rate": 2},
      {"event_name": "window", "value_threshold": 0, "value_begin": 1, "value_end": 3, "value_rate": 0.5},
      {"event_name": "early", "value_threshold": 0, "time_limit": 3}])";
  // The three runs display revenues of 1, 3 and 5.
  for (const int hours : {0, 2, 4}) {
    Run(conditions, hours);
    Display(hours + 1);
  }
  // This condition names no threshold, and without one nothing is reported.
  EXPECT_THAT(Reported("off"), IsEmpty());
  // Both entries come from the first display, sent twice for the rate of 2; the single event then
  // stays silent in the later runs.
  EXPECT_THAT(Reported("once"), ElementsAre(1, 1));
  // Only 3 lies in the window and is sent as 3 * 0.5 = 1.5. The 1 is left out, so the lower bound
  // is exclusive and the upper one inclusive.
  EXPECT_THAT(Reported("window"), ElementsAre(1.5));
  EXPECT_THAT(Reported("early"), ElementsAre(1, 3));
}

TEST_F(UserValue, KeptValuesLeaveAtTheTickOrStartAfterTheWindowOpens) {
  const std::string conditions = R"([{"event_name": "day_2", "value_threshold": 0, "time_limit_begin": 24},
                                     {"event_name": "day_3", "value_threshold": 0, "time_limit_begin": 48}])";
  Run(conditions);
  Display(1);
  Display(2);
  Clock::Set(kStart.AddHours(25));
  // The window has been open for an hour, but kept values wait for a periodic check, which falls
  // between 59 and 61 seconds of stepping.
  StepSeconds(59);
  EXPECT_THAT(Reported("day_2"), IsEmpty());
  StepSeconds(2);
  EXPECT_THAT(Reported("day_2"), ElementsAre(1, 2));

  // Here "day_3" opens while the game is closed, so its values leave during the start. The second
  // run proves that they are not sent again.
  Run(conditions, 49);
  Run(conditions, 50);
  EXPECT_THAT(Reported("day_2"), ElementsAre(1, 2));
  EXPECT_THAT(Reported("day_3"), ElementsAre(1, 2));
}

TEST_F(UserValue, ActivationSendsTheFirst256KeptValuesAndLasts) {
  const std::string conditions =
      R"([{"event_name": "payer", "value_threshold": 0, "multi_shots_rate": 90, "activate_event_name": "win"}])";
  Run(conditions);
  // Each display is kept 90 times, 360 values in all. The 256 that are sent hold 90 ones, 90 twos
  // and 76 threes, so the last is a 3.
  for (const int revenue : {1, 2, 3, 4}) Display(revenue);
  EXPECT_THAT(Reported("payer"), IsEmpty());
  A::Resolve<IAnalysis>()->SendEvent("win");
  ASSERT_THAT(Reported("payer"), SizeIs(256));
  EXPECT_EQ(Reported("payer").back(), 3);

  Run(conditions);
  Display(5);
  // No new "win" was sent in this run, so the activation must have been saved.
  EXPECT_EQ(Reported("payer").back(), 5);
}

TEST_F(UserValue, FlushThatComesBackSendsEachValueOnce) {
  // Reporting "late" activates "other", and with it "late" itself, which flushes again.
  Run(R"([{"event_name": "late", "value_threshold": 0, "time_limit_begin": 1},
          {"event_name": "other", "value_threshold": 0, "activate_event_name": "late"}])");
  Display(1);
  Display(2);
  Clock::Set(kStart.AddHours(2));
  StepSeconds(61);
  // A flush that still held a value while sending it would send it again from the nested flush,
  // and the lists would grow longer.
  EXPECT_THAT(Reported("late"), ElementsAre(1, 2));
  EXPECT_THAT(Reported("other"), ElementsAre(1, 2));
}

TEST_F(UserValue, BlankActivatingNameWaitsForAnyActivatingEvent) {
  Run(R"([{"event_name": "blank", "value_threshold": 0, "activate_event_name": "  "},
          {"event_name": "free", "value_threshold": 0},
          {"event_name": "gated", "value_threshold": 0, "activate_event_name": "win"}])");
  Display(1);
  // The blank name is not matched literally: sending an event of the same blanks activates
  // nothing, whereas "win" counts because "gated" names it.
  A::Resolve<IAnalysis>()->SendEvent("  ");
  EXPECT_THAT(Reported("blank"), IsEmpty());
  EXPECT_THAT(Reported("free"), ElementsAre(1));
  A::Resolve<IAnalysis>()->SendEvent("win");
  EXPECT_THAT(Reported("blank"), ElementsAre(1));
  EXPECT_THAT(Reported("gated"), ElementsAre(1));
  EXPECT_THAT(DataFile("UserValueRecord"), Not(HasSubstr(R"("<IsActivated>k__BackingField":false)")));
}

TEST_F(UserValue, InternalBuildCountsAFixedRevenue) {
  Run(R"([{"event_name": "any", "value_threshold": 0}])");
  // Set after Run, so the id has to be looked up when the ad is displayed and not once at the
  // start. The 5 is then counted as 0.1.
  platform::AppSettings::Set("app_id", "com.example.inner");
  Display(5);
  EXPECT_THAT(Reported("any"), ElementsAre(0.1));
}

}  // namespace
}  // namespace devava::zorvan
