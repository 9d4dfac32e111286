/*
 * Flies pooled icons from one point to another. CoinMove hands each coin its place in the burst,
 * and OneCoin turns that into a timed sequence: a jump off the start, a staggered wait, a curved
 * flight, then hiding. The collect sound hangs on coin 0 alone, as it sets off.
 */
#include "rewards/coins/coin_move.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "services/audio_manger.h"
#include "ui_kit/bezier_tool.h"

namespace devava {
namespace {

constexpr float kBurstSeconds = 0.3f;
constexpr float kHoverSeconds = 0.2f;
constexpr float kStaggerSeconds = 0.05f;
constexpr float kFlightSeconds = 0.3f;
constexpr int kPathPoints = 100;

void PlayIfNamed(const std::string& sound) {
  if (!sound.empty()) AudioManger::Play(sound);
}

}  // namespace

void OneCoin::OnWake() { OrginPos = object->AnchoredPosition(); }

void OneCoin::ReSetPos() { object->SetAnchoredPosition(OrginPos); }

// A flight that is still under way goes on beside this one, as a tween does: the later move wins, and the earlier
// flight's end still hides the coin.
void OneCoin::DoAnimation(int index, int count, Vec2 start, Vec2 end, Action leaving) {
  object->SetActive(true);
  object->SetPosition(start);

  // Coin 0 gets angle 0 and so bursts straight along y; later coins scatter. The offset is a fifth
  // of the distance: from (0, 0) to (300, 400) it is 100 long.
  const float angle = Random::Real(0, index * count);
  const Vec2 offset = Vec2(std::sin(angle), std::cos(angle)) * (std::hypot(end.x - start.x, end.y - start.y) / 5);
  Vec2 control = Lerp(start, end, 0.5f);
  // Bends the path to the side the coin burst to: from x 100 to 400, the control point sits at 400
  // or -200. Coin 0 keeps the midpoint.
  if (index > 0) control.x = start.x + (offset.x < 0 ? -1 : 1) * std::abs(start.x - end.x);

  std::erase_if(flights, [](const Tween& one) { return !one.IsPlaying(); });
  // Coin 0 leaves after 0.3 + 0.2 = 0.5 s, coin 9 after 0.95 s.
  flights.push_back(tween::Sequence(this)
                        .Append(tween::Move(object, start + offset, kBurstSeconds))
                        .Wait(kHoverSeconds + index * kStaggerSeconds)
                        .Call(leaving)
                        .Append(tween::Path(object, BezierTool::Bezier2Path(kPathPoints, start + offset, control, end),
                                            kFlightSeconds))
                        .Call([this] { object->SetActive(false); }));
}

void OneCoin::Hide() {
  for (const Tween& one : std::exchange(flights, {})) one.Kill();
  object->SetActive(false);
}

void CoinMove::SetSprite(const Sprite& sprite) {
  for (const Handle<OneCoin>& coin : AllCoin()) coin->Get<ui::Image>()->sprite = sprite;
}

void CoinMove::SetAudio(std::string_view start, std::string_view collect) {
  RoundAudio = start;
  GetAudio = collect;
}

void CoinMove::DoAnimation(int count, Vec2 start, Vec2 end) {
  const auto pool = AllCoin();
  // Asking for 15 from a pool of 10 flies 10; zero or less flies none, and then the collect sound
  // stays silent too.
  const int flying = std::clamp<int>(count, 0, std::ssize(pool));
  const Action collect{this, [this] { EndRound(); }};
  for (int i = 0; i < std::ssize(pool); ++i) {
    if (i < flying) {
      pool[i]->DoAnimation(i, flying, start, end, i == 0 ? collect : nullptr);
    } else {
      pool[i]->object->SetActive(false);
    }
  }
  PlayIfNamed(RoundAudio);
}

void CoinMove::Stop() {
  for (const Handle<OneCoin>& coin : AllCoin()) coin->Hide();
}

void CoinMove::EndRound() const { PlayIfNamed(GetAudio); }

}  // namespace devava
