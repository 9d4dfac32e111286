/*
 * Loads and shows ad units for the three ad forms. A key is resolved to a unit id, and maps by id
 * hold the unit's record and its pending load and trigger, which SDK callbacks or early exits
 * complete. LoadAsync loads the base unit and then tries a better-paying one; TriggerAsync shows
 * the best. Loads asked for before the SDK is ready wait in a queue that OnSdkReady replays. A
 * finished task leaves its map before its result is given out, so a handler can start the next
 * one.
 */
#include "framework/ad/ad_module_base.h"

#include "engine/core/dispatcher.h"
#include "framework/ad/ad_utils.h"

namespace devava::zorvan {
namespace {

/// Retries wait 2, 4, 8, ... seconds, and at most 2 to this power.
constexpr int kLongestBackOffPower = 6;

}  // namespace

template <class Api>
AdModuleBase<Api>::AdModuleBase(AdForm form, const AdSetting* setting)
    : ModuleBase(setting, AdLogger::Instance()), service(form, setting), form(form) {}

template <class Api>
void AdModuleBase<Api>::Start() {
  if (!InitSucceed()) platform::AdSdk::Instance().onInitialized.Add(this, [this] { OnSdkReady(); });
}

template <class Api>
void AdModuleBase<Api>::OnSdkReady() {
  // A second ready signal must not subscribe to the callbacks twice.
  if (InitSucceed()) return;
  OnInit();
  // The status must change before the replay, or LoadUnit would put the records back in the queue.
  SetStatus(ModuleStatus::Initialized);
  // The queue is emptied first, so a load that appends to it cannot disturb this loop.
  for (const auto& record : std::exchange(waitQueue, {})) {
    Log(LogLevel::Debug, "Ad WaitQueue Dequeue To Load [{}]", record->Id);
    // LoadUnit writes to the record, so the arguments are taken from a copy.
    const AdRecord asked = *record;
    LoadAsync(asked.AdKey, asked.RequestScene.value_or(""), asked.AutoReload);
  }
}

template <class Api>
void AdModuleBase<Api>::OnInit() {
  service.Init(*this);
  auto& sdk = service.Callbacks();
  sdk.onLoaded.Add(this, [this](auto& id, auto& info) { OnLoaded(id, info); });
  sdk.onLoadFailed.Add(this, [this](auto& id, auto& error) { OnLoadFailed(id, error); });
  // The event belongs to the template parameter `Api`, so it is found only through `this->`.
  sdk.onClicked.Add(this, [this](auto& id, auto& info) { this->OnAdClickedEvent.Raise(Args(id, info)); });
  sdk.onRevenuePaid.Add(this, [this](auto& id, auto& info) { OnRevenuePaidEvent.Raise(Args(id, info)); });
}

template <class Api>
bool AdModuleBase<Api>::IsLoaded(const std::string& key) {
  return IsUnitLoaded(AdUtils::Instance().config.GetId(key));
}

template <class Api>
Task<AdLoadResult> AdModuleBase<Api>::LoadAsync(const std::string& key, const std::string& scene, bool autoReload) {
  Log(LogLevel::Info, "LoadAsync : Key[{}] : Scene[{}] : AutoReload[{}]", key, scene, autoReload ? "True" : "False");
  const std::string id = AdUtils::Instance().config.GetId(key);
  const Task<AdLoadResult> load = LoadUnit(key, id, scene, autoReload);
  // The caller's result does not wait for the higher unit, which is only an extra.
  load.Then(this, [=, this](AdLoadResult result) {
    if (result == AdLoadResult::Loaded) LoadHigher(key, id, scene);
  });
  return load;
}

template <class Api>
void AdModuleBase<Api>::LoadHigher(const std::string& key, const std::string& id, const std::string& scene) {
  const AdUtils& utils = AdUtils::Instance();
  // The loaded unit's revenue times 1000 picks the next id: 0.02 is passed as 20. The same id
  // coming back means there is nothing higher to load.
  const std::string higher = utils.config.GetId(key, utils.revenue.GetLoadedRevenue(id) * 1000);
  if (higher == id) return;
  Log(LogLevel::Info, "LoadHigherAsync : Key[{}] : Scene[{}] : HigherId[{}]", key, scene, higher);
  // LoadUnit does not call LoadHigher, so one load climbs one step at most.
  LoadUnit(key, higher, scene, false);
}

template <class Api>
Task<AdLoadResult> AdModuleBase<Api>::LoadUnit(const std::string& key, const std::string& id, const std::string& scene,
                                               bool autoReload) {
  AdUtils::Instance().revenue.PickUp(id);
  // The first caller creates the entry and goes on to load; later ones get the task already
  // pending. The task is copied out because Complete removes the entry.
  const auto [entry, isNew] = loads.try_emplace(id);
  const Task<AdLoadResult> load = entry->second;
  if (!isNew) return load;

  const auto& record = GetAdRecord(id);
  // A unit that is ready or on screen is not requested again.
  if ((InitSucceed() && IsUnitLoaded(id)) || record->AdStatus == AdStatus::Showing) {
    Complete(loads, "Load", id, AdLoadResult::Loaded);
    return load;
  }
  record->IsTriggered = false;
  record->AdKey = key;
  record->RequestScene = scene;
  record->AutoReload = autoReload;
  if (!InitSucceed()) {
    // The caller hears `NoInit` now and the load follows later. The queue shares the record, so
    // another request for the unit before then changes what is replayed.
    waitQueue.push_back(record);
    Complete(loads, "Load", id, AdLoadResult::NoInit);
    return load;
  }
  // The key and start time are set before the event, whose handlers get this record.
  record->RequestKey = AdUtils::NewRequestKey();
  record->BeginLoadTime = TimeUtil::TimeSeconds();
  this->OnLoadEvent.Raise(Args(id));
  service.Load(id, scene);
  return load;
}

template <class Api>
void AdModuleBase<Api>::OnLoaded(const std::string& id, const platform::AdInfo& info) {
  AdRecord& record = *GetAdRecord(id);
  record.AdStatus = AdStatus::Loaded;
  record.LastLoadedTime = TimeUtil::TimeSeconds();
  // The record is brought up to date before handlers run. With the count at zero, the next
  // back-off starts at 2 seconds again.
  record.RetryAttempt = 0;
  this->OnAdLoadedEvent.Raise(Args(id, info));
  Complete(loads, "Load", id, AdLoadResult::Loaded);
}

template <class Api>
void AdModuleBase<Api>::OnLoadFailed(const std::string& id, const platform::AdErrorInfo& error) {
  GetAdRecord(id)->AdStatus = AdStatus::LoadFailed;
  this->OnAdLoadFailedEvent.Raise({Args(id), error});
  Complete(loads, "Load", id, AdLoadResult::LoadFailed);
}

template <class Api>
Task<AdTriggerResult> AdModuleBase<Api>::TriggerAsync(const std::string& key, const std::string& scene,
                                                      bool autoReload) {
  const std::string id = AdUtils::Instance().GetHighestRevenueId(key);
  AdRecord& record = *GetAdRecord(id);
  record.AdKey = key;
  record.ImpressionScene = scene;
  record.AutoReload = autoReload;
  this->OnTriggerEvent.Raise(Args(id));
  // Set after the event, so its handlers still see whether the unit had been triggered since its
  // last request.
  record.IsTriggered = true;

  const Task<AdTriggerResult> trigger = triggers[id];
  if (!InitSucceed()) {
    SetAdTriggerResult(id, AdTriggerResult::NoInit);
    return trigger;
  }
  if (autoReload) record.RequestScene = scene;
  if (IsUnitLoaded(id)) {
    record.BeginImpressionTime = TimeUtil::TimeSeconds();
    this->OnShowEvent.Raise(Args(id));
    // While this status holds, LoadUnit answers `Loaded` without a request. The trigger stays
    // pending until SetAdTriggerResult is called for the unit.
    record.AdStatus = AdStatus::Showing;
    service.Show(id, scene);
  } else {
    SetAdTriggerResult(id, AdTriggerResult::NoFill);
    TryAutoReload(id, "requested", Reload::Immediately);
  }
  return trigger;
}

template <class Api>
void AdModuleBase<Api>::TryAutoReload(const std::string& id, const std::string& reason, Reload when) {
  AdRecord& record = *GetAdRecord(id);
  if (!record.AutoReload) return Log(LogLevel::Debug, "AutoReload Disable");
  const auto reload = [this, key = record.AdKey, reason] { LoadAsync(key, reason, true); };
  if (when == Reload::Immediately) {
    Log(LogLevel::Info, "AutoReload : Key[{}] : Scene[{}] : Immediately", record.AdKey, reason);
    return reload();
  }
  Log(LogLevel::Info, "AutoReload : Key[{}] : Scene[{}] : RetryAttempt[{}]", record.AdKey, reason, record.RetryAttempt);
  // The count goes up before it is used: the first retry waits 1 << 1 = 2 seconds, and from the
  // sixth on it stays at 1 << 6 = 64.
  Post(this, reload, 1 << std::min(kLongestBackOffPower, ++record.RetryAttempt));
}

template <class Api>
const std::shared_ptr<AdRecord>& AdModuleBase<Api>::GetAdRecord(const std::string& id) {
  // References into a std::map stay valid as others are added, so callers may hold on to a record
  // while new ones are made.
  auto& record = records[id];
  if (!record) {
    record = std::make_shared<AdRecord>();
    record->Id = id;
    Log(LogLevel::Debug, "Create AdRecord [{}]", id);
  }
  return record;
}

template <class Api>
AdInfoEventArgs AdModuleBase<Api>::Args(const std::string& id, std::optional<platform::AdInfo> info) {
  return {{id, GetAdRecord(id)}, std::move(info)};
}

// The bodies are in this file, so a further form needs its line here and an extern one in the
// header.
template class AdModuleBase<IBannerAd>;
template class AdModuleBase<IInterstitialAd>;
template class AdModuleBase<IRewardAd>;

}  // namespace devava::zorvan
