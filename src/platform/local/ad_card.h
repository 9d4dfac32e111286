#pragma once

#include "engine/scene/component.h"

namespace devava::platform {

/// The full-screen card that stands in for an ad. It outlives scene changes, so that it is always answered.
class AdCard : public Component {
 public:
  static constexpr double kRewardSeconds = 3;

  /// `closed` learns whether a reward was earned. Null when the card cannot be built.
  static Handle<AdCard> Open(bool rewarded, Callback<bool> closed);

 protected:
  void OnUpdate() override;

 private:
  double SecondsLeft() const;
  void ShowCountdown();
  void Close();

  bool rewarded = false;
  double openedAt = 0;
  Callback<bool> closed;
};

}  // namespace devava::platform
