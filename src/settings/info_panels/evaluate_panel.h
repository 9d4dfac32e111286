#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace devava {

/// Asks for one to five stars. Five lead to the store page, fewer to the feedback mail. It closes once.
class EvaluatePanel : public Component {
 public:
  void ShowPanel();
  /// The action runs when the dialog has faded out, after Send and Cancel alike.
  void SetFinishAction(Action finish) { mFinishAction = std::move(finish); }

 protected:
  void OnWake() override;

 private:
  void RegistryButton(int stars);
  void Send();
  /// Reports the rating, or -1 for none.
  void ClosePanel(int rating);

  /// The lit picture of each star.
  std::vector<Handle<ui::Image>> litStars;
  Action mFinishAction;
  /// The stars chosen.
  int LastIndex = 0;
  /// Send or Cancel has been taken; later taps, even in the same frame, do nothing.
  bool closing = false;
};

}  // namespace devava
