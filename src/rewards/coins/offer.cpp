/*
 * Keeps one offer from being settled twice, using three fields: open drops to false once in
 * Settle, waiting marks an ad in flight, and waitNumber ties an answer to the wait that asked for
 * it. WatchAd leaves the offer open, so the owner's rewarded action has to settle it.
 */
#include "rewards/coins/offer.h"

#include "services/ad_manager.h"

namespace devava {

void Offer::SetAdButton(Handle<ui::Button> button) {
  adButton = button;
  ShowButtonFace();
}

void Offer::Open() {
  CancelAd();
  open = true;
  if (adButton) adButton->interactable = true;
}

bool Offer::Settle() {
  if (!std::exchange(open, false)) return false;
  CancelAd();
  if (adButton) adButton->interactable = false;
  return true;
}

void Offer::WatchAd(std::string_view placementBase, Action rewarded, Action failed) {
  if (!open || waiting) return;
  const int number = ++waitNumber;
  SetWaiting(true);
  const auto answer = [this, number, rewarded, failed](bool succeed, ADManager::FailReason) {
    // If wait 1 is cancelled and wait 2 begins, an answer carrying 1 fails the second test. The
    // first test drops an answer that comes when nothing is awaited.
    if (!waiting || number != waitNumber) return;
    SetWaiting(false);
    (succeed ? rewarded : failed)();
  };
  ADManager::ShowReward(placementBase, {this, answer});
}

void Offer::CancelAd() {
  if (!waiting) return;
  ADManager::CancelReward();
  SetWaiting(false);
}

void Offer::SetWaiting(bool now) {
  waiting = now;
  if (adButton) adButton->interactable = open && !waiting;
  ShowButtonFace();
  onWaiting(now);
}

void Offer::ShowButtonFace() const {
  if (!adButton) return;
  for (const Handle<Object>& face : adButton->object->Children()) {
    if (face->Name() == "LoadingGroup") face->SetActive(waiting);
    if (face->Name() == "ADGroup" || face->Name() == "ShowGroup") face->SetActive(!waiting);
  }
}

}  // namespace devava
