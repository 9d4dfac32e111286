/*
 * Checks how analytics calls travel from the module to Firebase, Facebook and Adjust, and how the
 * privacy state and the policy pages behave. Calls made before a service is ready wait in a queue
 * and go out once it starts, unless a refusal of privacy drops them first. Most tests read the
 * journal that the simulated services write, which lasts over restarts. Where a service has to
 * fail on cue, a scripted Facebook takes the place of the simulated one. Settings and replacements
 * have to be in place before Start.
 */
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/component_registry.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/analysis/analysis_module.h"
#include "framework/core/web_util.h"
#include "main/components.h"
#include "tests/framework/framework_test.h"

namespace devava::zorvan {
namespace {

class Analysis : public FrameworkTest {
 protected:
  static IAnalysis& Api() { return *A::Resolve<IAnalysis>(); }
  static IPrivacy& Privacy() { return *A::Resolve<IPrivacy>(); }
};

/// Starts, or fails to, when the test says so.
struct ScriptedFacebook : platform::FacebookSdk {
  bool IsInitialized() const override { return initialized; }
  // Only keeps the two callbacks; nothing is reported until a test calls them. Whether
  // initComplete then means success or failure depends on the initialized flag at that moment.
  void Init(Action done, Callback<bool> shown) override { std::tie(initComplete, gameShown) = std::tie(done, shown); }
  void ActivateApp() override {}
  void LogAppEvent(const std::string& name, std::optional<float>, const platform::AnalyticsParameters&) override {
    events.push_back(name);
  }
  void FetchDeferredAppLink(Callback<const AppLink&>) override {}

