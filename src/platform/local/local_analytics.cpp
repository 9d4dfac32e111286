// The stand-ins of the analytics, attribution and push services. All that they are given goes to the journal.

#include "engine/core/dispatcher.h"
#include "engine/core/json.h"
#include "platform/adjust_sdk.h"
#include "platform/facebook_sdk.h"
#include "platform/firebase_sdk.h"
#include "platform/install_plugins.h"
#include "platform/journal.h"
#include "platform/messaging_sdk.h"
#include "platform/platform_config.h"

namespace devava::platform {
namespace {

// Each value keeps its own JSON type: a number is written as a number, not as text.
Json ToJson(const AnalyticsParameters& parameters) {
  Json object = Json::object();
  for (const auto& [key, value] : parameters) object[key] = std::visit([](const auto& v) { return Json(v); }, value);
  return object;
}

// Events, user properties and crash keys share the service name "firebase" in the journal; the
// call name tells them apart.
class LocalFirebase : public FirebaseSdk {
 public:
  void CheckAndFixDependencies(Callback<bool> done) override {
    Post(this, [done] { done(PlatformConfig::Instance().firebaseAvailable); });
  }
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
    Journal::Write("firebase", "event", name, ToJson(parameters));
  }
  void SetUserProperty(const std::string& key, const std::string& value) override {
    Journal::Write("firebase", "property", key, {{"value", value}});
  }
  void SetCrashKey(const std::string& key, const std::string& value) override {
    Journal::Write("firebase", "crash_key", key, {{"value", value}});
  }
};

class LocalMessaging : public MessagingSdk {
 public:
  LocalMessaging() {
    // Posted, not raised here: the object is built by the first Instance() call, and its caller
    // needs time to subscribe to onToken.
    Post(this, [this] { onToken.Raise("local-device"); });
  }
};

class LocalFacebook : public FacebookSdk {
 public:
  bool IsInitialized() const override { return initialized; }

  // `done` is called even when the configuration makes Facebook unavailable, so the caller must
  // ask IsInitialized for the outcome. That is set first, so `done` itself can already ask. The
  // second callback is not used.
  void Init(Action done, Callback<bool>) override {
    Post(this, [this, done] {
      initialized = PlatformConfig::Instance().facebookAvailable;
      done();
    });
  }

  void ActivateApp() override { Journal::Write("facebook", "activate"); }

  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const AnalyticsParameters& parameters) override {
    Json extras = Json::object();
    // The test is for presence, not for zero: a sum of 0 is written, and a missing one leaves the
    // key out.
    if (valueToSum) extras["value_to_sum"] = json::Float(*valueToSum);
    Journal::Write("facebook", "event", name, ToJson(parameters), extras);
  }

  void FetchDeferredAppLink(Callback<const AppLink&> done) override {
    // The link is copied into the lambda, and the one configured text fills both members of the
    // AppLink.
    Post(this, [done, link = PlatformConfig::Instance().deferredAppLink] { done({link, link}); });
  }

 private:
  bool initialized = false;
};

// The app token and the event tokens stay out of the journal.
class LocalAdjust : public AdjustSdk {
 public:
  void Start(const Config& config) override {
    Journal::Write("adjust", "start", "",
                   {{"environment", config.environment},
                    {"log_level", config.logLevel},
                    {"allow_suppress", config.allowSuppressLogLevel}});
    // Without an attribution object in platform.json, `attributionChanged` is never called.
    if (const auto& fields = PlatformConfig::Instance().attribution) {
      // The callback and the attribution are captured by value, because `config` is only a
      // reference and may be gone when this runs.
      Post(this, [changed = config.attributionChanged, attribution = ToAttribution(*fields)] { changed(attribution); });
    }
  }

  // Since the token is left out, the entries of different events differ only in their time.
  void TrackEvent(const std::string&) override { Journal::Write("adjust", "event"); }

 private:
  // Fields that are not configured become nullopt: {"network": "A", "campaign": "B"} gives those
  // two and leaves the other four empty. The values are passed by position, so their order must
  // follow that of Attribution.
  static Attribution ToAttribution(const PlatformConfig::Texts& fields) {
    const auto field = [&](std::string_view key) {
      const auto found = fields.find(key);
      return found == fields.end() ? std::nullopt : std::optional(found->second);
    };
    return {field("network"),  field("campaign"),    field("adgroup"),
            field("creative"), field("trackerName"), field("trackerToken")};
  }
};

class LocalInstallPlugins : public InstallPlugins {
 public:
  // Answers with success even when the configured referrer is empty; the error callback is not
  // used.
  void GetReferrer(Callback<const std::string&> onSuccess, Callback<const std::string&>) override {
    Post(this, [onSuccess] { onSuccess(PlatformConfig::Instance().referrer); });
  }
  void StartUsageReporter() override { Journal::Write("system", "usage_reporter"); }
};

}  // namespace

// Each MakeLocal is called by OutsideService::Instance() on first use, unless Provide() has
// already set another implementation.
std::unique_ptr<FirebaseSdk> FirebaseSdk::MakeLocal() { return std::make_unique<LocalFirebase>(); }
std::unique_ptr<MessagingSdk> MessagingSdk::MakeLocal() { return std::make_unique<LocalMessaging>(); }
std::unique_ptr<FacebookSdk> FacebookSdk::MakeLocal() { return std::make_unique<LocalFacebook>(); }
std::unique_ptr<AdjustSdk> AdjustSdk::MakeLocal() { return std::make_unique<LocalAdjust>(); }
std::unique_ptr<InstallPlugins> InstallPlugins::MakeLocal() { return std::make_unique<LocalInstallPlugins>(); }

}  // namespace devava::platform
