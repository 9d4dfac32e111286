/*
 * Serves configuration values in three layers: defaults set by the game, values fetched from the
 * platform configuration, and active values, which are saved in the data folder. Fetch only fills
 * `fetched`; Activate makes those values active and saves them, so a restart begins with the last
 * activated set. Reads look at the active values first and then at the defaults, so a fetch has no
 * visible effect until Activate runs.
 */
#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/json.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/journal.h"
#include "platform/platform_config.h"
#include "platform/remote_config_sdk.h"

namespace devava::platform {
namespace {

/// Fetches from platform.json. It keeps no fetch cache, so an edit of that file counts from the next start.
class LocalRemoteConfig : public RemoteConfigSdk {
 public:
  LocalRemoteConfig() {
    const auto stored = json::Parse(files::Read(ActiveFile()).value_or(""));
    if (!stored || !stored->is_object()) return;
    for (const auto& [key, value] : stored->items()) {
      // A stored member that cannot be read as text is skipped, and its key falls back to the
      // default.
      if (const auto text = json::As<std::string>(value)) active[key] = *text;
    }
  }

  void SetDefaults(Values values, Action done) override {
    defaults = std::move(values);
    Post(this, done);
  }

  void Fetch(TimeSpan cacheExpiration, Callback<RequestEnd> done) override {
    Journal::Write("firebase", "fetch", "remote_config", {{"cache_hours", cacheExpiration.TotalHours()}});
    Post(this, [this, done] { done(Download() ? RequestEnd::Completed : RequestEnd::Failed); });
  }

  FetchInfo LastFetch() const override { return lastFetch; }

  void Activate(Action done) override {
    Post(this, [this, done] {
      // Nothing is written when no fetch has succeeded yet or the values are unchanged; `done` is
      // called in either case.
      if (fetched && *fetched != active) {
        // The whole set is replaced, not merged: a key that the new values lack goes back to its
        // default.
        active = *fetched;
        files::Write(ActiveFile(), json::Write(active, 2));
      }
      done();
    });
  }

  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, text] : active) keys.push_back(key);
    for (const auto& [key, text] : defaults) {
      // With active keys a and b and defaults b and c, the answer is a, b, c: b is listed once.
      if (!active.contains(key)) keys.push_back(key);
    }
    return keys;
  }

  Value GetValue(std::string_view key) const override {
    if (const auto found = active.find(key); found != active.end()) return {found->second, Source::RemoteValue};
    if (const auto found = defaults.find(key); found != defaults.end()) return {found->second, Source::DefaultValue};
    return {};
  }

 private:
  static std::filesystem::path ActiveFile() { return Folders::Data() / "remote_config_active.json"; }

  bool Download() {
    const PlatformConfig& config = PlatformConfig::Instance();
    // Like the real service, it reaches nothing while the network is off.
    if (!config.remoteFetchSucceeds || !Http::Instance().IsNetworkOn()) {
      // `fetched` is left alone, so values from an earlier successful fetch can still be
      // activated.
      lastFetch = {.status = FetchStatus::Failure, .reason = FailureReason::Error};
      return false;
    }
    fetched = config.remoteValues;
    lastFetch = {.status = FetchStatus::Success, .fetchTime = Clock::UtcNow()};
    return true;
  }

  Values defaults;
  Values active;
  std::optional<Values> fetched;
  FetchInfo lastFetch;
};

}  // namespace

std::unique_ptr<RemoteConfigSdk> RemoteConfigSdk::MakeLocal() { return std::make_unique<LocalRemoteConfig>(); }

}  // namespace devava::platform
