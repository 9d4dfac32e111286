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
  /// Ends its flights and hides it.
  void Hide();
  /// Back where it woke.
  void ReSetPos();

 protected:
  void OnWake() override;

 private:
  Vec2 OrginPos;
  /// Those that may still be under way.
  std::vector<Tween> flights;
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

  /// Flies `count` icons, or the whole pool, between two world positions, and hides the rest. A burst that is still
  /// flying is not stopped.
  void DoAnimation(int count, Vec2 start, Vec2 end);
  /// Hides the icons that are in flight, and ends their flights.
  void Stop();

 private:
  std::vector<Handle<OneCoin>> AllCoin() const { return object->GetAllInDescendants<OneCoin>(Inactive::Include); }
  void EndRound() const;

  std::string RoundAudio = "Round_Audio";
  std::string GetAudio = "Get_Audio";
};

}  // namespace devava
