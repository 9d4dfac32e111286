#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace devava {

/// One pooled image of a `CoinMove`.
class OneCoin : public Component {
 public:
  /// Flies as coin `index` of `count`; `leaving` runs when it sets off for the target.
  void DoAnimation(int index, int count, Vec2 start, Vec2 end, Action leaving);
  void Hide();

 private:
  Tween flight;
};

/// A burst of icons that fly from a prize to the balance that it adds to. The burst opens for 0.3 s, then the icons
/// leave one after another.
class CoinMove : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/HomeScene/AnimationGroup";

  /// Coins, until this is called.
  void SetSprite(const Sprite& sprite);
  /// An empty name plays nothing.
  void SetAudio(std::string_view start, std::string_view collect);

  /// Flies `count` icons, or the whole pool, between two world positions.
  void DoAnimation(int count, Vec2 start, Vec2 end);
  /// Hides the icons that are in flight.
  void Stop();

 private:
  std::vector<Handle<OneCoin>> AllCoin() const { return object->GetAllInDescendants<OneCoin>(Inactive::Include); }
  void EndRound() const;

  std::string RoundAudio = "Round_Audio";
  std::string GetAudio = "Get_Audio";
};

}  // namespace devava
