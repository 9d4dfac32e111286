/*
 * Animates a balance label by chaining tweens and keeps that label in step with the coins held.
 * Both ChangeCoin methods build a sequence and leave the count itself to AppendCount, whose tally
 * of running counts makes OnUpdate hold back a changed balance until they end.
 */
#include "rewards/coins/add_coin.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

constexpr float kPauseBefore = 0.5f;
constexpr float kPauseAfter = 0.25f;

}  // namespace

void AddCoin::Show(int value, std::string_view prefix) const {
  Get<ui::Text>()->SetText(fmt::format("{}{}", prefix, value));
}

void AddCoin::ChangeCoin_Text(int start, int change, float seconds, std::string prefix, Action done) {
  AppendCount(tween::Sequence(this).Wait(kPauseBefore), start, change, seconds, Ease::OutQuint, std::move(prefix),
              std::move(done));
}

void AddCoin::ChangeCoin_Scale(int start, int change, float seconds, std::string prefix, Action done) {
  // The swell ignores the opening wait: for 2 s it grows from 0 to 1 s and shrinks from 1 to 2 s,
  // while the number runs from 0.5 to 2.5 s.
  const float half = seconds / 2;
  const Tween sequence = tween::Sequence(this).Wait(kPauseBefore).Insert(0, tween::Scale(object, 2, half));
  tween::Scale(object, 1, half).Delay(half).BoundTo(this);
  AppendCount(sequence, start, change, seconds, Ease::OutQuad, std::move(prefix), std::move(done));
}

void AddCoin::Stop() {
  tween::KillAll(this);
  tween::KillAll(object);
  object->SetScale(1);
  // The killed sequences no longer reach their completion, so the tally is cleared here; otherwise
  // OnUpdate would hold the balance back for good.
  counts = 0;
}

void AddCoin::FollowBalance() {
  if (std::exchange(following, true)) return;
  GameConfiguration::Instance().onCoinsChanged.Add(this, [this] { stale = true; });
}

void AddCoin::OnUpdate() {
  // A payment that its panel counts on the label starts the count as it pays, so the count goes first.
  if (!stale || counts > 0) return;
  stale = false;
  Show(GameConfiguration::Instance().GetCoinData());
}

void AddCoin::AppendCount(Tween sequence, int start, int change, float seconds, Ease ease, std::string prefix,
                          Action done) {
  const auto show = [this, prefix](int value) { Show(value, prefix); };
  ++counts;
  sequence.Append(tween::Value(this, start, start + change, seconds, show).Eased(ease))
      .Wait(kPauseAfter)
      .OnComplete({this, [this, done = std::move(done)] {
                     counts = std::max(counts - 1, 0);
                     if (done) done();
                   }});
}

}  // namespace devava