  bool initialized = false;
  Action initComplete;
  Callback<bool> gameShown;
  std::vector<std::string> events;
};

TEST_F(Analysis, EarlyCallsWaitAndThenGoOutAsKeysPropertiesEvents) {
  StartFramework();
  Api().SendEvent("early");
  // The calls are made in the order event, property, crash key, the reverse of the order in which
  // they have to go out.
  Api().SetUserProperty("level", "3");
  A::Resolve<ICrash>()->SetCrashKey("testKey", "testValue");
  EXPECT_THAT(JournalEvents("early"), IsEmpty());
  Step(3);
  const std::string journal = DataFile("journal.jsonl");
  const size_t key = journal.find(R"("firebase","call":"crash_key","name":"testKey","params":{"value":"testValue"})");
  const size_t property = journal.find(R"("firebase","call":"property","name":"level","params":{"value":"3"})");
  const size_t event = journal.find(R"("firebase","call":"event","name":"early")");
  // find gives npos, the largest size_t, for a missing entry. The chain of comparisons thus fails
  // if the key or the property is absent, and the last condition covers the event.
  EXPECT_TRUE(key < property && property < event && event != journal.npos) << journal;
  EXPECT_THAT(JournalEvents("early", "facebook"), SizeIs(1));
}

TEST_F(Analysis, ParametersKeepTheirTypesAndTheLastOfARepeatedKey) {
  Start();
  // The second "n" overwrites the value but keeps the place of the first, so 7 leads the output.
  // An absent value is sent as the text "null" and true as "True", while numbers stay numbers.
  Api().SendEvent("all", {{"n", 1}, {"f", 2.5f}, {"t", "x"}, {"none", std::nullopt}, {"b", true}, {"n", 7}});
  for (const char* service : {"firebase", "facebook"}) {
    EXPECT_THAT(JournalEvents("all", service), ElementsAre(R"({"n":7,"f":2.5,"t":"x","none":"null","b":"True"})"));
  }
}

TEST_F(Analysis, FacebookSumsOnlyAFractionalValue) {
  Start();
  // A whole 3 gives no sum, a fractional 2.5 does, and valueToSum goes before value when both are
  // given.
  const std::pair<std::vector<EventParameter>, Json> cases[] = {
      {{{"value", 2.5}}, 2.5}, {{{"value", 3}}, nullptr}, {{{"valueToSum", 1.5}, {"value", 2.5}}, 1.5}};
  for (const auto& [parameters, sum] : cases) {
    Api().SendEvent("paid", parameters);
    EXPECT_EQ(json::Member(JournalEntries("facebook", "event", "paid").back(), "value_to_sum"), sum);
  }
}

TEST_F(Analysis, RefusalLastsAndDropsSensitiveEventsEvenQueuedOnes) {
  StartFramework();
  EXPECT_FALSE(Privacy().PrivacyIsRefused());
  EXPECT_FALSE(Privacy().PrivacyIsProcessed());
  Api().SendEvent("sensitive", true, {});
  Api().SendEvent("plain", false, {});
  // Refused while both events still wait: only the one marked as sensitive is dropped from the
  // queue.
  Privacy().SetPrivacyIsRefused(true);
  Step(3);
  EXPECT_THAT(JournalEvents("plain"), SizeIs(1));
  EXPECT_THAT(DataFile("journal.jsonl"), Not(HasSubstr("sensitive")));

  // The refusal is stored, so a new run starts with it and counts the question as answered.
  // Withdrawing it lets sensitive events out again at once.
  Restart();
  Start();
  EXPECT_TRUE(Privacy().PrivacyIsRefused());
  EXPECT_TRUE(Privacy().PrivacyIsProcessed());
  Privacy().SetPrivacyIsRefused(false);
  Api().SendEvent("sensitive", true, {});
  EXPECT_THAT(JournalEvents("sensitive"), SizeIs(1));
  EXPECT_EQ(Preferences::Instance().GetInt("privacyIsAgreed"), 1);
  EXPECT_EQ(Preferences::Instance().GetFloat("privacyAgreedVersion"), 1);
}

TEST_F(Analysis, NoPageOpensWithoutAPanelToCloseIt) {
  LoadSetting<AnalysisSetting>()->PrivacySetting.PrivacyWebPanel = "NoSuchLayout";
  Start();
  // The panel is what closes the page, so without its layout the web view must not open at all.
  // The call returns null and logs one fault.
  EXPECT_FALSE(Privacy().OpenPrivacyWeb(PrivacyAgreementType::PrivacyPolicy));
  EXPECT_FALSE(WebUtil::WebViewIsDisplaying());
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(Analysis, PolicyPanelIsMadeOnceAndAnewAfterItsRelease) {
  RegisterGameComponents(ComponentRegistry::Instance());
  Start();
  IPrivacyWeb* panel = Privacy().OpenPrivacyWeb(PrivacyAgreementType::PrivacyPolicy);
  ASSERT_TRUE(panel);
  // Another page reuses the panel that exists, so callers may hold the pointer until
  // ReleasePrivacyWeb.
  EXPECT_EQ(Privacy().OpenPrivacyWeb(PrivacyAgreementType::TermsOfService), panel);
  EXPECT_EQ(Privacy().LoadPrivacyWeb(), panel);
  EXPECT_TRUE(WebUtil::WebViewIsDisplaying());
  // 2 is no known agreement type, and it is refused with an exception instead of opening some
  // default page.
  EXPECT_THROW(Privacy().OpenPrivacyWeb(static_cast<PrivacyAgreementType>(2)), std::out_of_range);

  Privacy().ReleasePrivacyWeb();
  EXPECT_FALSE(WebUtil::WebViewIsDisplaying());
  // One step lets the release take its course before the panel is made again.
  Step(1);
  EXPECT_TRUE(Privacy().OpenPrivacyWeb(PrivacyAgreementType::PrivacyPolicy));
  EXPECT_TRUE(WebUtil::WebViewIsDisplaying());
}

TEST_F(Analysis, PagesOpenInTheLanguageOfTheMomentWhereItHasThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"de", "Web/privacy.de.html"},
      {"zh-Hant", "Web/privacy.zh-Hant.html"},
      {"ar", "Web/privacy.ar.html"},
      // English is the page itself; a language without pages, and a tag that would name another file, keep to it.
      {"en", "Web/privacy.html"},
      {"fi", "Web/privacy.html"},
      {"", "Web/privacy.html"},
      {"../terms", "Web/privacy.html"},
      {"de/../../x", "Web/privacy.html"},
  };
  // The tag goes in before the extension, so "de" turns privacy.html into privacy.de.html. Pages
  // on the web keep their address whatever the language is.
  for (const auto& [tag, page] : cases) EXPECT_EQ(AnalysisModule::PageOfLanguage("Web/privacy.html", tag), page) << tag;
  EXPECT_EQ(AnalysisModule::PageOfLanguage("https://devava.invalid/privacy.html", "de"),
            "https://devava.invalid/privacy.html");

