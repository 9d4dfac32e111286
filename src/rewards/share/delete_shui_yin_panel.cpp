/*
 * Asks whether to watch an ad and passes its outcome to one of the two actions from SetData, which
 * therefore has to be called before the sure button is used.
 */
#include "rewards/share/delete_shui_yin_panel.h"

#include "analytics/analytic.h"
#include "engine/ui/button.h"
#include "services/ad_manager.h"

namespace devava {

void DeleteShuiYinPanel::OnWake() {
  Child<ui::Button>("DeleteShuiYinPanelParent/SureButton")->onClick.Set(this, [this] { ShowDeleteAD(); });
  Child<ui::Button>("DeleteShuiYinPanelParent/CancelButton")->onClick.Set(this, [this] {
    Analytic::Win_Remove_Logo_Canel();
    // Cancelling runs neither action.
    ShowPanel(false);
  });
}

void DeleteShuiYinPanel::SetData(Action success, Action failure) {
  mSuccessAction = std::move(success);
  mFailedAction = std::move(failure);
}

void DeleteShuiYinPanel::ShowPanel(bool open) {
  object->SetActive(open);
  if (open) Analytic::Win_Remove_Logo_PV();
}

void DeleteShuiYinPanel::ShowDeleteAD() {
  Analytic::Win_Remove_Logo_OK();
  const auto answer = [this](bool succeed, ADManager::FailReason) { (succeed ? mSuccessAction : mFailedAction)(); };
  ADManager::ShowReward("remove_logo", {this, answer});
  // The panel hides without waiting for the ad, so the actions can't count on it being visible.
  ShowPanel(false);
}

}  // namespace devava
