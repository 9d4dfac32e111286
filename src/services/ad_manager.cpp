/*
 * Chooses which full-screen ad to show, passes each request to the ad module and turns its result
 * into one answer for the caller. Every full-screen request goes through `Trigger`, which wraps
 * the caller's action and hands the outcome to a continuation. For rewarded ads that continuation
 * may start a load and a coroutine that polls for the cached ad, then triggers again.
 * Interstitials share a cool-down that `OnUpdate` counts down and `CanShowInterstitalAd` tests. A
 * full-screen form needs both its interface, resolved in `OnStart`, and a key, set through its
 * test group, before it can load.
 */
#include "services/ad_manager.h"

#include <array>

#include "app/debug_my.h"
#include "app/game_times.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "framework/ad/ad_api.h"
#include "framework/core/a.h"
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

// An index outside the array gives an empty key, which `CanLoad` refuses: group -1, the initial
// value, and group 3 both do.
std::string KeyOfGroup(const GroupKeys& keys, int group) {
  return group >= 0 && group < std::ssize(keys) ? keys[group] : "";
}

void Answer(FailReason reason, const ADManager::AdAction& action) { action(reason == FailReason::None, reason); }

/// Holds the caller of a wait for a rewarded ad. A wait that ends without answering, because the facade went away or
/// the wait failed, answers `Other` so that no screen waits for ever; a cancelled wait was emptied first.
class WaitAnswer {
 public:
  explicit WaitAnswer(std::shared_ptr<ADManager::AdAction> caller) : caller(std::move(caller)) {}
  // A copy that was destroyed early would answer `Other` while the wait was still running.
  WaitAnswer(const WaitAnswer&) = delete;
  WaitAnswer& operator=(const WaitAnswer&) = delete;
  ~WaitAnswer() {
    if (*caller) Answer(FailReason::Other, Take());
  }

  // Empties the shared action before anyone is called, so the destructor stays silent afterwards.
  // `CancelReward` reaches the same action through `waitingCaller`.
  ADManager::AdAction Take() const { return std::exchange(*caller, {}); }

 private:
  std::shared_ptr<ADManager::AdAction> caller;
};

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
  // Must follow the three lookups, because a form without its interface is skipped. A form whose
  // group is not set yet is skipped too, and setting the group later starts no load by itself.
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

