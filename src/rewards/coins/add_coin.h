#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace devava {

/// Beside a text: a number that counts from an old value to a new one. A count waits 0.5 s, runs, and waits 0.25 s
/// more before its action. A new count does not stop an earlier one.
class AddCoin : public Component {
 public:
  /// Shows a number at once.
  void Show(int value, std::string_view prefix = "") const;

  void ChangeCoin_Text(int start, int change, float seconds, std::string prefix = "", Action done = {});
  /// The same while the label swells to twice its size and back.
  void ChangeCoin_Scale(int start, int change, float seconds, std::string prefix = "", Action done = {});

  /// Ends every count where it is, without its action.
  void Stop();

  /// Makes it the balance's label: from then on it shows the balance on the frame after any change of the coins,
  /// wherever they were paid, or once its counts are over.
  void FollowBalance();

 protected:
  void OnUpdate() override;

 private:
  void AppendCount(Tween sequence, int start, int change, float seconds, Ease ease, std::string prefix, Action done);

  bool following = false;
  /// The coins changed since it last showed the balance.
  bool stale = false;
  /// The counts that have not ended.
  int counts = 0;
};

}  // namespace devava
