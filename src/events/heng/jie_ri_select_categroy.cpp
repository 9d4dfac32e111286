/*
 * Lays out one card per group in a row and keeps the row, the chosen card and the page in step.
 * Create matches the cards to the groups, lays the row and jumps to a card; from then on OnUpdate
 * follows drags, settles on the nearest card and reports it to the page. Surplus cards wait in a
 * factory for reuse. The row must be laid before a card is chosen, because ChoseIndex checks
 * against the row's count.
 */
#include "events/heng/jie_ri_select_categroy.h"

#include <algorithm>
#include <cmath>

#include "app/debug_my.h"
#include "engine/core/time.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "events/core/activity_base.h"
#include "events/heng/jie_ri_select_one.h"

namespace devava {
namespace {

/// A row let go settles once the scroll view coasts at 100 units a second or slower.
const float kSettled = std::nextafter(100.0f, 200.0f);

}  // namespace

void JieRi_SelectCategroy::FindScroll() {
  if (!mSR) mSR = Get<ui::ScrollView>();
  if (!mSR_Content && mSR) mSR_Content = mSR->content;
}

void JieRi_SelectCategroy::SetData(Handle<Activity_Heng_Base> page) {
  FindScroll();
  mActivity_Heng_control = page;
}

int JieRi_SelectCategroy::GetFinishGroup_Info() const {
  // Without a page the count is 0, so Tap then treats only the first card as reached.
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
    // InFactory_SelectDiffItem moved the idle card under this object, so it has to return to the
    // content.
    card->object->SetParent(mSR_Content);
  } else {
    card = MakeCard();
  }
  if (card) card->object->SetActive(true);
  return card;
}

void JieRi_SelectCategroy::InFactory_SelectDiffItem(Handle<JieRi_SelectOne> card) {
  // A card the factory does not take back is left as it is.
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
    // Without a card the loop could never reach n, so it stops; the code below goes by the cards
    // that exist.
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
    // The finished count is also the index of the next group: with two finished, card 2, the
    // third, gets the animation.
    card->SetData(this, index, categorys[index], needAnimation && count == index);
    card->Child<ui::Button>(".")->onClick.Set(this, [this, index] { Tap(index); });
  }
  UIAdapt();
  // When all groups are finished the count is one past the last card: with five cards, 5 becomes
  // 4.
  if (!selectDiffItems.empty()) ChoseIndex_Now(std::min(count, static_cast<int>(selectDiffItems.size()) - 1));
}

void JieRi_SelectCategroy::UIAdapt() {
  const auto layout = row.EmptyOver(mSR_Content);
  if (!layout) return;
  mSR->movement = ui::ScrollView::Movement::Unrestricted;
  if (selectDiffItems.empty()) return;
  const float w = selectDiffItems.front()->object->Width();
  // The row's own width, whose middle is the screen's; a page scaled down to fit a short screen shows more of it.
  const float designWidth = mSR->object->Width();
  // The row runs the language's way, so in a right-to-left language the first card is its last slot.
  const int cards = std::ssize(selectDiffItems);
  const float pitch = w + layout->spacing;
  const float first = designWidth / 2 - w / 2;
  row.glide.settleBelow = kSettled;
  row.SetDirection(layout->FromRight() ? 1 : -1);
  // With a row 1080 wide, cards of 600 and spacing 40, the pitch is 640 and the first card starts
  // at 240. From the right with five cards, the start is 240 - 4 × 640 = -2320, which puts the
  // first card's slot back at 240.
  row.Lay(mSR_Content, cards, layout->FromRight() ? first - static_cast<float>(cards - 1) * pitch : first, pitch);
  for (const auto& card : selectDiffItems) card->object->SetScale(1);
}

void JieRi_SelectCategroy::OnUpdate() {
  if (!row.IsLaid() || !mSR) return;
  // The scroll view tells of drags; a drag that has just ended leaves the row coasting.
  row.Follow(mSR->IsDragging());
  row.KeepWithinEnds(*mSR);
  if (row.Settles(std::abs(mSR->velocity.x))) ChoseIndex(row.Nearest());
  // The leftover speed is cleared so that the scroll view does not go on coasting against the
  // glide.
  if (row.IsFree() && row.Step(Time::Delta())) mSR->velocity.x = 0;
  // The page follows the nearest card even during a drag, while CurrentIndex changes only when a
  // card is chosen.
  if (mActivity_Heng_control) mActivity_Heng_control->SetCurrentCategorys(row.Nearest());
}

void JieRi_SelectCategroy::ChoseIndex(int index) {
  if (!mSR_Content || mSR_Content->ChildCount() == 0 || index < 0 || index >= row.Count()) return;
  row.GlideTo(index);
  CurrentIndex = index;
  if (mActivity_Heng_control) mActivity_Heng_control->SetCurrentCategorys(index);
}

void JieRi_SelectCategroy::ChoseIndex_Now(int index) {
  ChoseIndex(index);
  // Placing the row on the slot turns the glide into a jump. The range is checked again because
  // ChoseIndex does not say whether it accepted the index.
  if (index >= 0 && index < row.Count()) row.SetX(row.Slot(index));
}

void JieRi_SelectCategroy::Tap(int position) {
  // A reached card opens only when it is already the chosen one, so the first tap brings it to the
  // middle and the next opens it. With two groups finished, cards 0 to 2 can open and card 3 only
  // moves.
  if (TapOpensGroup() && position <= GetFinishGroup_Info() && position == CurrentIndex) {
    if (mActivity_Heng_control) mActivity_Heng_control->EnterActivityPanel(position);
    return;
  }
  if (position < std::ssize(selectDiffItems)) ChoseIndex(selectDiffItems[position]->mIndex);
}

void JieRi_SelectCategroy::StartUnLockAnimation(int needMoveIndex, Action finishAction) {
  const int cards = static_cast<int>(selectDiffItems.size());
  // An index equal to the card count means there is no further card to unlock, so the callback
  // runs at once.
  if (finishAction && needMoveIndex == cards) return finishAction();
  if (needMoveIndex >= 0 && needMoveIndex < cards) {
    selectDiffItems[needMoveIndex]->ShowUnLockAnimation(true, std::move(finishAction));
  }
}

// Supplies the template that the Christmas settings row leaves empty.
void ShengDanJie_SelectCategroy_2021::Create(const CategorysList& categorys, int count, bool needAnimation) {
  JieRi_SelectCategroy::Create(kCardTemplate, categorys, count, needAnimation);
}

}  // namespace devava
