/*
 * Runs the remote config module against a simulated Firebase and checks which source each value
 * comes from. A test arranges Outside() and the loaded settings first and then calls Start,
 * because the fetch is made while the framework starts and runs its first frames. Afterwards it
 * reads values and the fetch result through the interface that the framework resolves. Restart
 * separates the runs within one test, and the arrangements for the next run follow it.
 */
#include "framework/remote_config/remote_config_module.h"
#include "platform/app_settings.h"
#include "tests/framework/framework_test.h"

namespace devava::zorvan {
namespace {

class RemoteConfig : public FrameworkTest {
 protected:
  // Resolved anew on each call, so the helpers keep working after a Restart in the middle of a
  // test.
  static IRemoteConfig& Remote() { return *A::Resolve<IRemoteConfig>(); }
  // Steps no frames itself, so a caller first runs Start or waits until the task is complete.
  static FetchResult Fetched() { return Remote().GetFetchResultAsync(RemoteSource::Firebase).Result(); }
  static std::pair<std::string, ValueSource> Read(std::string_view key, RemoteSource source = RemoteSource::Firebase) {
    const ConfigValue value = Remote().GetValue(key, source);
    return {value.StringValue(), value.Source};
  }
};

using testing::Pair;

TEST_F(RemoteConfig, FetchedValuesLieOverTheDefaultsAndOutlastAFailedFetch) {
  Outside().remoteValues = {{"exp_gamebg", "A"}, {"group", " -3 "}};
  StartFramework();
  // StartFramework alone steps no fixed number of frames as Start does, so the test waits here for
  // the fetch to end.
  ASSERT_TRUE(StepUntil([] { return Remote().GetFetchResultAsync(RemoteSource::Firebase).IsComplete(); }));
  EXPECT_EQ(Fetched(), FetchResult::Success);
  EXPECT_THAT(Read("exp_gamebg"), Pair("A", ValueSource::Remote));
  EXPECT_THAT(Read("dailypush_v1"), Pair("9|11|19", ValueSource::Local));
  // An unknown key reads as empty text with the source None, while asking for it as a number
  // throws, as the last check of this run shows.
  EXPECT_THAT(Read("unknown"), Pair("", ValueSource::None));
  // The fetched text is " -3 ", so the conversion has to accept blanks around the number.
  EXPECT_EQ(Remote().GetValue("group", RemoteSource::Firebase).LongValue(), -3);
  EXPECT_THROW(Remote().GetValue("unknown", RemoteSource::Firebase).LongValue(), std::runtime_error);

  Restart();
  Outside().remoteFetchSucceeds = false;
  Start();
  EXPECT_EQ(Fetched(), FetchResult::Failure);
  // "A" was fetched in the run before and still counts as Remote, although this run's fetch
  // failed.
  EXPECT_THAT(Read("exp_gamebg"), Pair("A", ValueSource::Remote));

  Restart();
  Start();
  // The fetch is no longer made to fail and "A" is not offered again, so the default "B" has to
  // come back.
  EXPECT_THAT(Read("exp_gamebg"), Pair("B", ValueSource::Local));
}

TEST_F(RemoteConfig, FetchFailsWithoutFirebaseOrBeforeTheModuleHasStarted) {
  Outside().firebaseAvailable = false;
  Start();
  EXPECT_EQ(Fetched(), FetchResult::Failure);

  // Built directly instead of through the registry, so it never starts; its fetch result must be
  // there at once, without a frame in between.
  RemoteConfigModule unstarted;
  EXPECT_EQ(unstarted.GetFetchResultAsync(RemoteSource::Firebase).Result(), FetchResult::Failure);
  EXPECT_THROW(unstarted.GetValue("exp_gamebg", RemoteSource::Firebase).StringValue(), std::runtime_error);
}

TEST_F(RemoteConfig, DebugSourceServesTheLocalValuesOnlyWhenSwitchedOn) {
  Start();
  EXPECT_THAT([] { Read("flag", RemoteSource::Debug); },
              testing::ThrowsMessage<std::runtime_error>("[RemoteSource]Debug 没有启用"));

  Restart();
  // The setting is changed between Restart and Start, so that the module finds the debug switch on
  // when it starts.
  LoadSetting<RemoteConfigSetting>()->Read(Json::parse(R"({"Debug": true, "ConfigList": {"flag": true, "n": 2}})"));
  Outside().remoteValues = {{"n", "5"}};
  Start();
  EXPECT_THAT(Read("flag", RemoteSource::Debug), Pair("True", ValueSource::Local));
  // The remote value of "n" is 5, yet the debug source answers 2 from its own list. It also spells
  // a JSON true as "True".
  EXPECT_THAT(Read("n", RemoteSource::Debug), Pair("2", ValueSource::Local));
}

TEST_F(RemoteConfig, OnlyAnInternalDebugBuildFetchesUncached) {
  // Zero cache hours need both conditions: an id that ends in ".inner" and the debug switch.
  // "inner.a" has the word in the wrong place and stays at 6 hours.
  for (const auto& [id, debug, hours] : {std::tuple{"a.inner", true, 0}, {"a.inner", false, 6}, {"inner.a", true, 6}}) {
    Restart();
    platform::AppSettings::Set("app_id", id);
    LoadSetting<RemoteConfigSetting>()->Debug = debug;
    Start();
    EXPECT_EQ(JournalEntries("firebase", "fetch").back()["params"]["cache_hours"], hours) << id << debug;
  }
}

/// Firebase as it answers a fetch that does not succeed.
class UnluckySdk : public platform::RemoteConfigSdk {
 public:
  // The defaults are stored before done is called, so a callback that reads a value at once
  // already finds them.
  void SetDefaults(Values values, Action done) override {
    defaults = std::move(values);
    done();
  }
  // Ends within the call itself with the result the test has set, without waiting for a frame.
  void Fetch(TimeSpan, Callback<RequestEnd> done) override { done(end); }
  FetchInfo LastFetch() const override { return info; }
  void Activate(Action done) override { done(); }
  std::vector<std::string> Keys() const override { return {}; }
  Value GetValue(std::string_view key) const override {
    const auto found = defaults.find(key);
    return found == defaults.end() ? Value() : Value{found->second, Source::DefaultValue};
  }

