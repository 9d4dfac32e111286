#pragma once

#include <string>

#include "app/loading/loading_big.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"

namespace devava {

/// The play scene's loading overlay. It offers a way home after 2 seconds, and a retry after 15 without the picture.
class GameLoadingBig : public LoadingBig {
 public:
  /// Shows the overlay for a picture, known or not. `fetchAgain` runs at every tap on the retry button.
  void SetShowBigData(const std::string& sid, Action fetchAgain);
  /// The picture has arrived: the retry panel goes, for good.
  void AlreadyGetImage();
  /// Whether the retry button shows its animation or its label.
  void SetAnimation(bool show);

 protected:
  void OnWake() override;

 private:
  Handle<ui::Button> RetryButton() const { return Child<ui::Button>("NoNet_Game/NoNet_Button"); }
  Routine CanExit();
  Routine StartShowRetry();
  void ShowReTry(bool offerRetry);
  void Retry();
  void JumpHome();

  double StartInterTime = Clock::Steady();
  bool firstGameLoadFail = false;
  bool alreadygetimage = false;
};

}  // namespace devava
