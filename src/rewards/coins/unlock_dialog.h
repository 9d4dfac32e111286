#pragma once

#include <string>

#include "catalogue/records/puzzle_info.h"
#include "engine/ui/raw_image.h"
#include "rewards/coins/add_coin.h"
#include "rewards/coins/offer.h"
#include "screen_kit/item_view.h"
#include "ui_kit/au_to_fade.h"
#include "ui_kit/dialog_transition.h"

namespace devava {

/// Sells a priced picture for its coin price, or for its lower price after an ad, and then starts it through the cell
/// that asked. The home screen and the win scene each derive from it, on the template "Prefabs/Rewards/UnlockDialog",
/// which starts hidden.
class UnlockDialog : public Component {
 public:
  /// An unknown picture is logged, and nothing opens.
  void ShowUnLockPanel(const std::string& sid, Handle<Item_View> cell);
  void HideUnLockPanel(bool animated);
  /// Shows the live balance. It is all that the dialog needs when the free-coins panel pays or closes.
  void RefreshUnLockCoin() const;
  /// The ad button comes back to life only while the offer is open and no ad is awaited.
  void SetButtonInteractable(bool coinButton, bool adButton);

 protected:
  /// Opens the free-coins panel, which runs `enough` once the player has `needed` coins.
  virtual void ShowEarnCoins(std::string_view reason, int needed, Action enough) = 0;
  /// Replays the tap on the cell whose picture was bought.
  virtual void Play(Item_View& cell) = 0;
  virtual void OnOpened() {}
  /// After the payment, before the dialog closes.
  virtual void OnBought() {}

  void OnWake() override;

 private:
  void ShowThumbnail(const PuzzleInfoPtr& loaded);
  void NoADBuyPuzzle();
  void ADBuyPuzzle();
  void Buy(bool afterAd);

  PuzzleInfoPtr NowPuzzle;
  Handle<Item_View> WillUnLock;
  Offer offer;
  DialogTransition transition;
  Handle<Object> box;
  Handle<ui::RawImage> PhotoImage;
  Handle<AuToFade> mADToast;
  /// A close that is still fading must not hide a later opening.
  int openings = 0;
};

}  // namespace devava
