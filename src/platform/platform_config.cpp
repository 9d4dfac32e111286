#include "platform/platform_config.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace devava::platform {
namespace {

Json ReadFile() {
  const auto text = files::Read(Folders::Data() / "platform.json");
  // A missing file is normal and gives no warning, unlike one that does not hold an object.
  if (!text) return Json::object();
  if (const auto root = json::Parse(*text); root && root->is_object()) return *root;
  logging::Warning("platform.json is not a JSON object, and is ignored");
  return Json::object();
}

template <class T>
void Update(const Json& object, std::string_view key, T& field) {
  // The field's present value is the fallback: {"fill": false} changes `fill` and leaves the delay
  // and the revenue as they were.
  field = json::Get(object, key, field);
}

void UpdateAd(const Json& object, PlatformConfig::Ad& ad) {
  Update(object, "fill", ad.fill);
  Update(object, "load_seconds", ad.loadSeconds);
  Update(object, "revenue", ad.revenue);
}

std::optional<PlatformConfig::Texts> ReadTexts(const Json& object) {
  if (!object.is_object()) return std::nullopt;
  PlatformConfig::Texts texts;
  for (const auto& [key, value] : object.items()) {
    // Text is kept without quotes, and other values become their JSON text: 5 gives "5" and true
    // gives "true". A null counts as absent.
    if (!value.is_null()) texts[key] = json::As<std::string>(value).value_or(json::Write(value));
  }
  return texts;
}

}  // namespace

PlatformConfig::PlatformConfig() {
  const Json root = ReadFile();

  const Json& ads = json::Member(root, "ads");
  UpdateAd(json::Member(ads, "interstitial"), interstitial);
  UpdateAd(json::Member(ads, "rewarded"), rewarded);
  UpdateAd(json::Member(ads, "banner"), banner);

  const Json& remote = json::Member(root, "remote_config");
  // Only the word "failure" makes fetches fail; a missing entry means success.
  remoteFetchSucceeds = json::Get<std::string>(remote, "fetch") != "failure";
  remoteValues = ReadTexts(json::Member(remote, "values")).value_or(Texts());

  Update(json::Member(root, "permissions"), "granted", permissionsGranted);
  Update(json::Member(root, "firebase"), "available", firebaseAvailable);
  Update(json::Member(root, "firebase"), "referrer", referrer);
  Update(json::Member(root, "facebook"), "available", facebookAvailable);
  Update(json::Member(root, "facebook"), "app_link", deferredAppLink);
  // Kept as nullopt when there is no such object, which differs from an empty one: LocalAdjust
  // then reports no attribution at all.
  attribution = ReadTexts(json::Member(json::Member(root, "adjust"), "attribution"));

  const Json& unsafe = json::Member(json::Member(root, "screen"), "unsafe");
  Update(unsafe, "left", unsafeBands.left);
  Update(unsafe, "bottom", unsafeBands.bottom);
  Update(unsafe, "right", unsafeBands.right);
  Update(unsafe, "top", unsafeBands.top);
}

}  // namespace devava::platform
