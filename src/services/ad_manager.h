#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace devava {

namespace zorvan {
class IAd;
class IBannerAd;
enum class AdTriggerResult;
}  // namespace zorvan

/// The one place through which the game shows ads. Most callers need only this:
///
///     ADManager::ShowReward("rewarded_freecoin", {this, [this](bool succeed, ADManager::FailReason) { ... }});
///     if (ADManager::CanShowInterstitalAd()) ADManager::ShowInterstitial("interstitial_gamewin", {this, ...});
///
/// The operations are static, never throw, and are safe where the scene has no `ADManager`. An `AdAction` is answered
/// exactly once, unless its owner has died or its wait was cancelled: after the ad has closed, or inside the call
/// when no ad can be shown.
class ADManager : public UniqueComponent<ADManager> {
 public:
  enum class FailReason {
    None,
    /// The facade or the ad module is not ready.
    NoInit,
    NoFill,
    /// A rewarded ad was closed before its reward.
    NoComplete,
    /// There is no ad key yet, the display failed, or the wait for a rewarded ad ran out.
    Other,
    CoolDown
  };
  /// `succeed` is true exactly when the reason is `None`.
  using AdAction = Callback<bool /*succeed*/, FailReason>;

  static constexpr float kRewardWaitSeconds = 10;
  static constexpr float kCoolDownSeconds = 60;

  // Rewarded ads

  /// Shows the cached ad under `placementBase` + "_temp", or else loads one under + "_request", for at most 10 s.
  static void ShowReward(std::string_view placementBase, AdAction action);
  /// Stops the latest wait for a rewarded ad, which then never answers; the load goes on. Does nothing, not even
  /// `cancelled`, if there has never been a wait.
  static void CancelReward(Action cancelled = {});

  static bool HadCachedReward();
  static void TriggerReward(std::string_view scene, AdAction action);
  /// When no ad is ready, waits up to `maxTime` unscaled seconds for one and tries once more.
  static void LoadAndTriggerReward(std::string_view scene, AdAction action, float maxTime = kRewardWaitSeconds);
  /// `ShowReward` under one placement for both cases.
  static void ForceReward(std::string_view scene, AdAction action, float maxTime = kRewardWaitSeconds);
  static void JustLoadReward(std::string_view scene);
  /// Adds a listener for the unit id of each rewarded ad that loads, or removes those of the listener's owner.
  static void Change_OnLoad_AD(bool add, Callback<const std::string&> listener);

  // Interstitials

  /// False during the cool-down and for a new player. Callers ask this first; the triggers do not.
  static bool CanShowInterstitalAd();
  /// Triggers under `placementBase` + "_temp" when an ad is cached, else under + "_request". It never waits for a load.
  static void ShowInterstitial(std::string_view placementBase, AdAction action);

  static bool HadCachedInterstital();
  /// Restarts the cool-down, whatever comes of it.
  static void TriggerInterstital(std::string_view scene, AdAction action);
  /// Restarts the cool-down only after an ad was shown. Despite its name it loads nothing itself.
  static void LoadAndTriggerInterstital(std::string_view scene, AdAction action);
  static void JustLoadInterstitial(std::string_view scene);

  /// The cool-down, in unscaled seconds. What is left of it reads below zero once it is over.
  static void RefreshTimer() { SetInterstitalCD(kCoolDownSeconds); }
  static void SetInterstitalCD(float seconds);
  static float GetInterstitalCD();

  // The banner

  static void ShowBanner(std::string_view scene);
  static void HiddenBanner();

  // Set-up, by the remote test groups. Groups 0 to 2 have an ad key; any other turns that form off.

  int Now_INTER_CS_Group() const { return interstitial.group; }
  int Now_REWARD_CS_Group() const { return reward.group; }
  void SetNow_INTER_CS_Group(int group);
  void SetNow_REWARD_CS_Group(int group);
  /// Starts to load each form that has a key.
  void InitLoadAD();

  static FailReason ToFailReason(zorvan::AdTriggerResult result);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// One full-screen form of ad, and the key that its test group selects.
  struct Slot {
    bool IsLoaded() const;
    bool CanLoad() const { return api && !key.empty(); }

    zorvan::IAd* api = nullptr;
    int group = -1;
    std::string key;
  };

  /// Goes on with the trigger's answer and the caller, who hears at most once.
  using Continuation = std::function<void(FailReason, const AdAction& answer)>;

  /// Triggers that form, and continues exactly once, whatever is missing. Should the continuation fail, the caller
  /// hears `Other` if it has not heard yet. `operation` is for the log.
  static void Trigger(Slot ADManager::*form, std::string_view scene, std::string_view operation, AdAction action,
                      Continuation then);
  static void TriggerRewardAd(std::string_view scene, AdAction action);
  Routine WaitingForLoading(std::string scene, AdAction action, float maxTime);

  /// The caller of the latest wait, until it is answered or the wait is cancelled.
  using WaitingCaller = std::shared_ptr<AdAction>;

  Slot interstitial;
  Slot reward;
  zorvan::IBannerAd* banner = nullptr;
  float Interstitaltimecount = 0;
  bool InterstitalFinishReady = false;
  std::optional<RoutineHandle> RewardCoroutine;
  WaitingCaller waitingCaller;
};

}  // namespace devava
