/*
 * Starts the Facebook SDK, passes the module's events to it and turns a deferred app link into a
 * "trafficsource" event. StartSdk ends in OnInitComplete, which sets the service's status; the
 * link is fetched only from OnInitSucceed. The campaign event goes out through the module, not
 * straight to this SDK.
 */
#include "framework/analysis/facebook_service.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "framework/analysis/analysis_module.h"

namespace devava::zorvan::analysis {
namespace {

using Sdk = platform::FacebookSdk;

// The first pair with the key wins, and the "=" in the prefix keeps "ad" from matching "adset=1".
// Plus signs become spaces before decoding, so that an encoded plus survives: "a+b%2Bc" gives "a
// b+c". A key without a value gives an empty string, a missing key gives nothing.
std::optional<std::string> QueryValue(std::string_view query, std::string_view key) {
  const std::string prefix = fmt::format("{}=", key);
  for (const std::string& pair : strings::Split(query, '&')) {
    if (pair.starts_with(prefix)) return PercentDecode(strings::ReplaceAll(pair.substr(prefix.size()), "+", " "));
  }
  return std::nullopt;
}

/// The campaign parameters of "analysis://authority?campaign=...&adset=...&ad=..."; nothing for any other address.
std::optional<std::vector<EventParameter>> ReadTrafficSource(std::string_view address) {
  constexpr std::string_view kOrigin = "analysis://authority";
  address = address.substr(0, address.find('#'));
  const std::string_view origin = address.substr(0, address.find_first_of(":/?", kOrigin.size()));
  if (strings::ToLower(origin) != kOrigin) return std::nullopt;

  const size_t mark = address.find('?');
  const std::string_view query = mark == address.npos ? "" : address.substr(mark + 1);
  std::vector<EventParameter> parameters;
  // A missing key still adds its parameter, with the text "null", so a recognised link yields
  // three parameters.
  for (const char* key : {"campaign", "adset", "ad"}) parameters.emplace_back(key, QueryValue(query, key));
  return parameters;
}

auto Find(platform::AnalyticsParameters& parameters, std::string_view key) {
  return std::ranges::find_if(parameters, [&](const auto& parameter) { return parameter.first == key; });
}

}  // namespace

FacebookService::FacebookService(const AnalysisSetting* setting)
    : AnalysisServiceBase("Zorvan.Analysis.FacebookService", setting ? &setting->FacebookSetting : nullptr, "FACEBOOK",
                          AnalysisLogger::Instance()) {}

void FacebookService::StartSdk() {
  // When the SDK is already up, the completion step runs directly, since activation and the status
  // are still due.
  if (Sdk::Instance().IsInitialized()) {
    OnInitComplete();
  } else {
    Sdk::Instance().Init({this, [this] { OnInitComplete(); }},
                         {this, [](bool shown) { Time::SetScale(shown ? 1 : 0); }});
  }
}

void FacebookService::OnInitComplete() {
  // The callback brings no result, so the outcome is read back from the SDK.
  const bool initialized = Sdk::Instance().IsInitialized();
  if (initialized) Sdk::Instance().ActivateApp();
  SetStatus(initialized ? ServiceStatus::Initialized : ServiceStatus::InitializeFailed);
}

void FacebookService::OnInitSucceed() {
  AnalysisServiceBase::OnInitSucceed();
  Sdk::Instance().FetchDeferredAppLink({this, [this](const Sdk::AppLink& link) { OnAppLink(link); }});
}

void FacebookService::OnAppLink(const Sdk::AppLink& link) {
  logger.Log("Fetch DeferredAppLink Data [Url]" + link.url, LogLevel::Info);
  logger.Log("Fetch DeferredAppLink Data [TargetUrl]" + link.targetUrl, LogLevel::Info);
  if (auto parameters = ReadTrafficSource(link.targetUrl)) Module->SendEvent("trafficsource", std::move(*parameters));
}

void FacebookService::OnSendEvent(const EventInfo& event) {
  platform::AnalyticsParameters dictionary = ToDictionary(event.Parameters);
  std::optional<float> valueToSum;
  // The later key wins: with "value" 1.5 and "valueToSum" 2.5, the sum is 2.5. Only doubles count,
  // so an integer 3 is passed over. The parameter also stays in the dictionary.
  for (const char* key : {"value", "valueToSum"}) {
    const auto found = Find(dictionary, key);
    if (found == dictionary.end() || !std::holds_alternative<double>(found->second)) continue;
    valueToSum = std::get<double>(found->second);
    logger.Log(
        fmt::format("The event[{}] contains a parameter named {}, valueToSum has been added", event.EventName, key),
        LogLevel::Info);
  }
  Sdk::Instance().LogAppEvent(event.EventName, valueToSum, dictionary);
}

}  // namespace devava::zorvan::analysis
