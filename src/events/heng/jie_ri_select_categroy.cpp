#include "events/heng/jie_ri_select_categroy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/debug_my.h"
#include "app/game_manager.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "events/core/activity_base.h"
#include "events/heng/jie_ri_select_one.h"

namespace devava {

void JieRi_SelectCategroy::FindScroll() {
  if (!mSR) mSR = Get<ui::ScrollView>();
  if (!mSR_Content && mSR) mSR_Content = mSR->content;
}

void JieRi_SelectCategroy::SetData(Handle<Activity_Heng_Base> page) {
  FindScroll();
  mActivity_Heng_control = page;
}

int JieRi_SelectCategroy::GetFinishGroup_Info() const {
  return mActivity_Heng_control ? mActivity_Heng_control->GetFinishGroup_Info() : 0;
}

void JieRi_SelectCategroy::SetCanMove(bool canMove) {
  FindScroll();
  if (mSR) mSR->draggable = canMove;
}

Handle<JieRi_SelectOne> JieRi_SelectCategroy::MakeCard() {
  const Handle<Object> card = Instantiate(mSelectDiffItems_PreoFabs, mSR_Content);
  return card ? card->Get<JieRi_SelectOne>() : Handle<JieRi_SelectOne>();
}

Handle<JieRi_SelectOne> JieRi_SelectCategroy::OutFactory_SelectDiffItem() {
  Handle<JieRi_SelectOne> card = mSelectDiffItems_Factory.TakeIdle();
  if (card) {
    card->object->SetParent(mSR_Content);
  } else {
    card = MakeCard();
  }
  if (card) card->object->SetActive(true);
  return card;
}

void JieRi_SelectCategroy::InFactory_SelectDiffItem(Handle<JieRi_SelectOne> card) {
  if (!mSelectDiffItems_Factory.GiveBack(card)) return;
  card->object->SetActive(false);
  card->object->SetParent(object);
}

void JieRi_SelectCategroy::Create(std::string_view cardTemplate, const CategorysList& categorys, int count,
                                  bool needAnimation) {
  FindScroll();
  if (!mSR || !mSR_Content) return logging::Fault("JieRi_SelectCategroy: no scroll view or content");
  mSelectDiffItems_PreoFabs = std::string(cardTemplate);
  _ShengDanCategorys = categorys;
  const int n = static_cast<int>(categorys.size());
  while (std::ssize(selectDiffItems) < n) {
    const Handle<JieRi_SelectOne> card = OutFactory_SelectDiffItem();
    if (!card) break;
    selectDiffItems.push_back(card);
  }
  while (std::ssize(selectDiffItems) > n) {
    InFactory_SelectDiffItem(selectDiffItems.back());
    selectDiffItems.pop_back();
  }
  for (int index = 0; index < std::ssize(selectDiffItems); ++index) {
    const Handle<JieRi_SelectOne>& card = selectDiffItems[index];
    card->object->SetSiblingIndex(index);
    card->SetData(this, index, categorys[index], needAnimation && count == index);
    if (const auto button = card->object->Get<ui::Button>()) button->onClick.Set(this, [this, index] { Tap(index); });
  }
  UIAdapt();
  if (!selectDiffItems.empty()) ChoseIndex_Now(std::min(count, static_cast<int>(selectDiffItems.size()) - 1));
}

void JieRi_SelectCategroy::UIAdapt() {
  row.Lay(mSR_Content, 0, 0, 0);
  const auto layout = mSR_Content->Get<ui::HorizontalLayout>();
  if (!layout) return logging::Fault("CenterOnChild: No GridLayoutGroup on the ScrollRect's content");
  mSR->movement = ui::ScrollView::Movement::Unrestricted;
  if (selectDiffItems.empty()) return;
  const float w = selectDiffItems.front()->object->Width();
  float designWidth = Screen::kDesignWidth;
  if (const auto manager = GameManager::Instance(); manager && manager->GetInitWithHeightBase()) {
    designWidth = manager->adapt_Width();
  } else if (const auto scaler = FindInScene<ui::Canvas>("Canvas")) {
    designWidth = scaler->referenceResolution.x;
  }
  // The row runs the language's way, so in a right-to-left language the first card is its last slot.
  const int cards = std::ssize(selectDiffItems);
  const float pitch = w + layout->spacing;
  const float first = designWidth / 2 - w / 2;
  row.SetDirection(layout->FromRight() ? 1 : -1);
  row.Lay(mSR_Content, cards, layout->FromRight() ? first - static_cast<float>(cards - 1) * pitch : first, pitch);
  for (const auto& card : selectDiffItems) card->object->SetScale(1);
}

void JieRi_SelectCategroy::OnUpdate() {
  if (!row.IsLaid() || !mSR) return;
  // The scroll view tells of drags; a drag that has just ended leaves the row coasting.
  const bool dragging = mSR->IsDragging();
  if (BeginDrag && !dragging) OverDrag = true;
  BeginDrag = dragging;

  row.KeepWithinEnds(*mSR);
  const float velocity = mSR->velocity.x;
  if (velocity != 0) NeedAuToChoose = false;
  if (std::abs(velocity) <= 100 && OverDrag) {
    OverDrag = false;
    NeedAuToChoose = true;
  }
  if (NeedAuToChoose) {
    CurrentIndex = GetMidChildIndex();
    ChoseIndex(CurrentIndex);
    NeedAuToChoose = false;
  }
  if (!OverDrag && !BeginDrag && row.Step(Time::Delta())) mSR->velocity.x = 0;
  if (mActivity_Heng_control) mActivity_Heng_control->SetCurrentCategorys(GetMidChildIndex());
}

int JieRi_SelectCategroy::GetMidChildIndex() const {
  const float half = static_cast<float>(Screen::Width() / 2);
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < mSR_Content->ChildCount(); ++i) {
    const Handle<Object> card = mSR_Content->ChildAt(i);
    if (card->ChildCount() == 0) continue;
    const float distance = std::abs(std::floor(card->ChildAt(0)->Position().x) - half);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void JieRi_SelectCategroy::ChoseIndex(int index) {
  if (!mSR_Content || mSR_Content->ChildCount() == 0 || index < 0 || index >= row.Count()) return;
  row.GlideTo(index);
  CurrentIndex = index;
  if (mActivity_Heng_control) mActivity_Heng_control->SetCurrentCategorys(index);
}

void JieRi_SelectCategroy::ChoseIndex_Now(int index) {
  ChoseIndex(index);
  if (index >= 0 && index < row.Count()) row.SetX(row.Slot(index));
}

void JieRi_SelectCategroy::Tap(int position) {
  if (TapOpensGroup() && position <= GetFinishGroup_Info() && position == CurrentIndex) {
    if (mActivity_Heng_control) mActivity_Heng_control->EnterActivityPanel(position);
    return;
  }
  if (position < std::ssize(selectDiffItems)) ChoseIndex(selectDiffItems[position]->mIndex);
}

void JieRi_SelectCategroy::StartUnLockAnimation(int needMoveIndex, Action finishAction) {
  const int cards = static_cast<int>(selectDiffItems.size());
  if (finishAction && needMoveIndex == cards) return finishAction();
  if (needMoveIndex >= 0 && needMoveIndex < cards) {
    selectDiffItems[needMoveIndex]->ShowUnLockAnimation(true, std::move(finishAction));
  }
}

void ShengDanJie_SelectCategroy_2021::Create(const CategorysList& categorys, int count, bool needAnimation) {
  JieRi_SelectCategroy::Create(kCardTemplate, categorys, count, needAnimation);
}

}  // namespace devava