  RegisterGameComponents(ComponentRegistry::Instance());
  Start();
  std::string language = "ja";
  // The callback reads the variable by reference and is asked at each opening, so assigning to
  // language is enough to change the next page.
  Privacy().SetPageLanguage([&language] { return language; });
  const auto opened = [this](PrivacyAgreementType type, const std::string& page) {
    Privacy().OpenPrivacyWeb(type);
    Step(3);
    // The whole log is searched and the count has to be 1, so the page must have been loaded
    // exactly once since the test began.
    return std::ranges::count(logLines, "CallOnLoaded[file://" + (data.Path() / page).string() + "]") == 1;
  };
  EXPECT_TRUE(opened(PrivacyAgreementType::TermsOfService, "Web/terms.ja.html"));
  // The picture and the script of the page come with it.
  for (const char* extension : {".jpg", ".js"}) {
    EXPECT_EQ(DataFile(std::string("Web/terms.ja") + extension),
              files::Read(Folders::Packaged() / (std::string("Web/terms") + extension)));
  }
  language = "th";
  EXPECT_TRUE(opened(PrivacyAgreementType::PrivacyPolicy, "Web/privacy.th.html"));
  language = "fi";
  EXPECT_TRUE(opened(PrivacyAgreementType::PrivacyPolicy, "Web/privacy.html"));
}

TEST_F(Analysis, FailedServiceKeepsItsNewestThousand) {
  LoadSetting<AnalysisSetting>()->FirebaseSetting.Enable = false;
  // The replacement has to be provided before Start, so that the module hands its callbacks to
  // this object. Firebase is off, which leaves Facebook as the only service that can receive the
  // events.
  auto& facebook = platform::FacebookSdk::Provide<ScriptedFacebook>();
  Start();
  // The initialized flag is still false, so this reports a failure. Events sent from now on are
  // kept, but only the newest 1000.
  facebook.initComplete();
  for (int i = 1; i <= 1200; ++i) Api().SendEvent(std::to_string(i));
  EXPECT_THAT(facebook.events, IsEmpty());
  EXPECT_THAT(JournalNames("firebase", "event"), IsEmpty());

  facebook.initialized = true;
  facebook.initComplete();
  ASSERT_THAT(facebook.events, SizeIs(1000));
  // 1200 events less the 1000 kept leaves 200 dropped from the front, so the oldest one left is
  // 201. A later success sends them all.
  EXPECT_EQ(facebook.events.front(), "201");

  // Facebook reports that the game is hidden, and game time stops.
  facebook.gameShown(false);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Analysis, FailureCutsWhatWaitedToTheNewestThousand) {
  LoadSetting<AnalysisSetting>()->FirebaseSetting.Enable = false;
  auto& facebook = platform::FacebookSdk::Provide<ScriptedFacebook>();
  Start();
  // Here the events are queued before any outcome is known, so the cut falls on the failure itself
  // and not on each new event.
  for (int i = 1; i <= 1200; ++i) Api().SendEvent(std::to_string(i));
  facebook.initComplete();
  facebook.initialized = true;
  facebook.initComplete();
  ASSERT_THAT(facebook.events, SizeIs(1000));
  EXPECT_EQ(facebook.events.front(), "201");
}

TEST_F(Analysis, ReferrerIsCutAtCharacters) {
  const auto umlauts = [](size_t count) { return strings::FromCodePoints(std::u32string(count, U'ä')); };
  // The text has 250 characters but 499 bytes, since ä takes two bytes in UTF-8. The single-byte x
  // shifts the rest, so that a cut after 100 bytes would split an ä. Pieces of 100 characters give
  // 100, 100 and 50.
  Outside().referrer = "x" + umlauts(249);
  Start();
  const Json pieces = {{"referrer_0", "x" + umlauts(99)}, {"referrer_1", umlauts(100)}, {"referrer_2", umlauts(50)}};
  EXPECT_THAT(JournalEvents("analysis_referrer"), ElementsAre(json::Write(pieces)));
}

TEST_F(Analysis, OnlyOurOwnAppLinkNamesATrafficSource) {
  // Only the first link has both the right scheme and the right authority. Its campaign is
  // decoded, "adx" does not count as "ad", and "ad=2" stands in the fragment, outside the query,
  // so both remaining fields are "null".
  for (const char* link : {"analysis://authority/x?campaign=new%20year+sale&adx=1#ad=2", "https://authority?ad=1",
                           "analysis://authority.example?ad=1", "analysis:", ""}) {
    Restart();
    Outside().deferredAppLink = link;
    Start();
  }
  // The journal spans all five runs, so a single entry shows that the other four links reported
  // nothing.
  EXPECT_THAT(JournalEvents("trafficsource"),
              ElementsAre(R"({"campaign":"new year sale","adset":"null","ad":"null"})"));
}

TEST_F(Analysis, AdjustReportsAttributionAndTracksByToken) {
  Outside().attribution = platform::PlatformConfig::Texts{{"network", "Organic"}, {"trackerToken", "t0k"}};
  Start();
  // Fields missing from the attribution are still sent, as the text "null".
  EXPECT_THAT(JournalEvents("adjust_deeplink"),
              ElementsAre(R"({"network":"Organic","campaign":"null","adgroup":"null","creative":"null",)"
                          R"("trackerName":"null","trackerToken":"t0k"})"));
  A::Resolve<IAttribution>()->TrackEvent("abc123");
  EXPECT_THAT(JournalEntries("adjust", "event"), SizeIs(1));
  // The event is recorded, but its token must not appear anywhere in the journal.
  EXPECT_THAT(DataFile("journal.jsonl"), Not(HasSubstr("abc123")));
}

}  // namespace
}  // namespace devava::zorvan
