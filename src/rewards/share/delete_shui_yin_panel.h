#pragma once

#include "engine/scene/component.h"

namespace devava {

/// Offers to take the watermark off the exported picture for a rewarded ad. It hides as the ad is asked for.
class DeleteShuiYinPanel : public Component {
 public:
  /// One of them runs when the ad has answered.
  void SetData(Action success, Action failure);
  void ShowPanel(bool open);

 protected:
  void OnWake() override;

 private:
  void ShowDeleteAD();

  Action mSuccessAction;
  Action mFailedAction;
};

}  // namespace devava
