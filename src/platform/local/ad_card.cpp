/*
 * Builds the card from its prefab, counts down on each frame when there is a reward to earn, and
 * on a press of the close button destroys the card and then calls the callback once.
 */
#include "platform/local/ad_card.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace devava::platform {

Handle<AdCard> AdCard::Open(bool rewarded, Callback<bool> closed) {
  const Handle<Object> root = Instantiate("Prefabs/Platform/AdCard");
  if (!root) return nullptr;
  root->KeepAcrossScenes();
  const Handle<AdCard> card = root->Add<AdCard>();
  card->rewarded = rewarded;
  card->openedAt = Time::UnscaledNow();
  card->closed = std::move(closed);
  root->Child<ui::Button>("Close")->onClick.Add(card, [card] { card->Close(); });
  root->Child("Reward")->SetActive(rewarded);
  card->ShowCountdown();
  return card;
}

void AdCard::OnUpdate() {
  if (rewarded) ShowCountdown();
}

double AdCard::SecondsLeft() const { return openedAt + kRewardSeconds - Time::UnscaledNow() - Time::kSlack; }

void AdCard::ShowCountdown() {
  const double left = SecondsLeft();
  Child("Reward/Waiting")->SetActive(left > 0);
  Child("Reward/Earned")->SetActive(left <= 0);
  if (left <= 0) return;
  // Two seconds into a wait of three, leaving the slack aside, this shows "1" and the bar is two
  // thirds full; rounding up keeps "0" from showing while the reward is still pending.
  Child<ui::Text>("Reward/Waiting/Countdown")->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  Child<ui::Image>("Reward/Waiting/Progress")->fillAmount = 1 - left / kRewardSeconds;
}

void AdCard::Close() {
  const bool earned = rewarded && SecondsLeft() <= 0;
  // Moved to the stack, because `closed` goes away with the card.
  const Callback<bool> answer = std::move(closed);
  // Gone before the answer, which may ask for the next ad.
  object->DestroyNow();
  answer(earned);
}

}  // namespace devava::platform
