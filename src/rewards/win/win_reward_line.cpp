/*
 * Animates one reward line: Enter brings in its lights, icon and amount, and ShowPaid later
 * replaces icon and amount with flying coins and a growing balance.
 */
#include "rewards/win/win_reward_line.h"

#include "engine/ui/image.h"

namespace devava {

void WinRewardLine::Enter() const {
  const auto glow = group->Child<ui::Image>("GuangYun");
  const auto ring = group->Child<ui::Image>("GuangQuan");
  const auto light = group->Child<ui::Image>("Light");
  for (const auto& image : {glow, ring, light}) image->SetAlpha(0);

  tween::Sequence(group).Append(tween::Fade(glow, 0.65f, 0.2f)).Append(tween::Fade(glow, 0, 0.3f));
  ring->object->SetScale(0.15f);
  // The growth is joined to the fade-in and outlasts it by 0.2 seconds; the fade-out follows both.
  tween::Sequence(group)
      .Append(tween::Fade(ring, 1, 0.5f))
      .Join(tween::Scale(ring->object, 1.05f, 0.7f))
      .Append(tween::Fade(ring, 0, 0.2f));
  light->object->SetScale(0.2f);
  tween::Fade(light, 1, 0.5f);
  tween::Scale(light->object, 0.8f, 0.5f);

  for (const Handle<Object>& part : {icon, amount->object}) {
    part->SetScale(0);
    tween::Scale(part, 1, 0.5f).Delay(0.2f);
  }
}

// `paid` is the increase, not the new balance: 100 before and 20 paid count up to 120. A payment
// of 0 leaves the balance where it was.
void WinRewardLine::ShowPaid(int balanceBefore, int paid) const {
  amount->object->SetActive(false);
  icon->SetActive(false);
  group->Child<CoinMove>("AnimationGroup")->DoAnimation(paid, icon->Position(), total->object->Parent()->Position());
  total->ChangeCoin_Scale(balanceBefore, paid, 1);
}

}  // namespace devava
