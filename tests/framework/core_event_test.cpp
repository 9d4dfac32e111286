/*
 * Checks the reporter that counts analytics events and sends an event of its own once every member
 * of a group has reached its threshold. Conditions come from a remote value and are stored, as are
 * the counts and the start date, so each Run continues from the files of the one before. Run sets
 * the clock and the remote value between Restart and Start, because the reporter reads them as it
 * starts. The reports are read from the journal, which also adds up over the runs.
 */
#include "engine/core/strings.h"
#include "framework/extensions/core_event_reporter.h"
#include "framework/remote_config/remote_config_setting.h"
#include "tests/framework/framework_test.h"

namespace devava::zorvan {
namespace {

class CoreEvents : public FrameworkTest {
 protected:
  void Run(const std::string& conditions, double hoursLater = 0) {
    Restart();
    Clock::Set(kStart.AddHours(hoursLater));
    Outside().remoteValues["core_event_config"] = conditions;
    Start();
  }

  /// A condition that is met by each `member`; `fields` lie over it.
  static std::string OnEach(const char* member, const char* name, const char* fields = "{}") {
    Json condition = {{"event_name", name}, {"multi_shots_rate", 1}, {"time_limit", -1}};
    condition["event_group"].push_back({{"event_name", member}, {"send_threshold", 1}});
    // update replaces whole top-level fields, so an event_group among the fields takes the place
    // of the default group and is not merged with it.
    condition.update(Json::parse(fields));
    return json::Write(condition);
  }

  static void Send(const char* name, int times = 1) {
    for (int i = 0; i < times; ++i) A::Resolve<IAnalysis>()->SendEvent(name);
  }

