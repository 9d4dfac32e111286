#pragma once

#include "rewards/coins/offer.h"
#include "ui_kit/dialog_transition.h"

namespace devava {

/// Pays the coins of one finished block, plainly or multiplied after an ad. Its template is
/// "Prefabs/Win/OneStepFinishPanel". The game as it stands pays all blocks together in the win scene instead.
class OneStepFinishPanel : public Component {
 public:
  /// `finish` runs when the panel has closed. A block that the coin file lacks is logged and pays 0.
  void ShowPanel(int blockIndex, Action finish);
  void HidePanel(bool animated);

 protected:
  void OnWake() override;

 private:
  void ReadReward(size_t blockIndex);
  void DoAD();
  void Pay(int coins, std::string_view reason, Handle<ui::Button> from);

  int baseCount = 0;
  int ADRate = 0;
  Action mFinishAction;
  Offer offer;
  DialogTransition transition;
  Handle<ui::Button> plainButton;
  Handle<ui::Button> adButton;
};

}  // namespace devava
