#include "rewards/coins/win_unlock_panel.h"

#include "engine/scene/layout.h"
#include "rewards/coins/earn_free_coins_panel.h"

namespace devava {

void WinUnLockPanel::ShowEarnCoins(std::string_view reason, int needed, Action enough) {
  if (!mEarnpanel) {
    mEarnpanel = Instantiate<WinEarnFreePanel>(WinEarnFreePanel::kTemplate, object->Parent());
    mEarnpanel->object->SetSiblingIndex(object->SiblingIndex() + 1);
    const Action refresh{this, [this] {
                           RefreshUnLockCoin();
                           SetButtonInteractable(true, true);
                         }};
    mEarnpanel->SetData(refresh, refresh);
  }
  mEarnpanel->Show(std::string(reason), true, needed, std::move(enough));
}

}  // namespace devava