  RequestEnd end = RequestEnd::Failed;
  FetchInfo info;
  Values defaults;
};

TEST_F(RemoteConfig, UnsuccessfulFetchSaysWhyAndLeavesTheDefaults) {
  using Sdk = platform::RemoteConfigSdk;
  const DateTime until(2022, 6, 15, 12, 0);
  const struct {
    Sdk::RequestEnd end;
    Sdk::FetchInfo info;
    std::vector<std::string> lines;
  } cases[] = {
      {Sdk::RequestEnd::Failed,
       {.status = Sdk::FetchStatus::Failure, .reason = Sdk::FailureReason::Throttled, .throttledEndTime = until},
       {"Fetch encountered an error.", "Fetch throttled until " + until.Format()}},
      {Sdk::RequestEnd::Failed,
       {.status = Sdk::FetchStatus::Failure, .reason = Sdk::FailureReason::Error},
       {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
      {Sdk::RequestEnd::Cancelled,
       {.status = Sdk::FetchStatus::Pending},
       {"Fetch canceled.", "Latest Fetch call still pending."}},
  };
  for (const auto& [end, info, lines] : cases) {
    Restart();
    // Cleared for each case, or a line logged by an earlier case could satisfy the check of a
    // later one.
    logLines.clear();
    LoadSetting<RemoteConfigSetting>()->LogLevel = LogLevel::Info;
    // Provided after Restart and before Start, so that the module's one fetch in this round meets
    // the prepared end and info.
    auto& sdk = Sdk::Provide<UnluckySdk>();
    sdk.end = end;
    sdk.info = info;
    Start();
    EXPECT_EQ(Fetched(), FetchResult::Failure);
    std::vector<std::string> expected{"[Info]A_REMOTE_CONFIG : FIREBASE     : Fetching data..."};
    for (const std::string& line : lines) expected.push_back("[Info]A_REMOTE_CONFIG : FIREBASE     : " + line);
    EXPECT_THAT(logLines, testing::IsSupersetOf(expected));
    EXPECT_THAT(Read("exp_alignment"), Pair("A", ValueSource::Local));
  }
}

}  // namespace
}  // namespace devava::zorvan
