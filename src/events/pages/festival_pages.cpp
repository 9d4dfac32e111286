/*
 * Implements the page shared by the festivals, on top of either activity base. OnWake finds the
 * coin text and the stage list and wires the back button, so it has to run before Show fills them.
 * Both ShowThisPanel overloads end in Show, which stops after hiding the page when closing, and
 * otherwise refreshes the coins, rebuilds the stages and reports the view if asked.
 */
#include "events/pages/festival_pages.h"

#include "engine/core/strings.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/core/activity_panel.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "services/analytic.h"

namespace devava {

template <class Base>
void FestivalPage<Base>::OnWake() {
  this->Activity_Name = std::string(Activity_DataManger::PageName(festival));
  coinCount = this->template Child<ui::Text>("Header/CoinPill/Count");
  stages = this->Child("Card/Stages");
  this->template Child<ui::Button>("Header/BackButton")->onClick.Set(this, [this] {
    Analytic::Activity_Page_Back();
    if (const auto host = this->mHomePanelParent.template As<Activity_Panel>()) host->Back();
  });
}

template <class Base>
void FestivalPage<Base>::Show(bool isOpen, bool sendEvent) {
  this->object->SetActive(isOpen);
  if (!isOpen) return;
  RefreshCoin(GameConfiguration::Instance().GetCoinData());
  ShowStages();
  if (sendEvent) Send_PV_Event();
}

template <class Base>
void FestivalPage<Base>::RefreshCoin(int coins) {
  coinCount->SetText(std::to_string(coins));
}

template <class Base>
void FestivalPage<Base>::Send_PV_Event() {
  Analytic::Activity_Page_pv();
}

// Rebuilds the list from nothing, so repeated opening adds no duplicate rows. The old rows must go
// at once: the loop waits for the child count to fall, and a deferred destroy would keep it
// spinning.
template <class Base>
void FestivalPage<Base>::ShowStages() {
  while (stages->ChildCount() > 0) stages->ChildAt(0)->DestroyNow();
  const GameConfiguration& game = GameConfiguration::Instance();
  const FestivalData& data = *Activity_DataManger::Instance().Festival(festival);
  for (const CategorysPtr& group : data.Groups()) {
    const Handle<Object> row = Instantiate("Prefabs/Activity/StageRow", stages);
    if (!row) return;
    const std::string name = MulitLanguageManagerText::Instance().GetStringByID(
        "Categories_Item_" + group->categoryName, group->categoryName);
    const auto finished = std::ranges::count_if(
        group->oneCategorys, [&](const OneCategory& entry) { return game.GetOneIsFinishOver(entry.PuzzleSid); });
    row->Child<ui::Text>("Name")->SetText(name);
    row->Child<ui::Text>("Count")->SetText(strings::Fill("{0}/{1}", finished, group->oneCategorys.size()));
  }
}

// The template's bodies live in this source file, so each base that a page uses needs its
// instantiation here, or that page will not link.
template class FestivalPage<Activity_Base>;
template class FestivalPage<Activity_Heng_Base>;

}  // namespace devava