void ADManager::Trigger(Slot ADManager::*form, std::string_view scene, std::string_view operation, AdAction action,
                        Continuation then) {
  // Whatever goes wrong on the way, the caller hears of it once.
  const auto answered = std::make_shared<bool>(false);
  // The wrapper keeps the caller's owner. The flag is shared because the wrapper gets copied, and
  // it is set before the action runs, so an action that throws is not called a second time by the
  // handler below.
  const AdAction once(action.GetOwner(), [answered, action](bool succeed, FailReason reason) {
    if (!std::exchange(*answered, true)) action(succeed, reason);
  });
  // Copies its captures, since it may run long after this call has returned. `operation` is copied
  // only as a view, so it must refer to text that outlives the ad, such as the string literals
  // passed in this file.
  const auto proceed = [=](FailReason reason) {
    try {
      then(reason, once);
    } catch (const std::exception& error) {
      DeBug_My::LogError("ADManger:{}:{}", operation, error.what());
      Answer(FailReason::Other, once);
    }
  };

  if (!Instance()) return proceed(FailReason::NoInit);
  const Slot& slot = *Instance().*form;
  if (slot.key.empty()) return proceed(FailReason::Other);
  if (!slot.api) return proceed(FailReason::NoInit);

  Task<AdTriggerResult> trigger;
  try {
    trigger = slot.api->TriggerAsync(slot.key, std::string(scene), true);
  } catch (const std::exception& error) {
    DeBug_My::LogError("ADManger:{}:{}", operation, error.what());
    return Answer(FailReason::Other, once);
  }
  // Not tied to the caller's owner, so a continuation's own work, such as restarting the
  // cool-down, does not depend on that owner.
  trigger.Then(Owner::Forever(), [=](AdTriggerResult result) {
    if (form == &ADManager::interstitial) DeBug_My::Log("{}:{}", operation, EnumName(result));
    proceed(ToFailReason(result));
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
  Trigger(&ADManager::reward, scene, "TriggerReward", action, Answer);
}

void ADManager::TriggerRewardAd(std::string_view scene, AdAction action) {
  // Only answers and logs, so a second try made after a wait cannot start another wait.
  Trigger(&ADManager::reward, scene, "TriggerRewardAd", action, [](FailReason reason, const AdAction& answer) {
    Answer(reason, answer);
    DeBug_My::Log("TriggerRewardAd succeed:{}, failReason{}", reason == FailReason::None, EnumName(reason));
  });
}

// Triggers at once, even with nothing cached. Only `NoInit` or `NoFill` leads to a wait: after
// `NoFill`, a load starts and the routine polls for up to `maxTime`, while `NoComplete` is
// answered directly. The scene is copied into a string because the caller's view may be gone by
// then.
void ADManager::LoadAndTriggerReward(std::string_view scene, AdAction action, float maxTime) {
  Trigger(&ADManager::reward, scene, "LoadAndTriggerReward", action,
          [=, scene = std::string(scene)](FailReason reason, const AdAction& answer) {
            DeBug_My::Log("LoadAndTriggerReward succeed:{} failReason:{}", reason == FailReason::None,
                          EnumName(reason));
            const Handle<ADManager> self = Instance();
            const bool notReady = reason == FailReason::NoInit || reason == FailReason::NoFill;
            // Without a key or an interface no load could ever end the wait, so the caller is
            // answered now.
            if (!notReady || !self || !self->reward.CanLoad()) return Answer(reason, answer);
            JustLoadReward(scene);
            self->RewardCoroutine = self->StartRoutine(self->WaitingForLoading(scene, answer, maxTime));
          });
}

Routine ADManager::WaitingForLoading(std::string scene, AdAction action, float maxTime) {
  // Tells a caller that vanished during the wait from a wait begun without one, which still goes
  // on to show the ad.
  const bool hadCaller = static_cast<bool>(action);
  waitingCaller = std::make_shared<AdAction>(action);
  const WaitAnswer pending(waitingCaller);
  // Unscaled time keeps a paused or slowed game from stretching the wait.
  const double end = Time::UnscaledNow() + maxTime - Time::kSlack;
  DeBug_My::Log("JustLoadReward  Start HadCachedReward:{}  ", HadCachedReward());
  while (!HadCachedReward() && Time::UnscaledNow() < end) co_await NextFrame();
  DeBug_My::Log("HadCachedReward:{} TimeOut:{}", HadCachedReward(), Time::UnscaledNow() >= end);

  const AdAction caller = pending.Take();
  // Nobody is left to pay the reward, so the player must not be made to watch for it.
  if (hadCaller && !caller) co_return;
  // Tests the cache again instead of the clock, so an ad that arrives just as time runs out is
  // still shown.
  if (HadCachedReward()) {
    TriggerRewardAd(scene, caller);
  } else {
    Answer(FailReason::Other, caller);
  }
}

void ADManager::JustLoadReward(std::string_view scene) {
  const Handle<ADManager> self = Instance();
  if (!self || !self->reward.CanLoad()) return;
  DeBug_My::Log("JustLoadReward Start  HadCachedReward:{}", HadCachedReward());
  if (HadCachedReward()) return;
  // The result is only logged; a waiting routine learns of the ad through `HadCachedReward`.
  self->reward.api->LoadAsync(self->reward.key, std::string(scene), true).Then(self, [](AdLoadResult result) {
    DeBug_My::Log("JustLoadReward result:{}", EnumName(result));
  });
}

void ADManager::CancelReward(Action cancelled) {
  if (!Instance() || !Instance()->RewardCoroutine) return;
  // Has to come before `Stop`: if the routine's `WaitAnswer` were destroyed with the caller still
  // in it, the caller would hear `Other`.
  if (const WaitingCaller& waiting = Instance()->waitingCaller) *waiting = {};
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
  // Either limit is enough. One day after installing, with 2 games played, both tests fail; a
  // third game makes 3 > 2 and lets ads through.
  return GameTimes::GetDayDifference(player.InstallDay.Get(), Clock::Now()) > kAdFreeDays ||
         player.GamePlayCount.Get() > kAdFreeGames;
}

void ADManager::ShowInterstitial(std::string_view placementBase, AdAction action) {
  if (HadCachedInterstital()) return TriggerInterstital(fmt::format("{}_temp", placementBase), action);
  LoadAndTriggerInterstital(fmt::format("{}_request", placementBase), action);
}

void ADManager::TriggerInterstital(std::string_view scene, AdAction action) {
  // Restarted before the trigger, so `CanShowInterstitalAd` already refuses while this ad is on
  // its way.
  RefreshTimer();
  Trigger(&ADManager::interstitial, scene, "TriggerInterstital", action, Answer);
}

void ADManager::LoadAndTriggerInterstital(std::string_view scene, AdAction action) {
  Trigger(&ADManager::interstitial, scene, "LoadAndTriggerInterstital", action,
          [](FailReason reason, const AdAction& answer) {
            Answer(reason, answer);
            // Runs after the caller's action, so it replaces any cool-down which that action has
            // set.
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
  // Only `OnUpdate` sets this again, so even a cool-down of 0 blocks until the next update.
  Instance()->InterstitalFinishReady = false;
}

float ADManager::GetInterstitalCD() { return Instance() ? Instance()->Interstitaltimecount : 0; }

void ADManager::OnUpdate() {
  // The count stops at its first value below zero: 0.01 less a frame of 0.016 leaves -0.006, and
  // the ad is ready. Starting from 0, the first update already makes it ready.
  if (Interstitaltimecount >= 0) Interstitaltimecount -= Time::UnscaledDelta();
  if (Interstitaltimecount <= 0) InterstitalFinishReady = true;
}

// The banner

void ADManager::ShowBanner(std::string_view scene) {
  // The banner has a fixed key, so test groups do not affect it, and its result is not reported to
  // the caller.
  if (Instance() && Instance()->banner) Instance()->banner->TriggerAsync(kBannerKey, std::string(scene), true);
}

void ADManager::HiddenBanner() {
  if (Instance() && Instance()->banner) Instance()->banner->Hidden(kBannerKey);
}

}  // namespace devava
