#include <numbers>

#include "engine/anim/tween.h"

namespace devava {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutBounce(float t) {
  // Four parabolas of one curvature, each dipping a quarter as far as the one before.
  const auto arc = [t](float middle, float depth) { return 7.5625f * std::pow(t - middle / 2.75f, 2.0f) + 1 - depth; };
  if (t < 1 / 2.75f) return arc(0, 1);
  if (t < 2 / 2.75f) return arc(1.5f, 1 / 4.0f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 1 / 16.0f);
  return arc(2.625f, 1 / 64.0f);
}

float In(float t, float power) { return std::pow(t, power); }
float Out(float t, float power) { return 1 - In(1 - t, power); }
float InOut(float t, float power) { return t < 0.5f ? In(2 * t, power) / 2 : (1 + Out(2 * t - 1, power)) / 2; }

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return In(t, 2);
    case Ease::OutQuad: return Out(t, 2);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return In(t, 3);
    case Ease::OutCubic: return Out(t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::OutQuart: return Out(t, 4);
    case Ease::OutQuint: return Out(t, 5);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
  }
  return t;
}

}  // namespace devava
