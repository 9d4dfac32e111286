#include "services/ad_manager.h"

#include <array>

#include "app/debug_my.h"
#include "app/game_times.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "framework/ad/ad_api.h"
#include "framework/core/a.h"
#include "model/player_configuration.h"
#include "platform/ad_sdk.h"

namespace devava {
namespace {

using FailReason = ADManager::FailReason;
using zorvan::AdLoadResult;
using zorvan::AdTriggerResult;

// Entries of ad_config.json; the full-screen ones by test group.
using GroupKeys = std::array<const char*, 3>;
constexpr char kBannerKey[] = "banner";
constexpr GroupKeys kInterstitialKeys{"interstitial", "devava_interstitial_A", "devava_inter_CS_DF"};
constexpr GroupKeys kRewardKeys{"rewarded", "devava_reward_A", "devava_reward_CS_DF"};

// A player sees no interstitial until one of these is exceeded.
constexpr int kAdFreeDays = 1;
constexpr int kAdFreeGames = 2;

std::string KeyOfGroup(const GroupKeys& keys, int group) {
  return group >= 0 && group < std::ssize(keys) ? keys[group] : "";
}

void Answer(const ADManager::AdAction& action, FailReason reason) { action(reason == FailReason::None, reason); }

}  // namespace

// Set-up

void ADManager::OnWake() {
  RegisterInstance();
  object->KeepAcrossScenes();
}

void ADManager::OnStart() {
  interstitial.api = zorvan::A::Resolve<zorvan::IInterstitialAd>();
  reward.api = zorvan::A::Resolve<zorvan::IRewardAd>();
  banner = zorvan::A::Resolve<zorvan::IBannerAd>();
  InitLoadAD();
  HiddenBanner();
}

void ADManager::SetNow_INTER_CS_Group(int group) {
  interstitial.group = group;
  interstitial.key = KeyOfGroup(kInterstitialKeys, group);
}

void ADManager::SetNow_REWARD_CS_Group(int group) {
  reward.group = group;
  reward.key = KeyOfGroup(kRewardKeys, group);
}

void ADManager::InitLoadAD() {
  for (const Slot* slot : {&interstitial, &reward}) {
    if (slot->CanLoad()) slot->api->LoadAsync(slot->key, "Init", true);
  }
  if (banner) banner->LoadAsync(kBannerKey, "Init", true);
}

// Both full-screen forms

bool ADManager::Slot::IsLoaded() const { return CanLoad() && api->IsLoaded(key); }

FailReason ADManager::ToFailReason(AdTriggerResult result) {
  switch (result) {
    case AdTriggerResult::Complete: return FailReason::None;
    case AdTriggerResult::NoInit: return FailReason::NoInit;
    case AdTriggerResult::NoFill: return FailReason::NoFill;
    case AdTriggerResult::NoComplete: return FailReason::NoComplete;
    default: return FailReason::Other;
  }
}

void ADManager::Trigger(Slot ADManager::*form, std::string_view scene, std::string_view operation, Continuation then) {
  if (!Instance()) return then(FailReason::NoInit);
  const Slot& slot = *Instance().*form;
  if (slot.key.empty()) return then(FailReason::Other);
  if (!slot.api) return then(FailReason::NoInit);

  Task<AdTriggerResult> trigger;
  try {
    trigger = slot.api->TriggerAsync(slot.key, std::string(scene), true);
  } catch (const std::exception& error) {
    DeBug_My::LogError("ADManger:{}:{}", operation, error.what());
    return then(FailReason::Other);
  }
  trigger.Then(Owner::Forever(), [=](AdTriggerResult result) {
    if (form == &ADManager::interstitial) DeBug_My::Log("{}:{}", operation, EnumName(result));
    then(ToFailReason(result));
  });
}

// Rewarded ads

bool ADManager::HadCachedReward() { return Instance() && Instance()->reward.IsLoaded(); }

void ADManager::ShowReward(std::string_view placementBase, AdAction action) {
  if (HadCachedReward()) return TriggerReward(fmt::format("{}_temp", placementBase), action);
  LoadAndTriggerReward(fmt::format("{}_request", placementBase), action);
}

void ADManager::ForceReward(std::string_view scene, AdAction action, float maxTime) {
  if (HadCachedReward()) return TriggerRewardAd(scene, action);
  LoadAndTriggerReward(scene, action, maxTime);
}

void ADManager::TriggerReward(std::string_view scene, AdAction action) {
  Trigger(&ADManager::reward, scene, "TriggerReward", [action](FailReason reason) { Answer(action, reason); });
}

void ADManager::TriggerRewardAd(std::string_view scene, AdAction action) {
  Trigger(&ADManager::reward, scene, "TriggerRewardAd", [action](FailReason reason) {
    Answer(action, reason);
    DeBug_My::Log("TriggerRewardAd succeed:{}, failReason{}", reason == FailReason::None, EnumName(reason));
  });
}

void ADManager::LoadAndTriggerReward(std::string_view scene, AdAction action, float maxTime) {
  Trigger(&ADManager::reward, scene, "LoadAndTriggerReward", [=, scene = std::string(scene)](FailReason reason) {
    DeBug_My::Log("LoadAndTriggerReward succeed:{} failReason:{}", reason == FailReason::None, EnumName(reason));
    const Handle<ADManager> self = Instance();
    const bool notReady = reason == FailReason::NoInit || reason == FailReason::NoFill;
    if (!notReady || !self || !self->reward.CanLoad()) return Answer(action, reason);
    JustLoadReward(scene);
    self->RewardCoroutine = self->StartRoutine(self->WaitingForLoading(scene, action, maxTime));
  });
}

Routine ADManager::WaitingForLoading(std::string scene, AdAction action, float maxTime) {
  const bool hadCaller = static_cast<bool>(action);
  const double end = Time::UnscaledNow() + maxTime - Time::kSlack;
  DeBug_My::Log("JustLoadReward  Start HadCachedReward:{}  ", HadCachedReward());
  while (!HadCachedReward() && Time::UnscaledNow() < end) co_await NextFrame();
  DeBug_My::Log("HadCachedReward:{} TimeOut:{}", HadCachedReward(), Time::UnscaledNow() >= end);

  // Nobody is left to pay the reward, so the player must not be made to watch for it.
  if (hadCaller && !action) co_return;
  if (HadCachedReward()) {
    TriggerRewardAd(scene, action);
  } else {
    Answer(action, FailReason::Other);
  }
}

void ADManager::JustLoadReward(std::string_view scene) {
  const Handle<ADManager> self = Instance();
  if (!self || !self->reward.CanLoad()) return;
  DeBug_My::Log("JustLoadReward Start  HadCachedReward:{}", HadCachedReward());
  if (HadCachedReward()) return;
  self->reward.api->LoadAsync(self->reward.key, std::string(scene), true).Then(self, [](AdLoadResult result) {
    DeBug_My::Log("JustLoadReward result:{}", EnumName(result));
  });
}

void ADManager::CancelReward(Action cancelled) {
  if (!Instance() || !Instance()->RewardCoroutine) return;
  Instance()->RewardCoroutine->Stop();
  cancelled();
}

void ADManager::Change_OnLoad_AD(bool add, Callback<const std::string&> listener) {
  auto& onLoaded = platform::AdSdk::Instance().CallbacksOf(platform::AdSdk::Form::Rewarded).onLoaded;
  if (!add) return onLoaded.Remove(listener.GetOwner());
  onLoaded.Add(listener.GetOwner(), [listener](const std::string& id, const platform::AdInfo&) { listener(id); });
}

// Interstitials

bool ADManager::HadCachedInterstital() { return Instance() && Instance()->interstitial.IsLoaded(); }

bool ADManager::CanShowInterstitalAd() {
  if (!Instance()) return false;
  if (!Instance()->InterstitalFinishReady) {
    DeBug_My::Log("interstitial_gameplay CoolDown:{}", GetInterstitalCD());
    return false;
  }
  const PlayerConfiguration& player = PlayerConfiguration::Instance();
  return GameTimes::GetDayDifference(player.InstallDay.Get(), Clock::Now()) > kAdFreeDays ||
         player.GamePlayCount.Get() > kAdFreeGames;
}

void ADManager::ShowInterstitial(std::string_view placementBase, AdAction action) {
  if (HadCachedInterstital()) return TriggerInterstital(fmt::format("{}_temp", placementBase), action);
  LoadAndTriggerInterstital(fmt::format("{}_request", placementBase), action);
}

void ADManager::TriggerInterstital(std::string_view scene, AdAction action) {
  RefreshTimer();
  Trigger(&ADManager::interstitial, scene, "TriggerInterstital",
          [action](FailReason reason) { Answer(action, reason); });
}

void ADManager::LoadAndTriggerInterstital(std::string_view scene, AdAction action) {
  Trigger(&ADManager::interstitial, scene, "LoadAndTriggerInterstital", [action](FailReason reason) {
    Answer(action, reason);
    if (reason == FailReason::None) RefreshTimer();
  });
}

void ADManager::JustLoadInterstitial(std::string_view scene) {
  if (!Instance()) return;
  const Slot& slot = Instance()->interstitial;
  if (slot.CanLoad() && !slot.IsLoaded()) slot.api->LoadAsync(slot.key, std::string(scene), true);
}

void ADManager::SetInterstitalCD(float seconds) {
  if (!Instance()) return;
  Instance()->Interstitaltimecount = seconds;
  Instance()->InterstitalFinishReady = false;
}

float ADManager::GetInterstitalCD() { return Instance() ? Instance()->Interstitaltimecount : 0; }

void ADManager::OnUpdate() {
  if (Interstitaltimecount >= 0) Interstitaltimecount -= Time::UnscaledDelta();
  if (Interstitaltimecount <= 0) InterstitalFinishReady = true;
}

// The banner

void ADManager::ShowBanner(std::string_view scene) {
  if (Instance() && Instance()->banner) Instance()->banner->TriggerAsync(kBannerKey, std::string(scene), true);
}

void ADManager::HiddenBanner() {
  if (Instance() && Instance()->banner) Instance()->banner->Hidden(kBannerKey);
}

}  // namespace devava
