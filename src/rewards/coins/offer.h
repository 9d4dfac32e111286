#pragma once

#include <string_view>

#include "engine/ui/button.h"

namespace devava {

/// A reward or a purchase that the player takes plainly or after a rewarded ad, and that is settled once however the
/// taps and the ad's answer fall. Every paying panel has one as a member:
///
///     void Claim() { if (offer.Settle()) Pay(base); }
///     void DoAD() {
///       offer.WatchAd("rewarded_windouble", {this, [this] { if (offer.Settle()) Pay(base * rate); }},
///                     {this, [this] { ShowNotice(); }});
///     }
class Offer : public Tracked {
 public:
  /// While an ad is awaited the button is not interactable and shows its child "LoadingGroup", in place of its
  /// "ADGroup" or "ShowGroup" if it has one.
  void SetAdButton(Handle<ui::Button> button);

  /// Makes the offer anew, with a live ad button. It is open from the start.
  void Open();
  bool IsOpen() const { return open; }
  /// Ends the offer and any wait for an ad, and disables the ad button. Only the first call answers true.
  bool Settle();

  /// Asks for a rewarded ad, as `ADManager::ShowReward` does. Unless the wait is cancelled, the button comes back to
  /// life and then one of the actions runs, perhaps inside this call. Does nothing while waiting or once settled.
  void WatchAd(std::string_view placementBase, Action rewarded, Action failed);
  bool IsWaiting() const { return waiting; }
  /// Ends the wait, if there is one; the ad's answer is then ignored.
  void CancelAd();

  /// Told when a wait begins and when it ends, in whatever way, before the actions of `WatchAd`.
  Callback<bool /*waiting*/> onWaiting;

 private:
  void SetWaiting(bool now);
  void ShowButtonFace() const;

  Handle<ui::Button> adButton;
  bool open = true;
  bool waiting = false;
  /// Tells the current wait's answer from that of a cancelled one.
  int waitNumber = 0;
};

}  // namespace devava
