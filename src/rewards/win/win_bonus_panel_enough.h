#pragma once

#include <vector>

#include "model/payment.h"
#include "rewards/coins/offer.h"

namespace devava {

/// One reward of the opened gift box: its "icon" and its amount "numb".
class RewardData_WinBonus : public Component {
 public:
  void Show(const payment::Prize& prize);
  /// Counts the label up to a multiple of the amount.
  void ShowMutilNumb(int factor) const;

 private:
  int ShowNumber = 0;
};

/// The claim of the opened gift box: its prizes as they are, or doubled after an ad.
class WinBonusPanel_Enough : public Component {
 public:
  static constexpr int kAdFactor = 2;

  /// Fades in, as yet without its buttons. `granted` runs once, when the prizes are in the ledgers.
  void ShowPanel(std::vector<payment::Prize> prizes, Callback<bool /*afterAd*/> granted);
  void ShowButtonGroup();

 protected:
  void OnWake() override;

 private:
  void DoAD();
  void DoClamp(bool afterAd);

  std::vector<payment::Prize> prizes;
  Callback<bool> granted;
  Offer offer;
  Handle<ui::Button> CancelButton;
};

}  // namespace devava