  // The fields are written in the order and number format in which they are stored, since a test
  // compares the file with this text.
  const std::string kFan =
      R"([{"event_key":"k","event_name":"fan","multi_shots_rate":1.0,"time_limit":-1,"single_event":false,)"
      R"("event_group":[{"event_name":"win","send_threshold":2},{"event_name":"spin","send_threshold":1}]}])";
};

TEST_F(CoreEvents, CountsLastAcrossRunsAndStartOverAfterAReport) {
  Run(kFan);
  // No record is written at the start; the first counted event creates it.
  EXPECT_EQ(DataFile("CoreEventRecord"), "absent");
  Send("win", 3);
  EXPECT_EQ(DataFile("CoreEventConditions"), R"({"<DataList>k__BackingField":)" + kFan + "}");
  EXPECT_EQ(DataFile("CoreEventRecord"),
            R"({"<StartDateTimeString>k__BackingField":"06/15/2022 10:00:00","<CoreEventInfos>k__BackingField":)"
            R"([{"eventKey":"k","<EventName>k__BackingField":"fan",)"
            R"("<CoreDict>k__BackingField":{"keys":["win"],"values":[3]},"<IsAced>k__BackingField":false}]})");

  Run(kFan);
  Send("spin", 2);
  Send("win", 2);
  // The first spin meets the 3 wins kept from the run before, which reports 3 and 1 and clears
  // both counts. The second spin and two new wins then make the second report.
  EXPECT_THAT(JournalEvents("fan"), ElementsAre(R"({"win":3,"spin":1})", R"({"win":2,"spin":1})"));
}

TEST_F(CoreEvents, StoredConditionsApplyUnlessASoundValueReplacesThem) {
  Run("[" + OnEach("win", "fan") + "]");
  size_t reports = 0;
  // Empty, broken, not a list, a list without objects, and a fraction where a whole number
  // belongs: each one leaves the stored conditions in force, so every run adds one report.
  for (const char* unsound : {"", "[{", "{}", "[null]", R"([{"time_limit": 1.5}])"}) {
    Run(unsound);
    Send("win");
    EXPECT_THAT(JournalEvents("fan"), SizeIs(++reports)) << unsound;
  }

  Restart();
  LoadSetting<RemoteConfigSetting>()->FirebaseSetting.Enable = false;
  Start();
  Send("win");
  EXPECT_THAT(JournalEvents("fan"), SizeIs(++reports));

  // An empty list is a sound value, unlike the empty text above. It replaces the stored
  // conditions, and the count of reports stays where it was.
  Run("[]");
  Send("win");
  EXPECT_THAT(JournalEvents("fan"), SizeIs(reports));
}

TEST_F(CoreEvents, SingleEventsAndTimeLimitsEndTheCounting) {
  const auto conditions =
      fmt::format("[{},{},{}]", OnEach("win", "once", R"({"single_event": true})"),
                  OnEach("win", "first_day", R"({"time_limit": 24})"), OnEach("win", "never", R"({"time_limit": 0})"));
  // The runs share the start date of the first. 23.9 hours is still within the limit of 24 and
  // 24.0 is not, so first_day reports twice. A limit of 0 is over from the start, and -1 sets
  // none.
  for (const double hours : {0.0, 23.9, 24.0}) {
    Run(conditions, hours);
    Send("win");
  }
  EXPECT_THAT(JournalEvents("once"), SizeIs(1));
  EXPECT_THAT(JournalEvents("first_day"), SizeIs(2));
  EXPECT_THAT(JournalEvents("never"), IsEmpty());
}

TEST_F(CoreEvents, CyclesAndHugeRatesEnd) {
  Run(fmt::format("[{},{},{},{}]", OnEach("self", "self"), OnEach("ping", "pong"), OnEach("pong", "ping"),
                  OnEach("win", "flood", R"({"multi_shots_rate": 1e30})")));
  for (const char* name : {"self", "ping", "win"}) Send(name);
  // One entry is the event sent and one the report. The report does not set off its own condition
  // again. In the same way ping leads to pong and pong to one more ping, where the chain ends.
  EXPECT_THAT(JournalEvents("self"), SizeIs(2));
  EXPECT_THAT(JournalEvents("ping"), SizeIs(2));
  EXPECT_THAT(JournalEvents("pong"), SizeIs(1));
  // A rate of 1e30 is far beyond the range of an int, so the number of shots has to be capped.
  EXPECT_THAT(JournalEvents("flood"), SizeIs(kMostShots));
}

TEST_F(CoreEvents, InfosKeepTheirKeysAcrossRenamesAndTwins) {
  // Both "k" conditions meet their first run without an info, and get one each. Later runs give both to the first
  // info, where the later one wins, under the first one's name.
  const std::string twins = fmt::format("[{},{}]", OnEach("win", "a", R"({"event_key": "k", "single_event": true})"),
                                        OnEach("win", "a2", R"({"event_key": "k"})"));
  Run(twins);
  Send("win");
  Run(twins);
  Send("win", 2);
  // The first run gives one "a" and one "a2". In the second the later condition, which is no
  // single event, reports both wins under the name "a", so 1 + 2 = 3.
  EXPECT_THAT(JournalEvents("a"), SizeIs(3));
  EXPECT_THAT(JournalEvents("a2"), SizeIs(1));

  // Renaming an event without a key starts it afresh; the old info stays in the file, and reports no more.
  Run("[" + OnEach("spin", "b", R"({"event_group": [{"event_name": "spin", "send_threshold": 2}]})") + "]");
  Send("spin");
  Run("[" + OnEach("spin", "c", R"({"event_group": [{"event_name": "spin", "send_threshold": 2}]})") + "]");
  Send("spin");
  EXPECT_THAT(JournalEvents("b"), IsEmpty());
  EXPECT_THAT(JournalEvents("c"), IsEmpty());
  // The one spin counted for "b" does not carry over to "c", so "c" needs this second spin of its
  // own to reach 2.
  Send("spin");
  EXPECT_THAT(JournalEvents("c"), ElementsAre(R"({"spin":2})"));
  EXPECT_THAT(
      DataFile("CoreEventRecord"),
      HasSubstr(R"({"eventKey":"b","<EventName>k__BackingField":"b",)"
                R"("<CoreDict>k__BackingField":{"keys":["spin"],"values":[1]},"<IsAced>k__BackingField":false})"));
}

TEST_F(CoreEvents, UnreadableStartRestartsTheTimeLimit) {
  const std::string firstDay = "[" + OnEach("win", "first_day", R"({"time_limit": 24})") + "]";
  Run(firstDay);
  Send("win");
  const std::string record = DataFile("CoreEventRecord");
  // Spoils only the date and leaves the counts readable, so the next run has to cope with the
  // start alone.
  files::Write(data.Path() / "CoreEventRecord",
               strings::ReplaceAll(record, "06/15/2022 10:00:00", "the fifteenth of June"));
  Run(firstDay, 30);
  Send("win");
  EXPECT_THAT(JournalEvents("first_day"), SizeIs(2));
  // The new start is the time of the second run: June 15 at 10:00 plus 30 hours is June 16 at
  // 16:00. With the old start those 30 hours would have passed the limit of 24, and there would be
  // one report.
  EXPECT_THAT(DataFile("CoreEventRecord"), HasSubstr(R"("06/16/2022 16:00:00")"));
}

TEST_F(CoreEvents, RateIsTheAverageNumberOfShots) {
  for (const auto& [rate, average] : {std::pair{2.25f, 2.25}, {1, 1}, {0, 0}, {-1.5f, 0}}) {
    int shots = 0;
    for (int i = 0; i < 2000; ++i) shots += DrawShots(rate);
    // The shots are random, so only the average is compared. If 2.25 gives 2 shots or, one time in
    // four, 3, the average of 2000 draws strays by about 0.01, which leaves 0.04 as a wide margin.
    // Negative rates give no shots.
    EXPECT_NEAR(shots / 2000.0, average, 0.04) << rate;
  }
}

}  // namespace
}  // namespace devava::zorvan
