/*
 * Sells one picture at a time and then starts it. ShowUnLockPanel stores the puzzle and its cell,
 * opens the offer and fills the labels; both buy buttons lead to Buy, which pays, closes the
 * dialog and hands over to the cell. Closing settles the offer, so a late answer from an ad or
 * from the free-coins panel finds nothing left to buy. Subclasses supply the free-coins panel and
 * the way the cell is played.
 */
#include "rewards/coins/unlock_dialog.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "model/payment.h"
#include "rewards/coins/notice.h"
#include "services/audio_manger.h"

namespace devava {

void UnlockDialog::OnWake() {
  box = Child("UnlockthePuzzleBackGround");
  PhotoImage = box->Child<ui::RawImage>("PhotoImage");
  mADToast = box->Child<AuToFade>("ADNoticeImage");
  box->Child<ui::Button>("ExitButton")->onClick.Set(this, [this] { HideUnLockPanel(true); });
  box->Child<ui::Button>("NoADButton")->onClick.Set(this, [this] { NoADBuyPuzzle(); });
  const auto adButton = box->Child<ui::Button>("ADButton");
  adButton->onClick.Set(this, [this] { ADBuyPuzzle(); });
  offer.SetAdButton(adButton);
  transition.SetUp(object, box, {mADToast->object, box->Child("ExitButton")});
  transition.fade.SetData({box->Child("ExitButton/Icon")});
  Child<AddCoin>("RightUp/CoinBackGround/CoinCount")->FollowBalance();
}

void UnlockDialog::ShowUnLockPanel(const std::string& sid, Handle<Item_View> cell) {
  const PuzzleInfoPtr puzzle = GameConfiguration::Instance().GetOnePuzzleInfo(sid);
  if (!puzzle) return DeBug_My::LogError("ShowUnLockPanel: no picture {}", sid);
  NowPuzzle = puzzle;
  WillUnLock = cell;
  ++openings;

  object->SetActive(true);
  offer.Open();
  // Follows offer.Open, since the ad button is enabled only while the offer is open.
  SetButtonInteractable(true, true);
  box->Child<ui::Button>("ExitButton")->interactable = true;
  RefreshUnLockCoin();
  box->Child<ui::Text>("NoADButton/NoADText")->SetText(std::to_string(puzzle->BasePrice));
  box->Child<ui::Text>("ADButton/ShowGroup/ADTextCoin")->SetText(std::to_string(puzzle->ADPrice));
  mADToast->object->SetActive(false);
  // Cleared so that the previous picture doesn't show while the new thumbnail loads.
  PhotoImage->texture = nullptr;
  puzzle->GetImageUntilGet("UnLockThePuzzlePanel ShowUnLockPanel", PuzzleImageType::Thumbnail, true,
                           {this, [this](GetNetDateType, PuzzleInfoPtr loaded) { ShowThumbnail(loaded); }});
  transition.Open();
  OnOpened();
  Analytic::UnLockPuzzle_PV();
}

// Loads can finish after another picture was opened. If A is opened and then B, A's late thumbnail
// is released and B's is shown; a null result leaves the image empty.
void UnlockDialog::ShowThumbnail(const PuzzleInfoPtr& loaded) {
  if (loaded == NowPuzzle) {
    PhotoImage->texture = loaded->thumbnail;
  } else if (loaded) {
    loaded->ClearImage(PuzzleImageType::Thumbnail);
  }
}

void UnlockDialog::HideUnLockPanel(bool animated) {
  // Settles on every path, and this is also where a finished purchase settles its offer. On an
  // animated close, a second tap during the fade gets false and starts no second fade.
  const bool wasOpen = offer.Settle();
  if (!animated || !object->IsActive()) return object->SetActive(false);
  if (!wasOpen) return;
  transition.Close({this, [this, opening = openings] {
                      // A close begun in opening 3 does nothing if the dialog has reached opening
                      // 4 when the fade ends.
                      if (opening == openings) object->SetActive(false);
                    }});
}

void UnlockDialog::RefreshUnLockCoin() const {
  Child<AddCoin>("RightUp/CoinBackGround/CoinCount")->Show(GameConfiguration::Instance().GetCoinData());
}

void UnlockDialog::SetButtonInteractable(bool coinButton, bool adButton) {
  // The method is public and box is null until OnWake has run, which a call on the hidden dialog
  // may precede.
  if (!box) return;
  box->Child<ui::Button>("NoADButton")->interactable = coinButton;
  box->Child<ui::Button>("ADButton")->interactable = adButton && offer.IsOpen() && !offer.IsWaiting();
}

void UnlockDialog::NoADBuyPuzzle() {
  if (!offer.IsOpen()) return;
  offer.CancelAd();
  if (payment::CanAfford(NowPuzzle->BasePrice)) {
    Buy(false);
    return AudioManger::Play(AudioManger::Round_Audio_Effect);
  }
  Analytic::UnLockPuzzle_Coin(false, NowPuzzle->PuzzleSid);
  if (GameConfiguration::Instance().GetEveryDaySeeADData_Today_Residue() <= 0) {
    return ShowNotice(mADToast, Localised("Unlock_NotEnough_Coins", "Not Enouth Coins"), 1.5f, 1.5f);
  }
  // Once the player has enough coins the purchase goes through without another tap.
  ShowEarnCoins("nocoin", NowPuzzle->BasePrice, {this, [this] { Buy(false); }});
}

void UnlockDialog::ADBuyPuzzle() {
  if (!offer.IsOpen()) return;
  const bool affordable = payment::CanAfford(NowPuzzle->ADPrice);
  Analytic::UnLockPuzzle_AD(affordable, NowPuzzle->PuzzleSid);
  // No follow-up action here: the lower price also needs an ad, so the player has to tap the ad
  // button again.
  if (!affordable) return ShowEarnCoins("ad", NowPuzzle->ADPrice, nullptr);

  const auto rewarded = [this] {
    AudioManger::Play(AudioManger::Round_Audio_Effect);
    Buy(true);
  };
  const auto failed = [this] {
    ShowNotice(mADToast, Localised("Unlock_Net_Fail_TryAgain", "Network error. Please try later."), 0.5f, 0.5f);
  };
  offer.WatchAd("rewarded_unlockpuzzle", {this, rewarded}, {this, failed});
}

void UnlockDialog::Buy(bool afterAd) {
  // The free-coins panel may run its action after the dialog was closed; the settled offer stops
  // the charge.
  if (!offer.IsOpen()) return;
  const std::string sid = NowPuzzle->PuzzleSid;
  const payment::Result result = payment::BuyPuzzle(*NowPuzzle, afterAd);
  // The offer stays open, so the player can try again with the refreshed balance in view.
  if (result == payment::Result::Short || result == payment::Result::Failed) return RefreshUnLockCoin();
  // A result other than these three still closes the dialog and plays the picture, but no sale is
  // reported.
  if (result == payment::Result::Paid) {
    if (!afterAd) Analytic::UnLockPuzzle_Coin(true, sid);
    Analytic::UnLockPuzzle_Success(sid);
  }
  OnBought();
  HideUnLockPanel(false);
  if (!WillUnLock) return;
  // A list may have given the cell to another picture meanwhile.
  if (WillUnLock->OfferedSid() != sid) return WillUnLock->PlayBought(sid);
  WillUnLock->UnLockAnimation();
  Play(*WillUnLock);
}

}  // namespace devava
