/*
 * Turns the banner records into cards and moves a card onto the pager once it reports that its
 * picture is ready. Two paths lead here: a full rebuild when the panel is set, and a lighter
 * review when the day changes; both begin with a request for the banner group. `mBannerItems`
 * holds the cards in use, ready or not, while the pager's children are the placed ones, so the two
 * differ while pictures load. Placing or retiring cards ends in `ShowItem`, which takes the dots
 * back and lays out the pager again or hides the strip.
 */
#include "home/banner/banner_control.h"

#include <algorithm>

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "app/time_manager.h"
#include "catalogue/client/httpdata.h"
#include "engine/scene/layout.h"
#include "home/banner/banner_index_button.h"
#include "home/banner/banner_item.h"
#include "home/banner/my_scroll_loop.h"
#include "home/feed/gallery_panel.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

constexpr std::string_view kDotTemplate = "Prefabs/HomeScene/BannerButtonModel";
constexpr std::string_view kRequest = "BannerControl";

const std::vector<std::shared_ptr<BannerData>>& Records() { return GameConfiguration::Instance().bannerDatas; }

}  // namespace

void BannerControl::OnWake() {
  FindParts();
  if (const auto clock = TimeManager::Instance()) clock->onDayChange_Pause.Add(this, [this] { DayChange(); });
}

void BannerControl::ShowLoading() { mBanner_Loading->SetActive(awaitingCard && httpdata::IsNetwork()); }

void BannerControl::OnDestroy() {
  if (const auto clock = TimeManager::Instance()) clock->onDayChange_Pause.Remove(this);
}

// Runs from both `OnWake` and `SetData`, so it must bear being called twice: a part that is
// already set is kept, and the idle holder is created once.
void BannerControl::FindParts() {
  // The indicator stands in the scroll view, beside the content that holds the strip.
  if (!mBanner_Loading) mBanner_Loading = Child("../../BannerLoading");
  if (!mBannerButton_obj) mBannerButton_obj = Child("BannerIndexButton");
  if (!mLoop) mLoop = Child<MyScrollLoop>("BannerContent");
  if (!mIdle) {
    mIdle = Object::Create("Idle", object);
    mIdle->SetActive(false);
  }
}

void BannerControl::SetData(Handle<GalleryPanel> panel) {
  FindParts();
  galleryPanel = panel;
  httpdata& client = httpdata::Instance();
  client.Getgroupids(std::string(kRequest), client.BannerGID, {this, [this](GetNetDateType) { Rebuild(); }});
}

// The old cards go back to the pool before new ones are made, so `MakeCard` can pick them up again
// for the same templates.
void BannerControl::Rebuild() {
  for (auto card = mBannerItems.rbegin(); card != mBannerItems.rend(); ++card) {
    if (!*card) continue;
    (*card)->SetCanSendFinishDownLoad(true);
    BannerItemIn_Factory(*card);
  }
  mBannerItems.clear();
  // Must be set before the cards are made: one whose picture is at hand reaches `FinishDownLoad`
  // inside `MakeCards` and clears the flag, and setting it afterwards would bring the loading
  // indicator back.
  awaitingCard = true;
  for (const auto& record : Records()) MakeCards(record);
  // Nothing will come to take the loading indicator's place.
  if (mBannerItems.empty()) awaitingCard = false;
  ShowLoading();
  ShowItem();
}

void BannerControl::MakeCards(const std::shared_ptr<BannerData>& record) {
  if (!record) return DeBug_My::LogError("BannerControl: a banner record is missing");
  // The record is brought up to date before `CanShow` is asked, the same order as in
  // `ReviewRecords`.
  record->DataChange();
  if (!record->CanShow()) return;
  for (const BannerData::Card& kind : record->Cards()) MakeCard(record, kind);
}

void BannerControl::MakeCard(const std::shared_ptr<BannerData>& record, const BannerData::Card& kind) {
  Handle<BannerItem> card = GetOneBannerItem(kind.templatePath);
  if (!card) {
    // The catalogue names the card's kind, and may name one that this version does not have.
    if (!HasLayout(kind.templatePath)) {
      return DeBug_My::LogError("BannerControl: no card {} for banner {}", kind.templatePath, record->id);
    }
    // Made under the inactive idle holder, so a new card stays out of sight until `FinishDownLoad`
    // moves it to the pager.
    const Handle<Object> made = Instantiate(kind.templatePath, mIdle);
    card = made ? made->Get<BannerItem>() : nullptr;
    if (!card) {
      if (made) made->Destroy();
      return logging::Fault(fmt::format("BannerControl: {} is no banner card", kind.templatePath));
    }
    // `GetOneBannerItem` matches idle cards by this path; a reused card already carries the right
    // one.
    card->templatePath = kind.templatePath;
  }
  card->SetData(galleryPanel, this, record, {this, [this](Handle<BannerItem> ready) { FinishDownLoad(ready); }});
  // A card whose picture is at hand is ready within `SetEventData`.
  mBannerItems.push_back(card);
  // Has to come after the card has joined `mBannerItems`, since `FinishDownLoad` ignores a card
  // that it does not find there.
  card->SetEventData(kind.eventData);
}

void BannerControl::FinishDownLoad(Handle<BannerItem> card) {
  // A card that was retired while it loaded stays idle.
  if (!card || std::ranges::find(mBannerItems, card) == mBannerItems.end()) return;
  Guarded(this, [&] {
    awaitingCard = false;
    ShowLoading();
    card->object->SetParentKeepingPlacement(mLoop->object);
    card->object->SetScale(1);
    if (card->mBannerData) {
      // A card may report ready several times. The flag lets the load event out once, and
      // `Rebuild` sets it again as it retires the card.
      if (card->GetCanSendFinishDownLoad()) {
        card->SetCanSendFinishDownLoad(false);
        Analytic::Banner_LoadFinish(card->mBannerData->id);
      }
      PlaceInRecordOrder();
    }
  });
  ShowItem();
}

// Orders the placed cards by record. With records A, B and C and only A and C ready, A gets index
// 0 and C index 1; once B is ready a new pass gives 0, 1 and 2. Claimed entries are nulled, so
// what remains in `placed` is what goes to the idle holder.
void BannerControl::PlaceInRecordOrder() {
  std::vector<Handle<BannerItem>> placed;
  for (const Handle<Object>& child : mLoop->object->Children()) {
    if (const auto card = child->Get<BannerItem>()) placed.push_back(card);
  }
  int index = 0;
  for (const auto& record : Records()) {
    if (!record || !record->CanShow()) continue;
    const auto match = std::ranges::find_if(placed, [&](const Handle<BannerItem>& card) {
      return card && card->mBannerData && card->mBannerData->id == record->id;
    });
    if (match == placed.end()) continue;
    (*match)->object->SetSiblingIndex(index++);
    *match = nullptr;
  }
  // What no showable record claims waits off the strip.
  for (const Handle<BannerItem>& card : placed) {
    if (card) card->object->SetParentKeepingPlacement(mIdle);
  }
}

// Takes all dots back first, so the list starts empty and a dot's position in it can again serve
// as its page index.
void BannerControl::ShowItem() {
  for (const auto& dot : std::vector(mBannerIndexButton)) In_Factory(dot);
  mBannerIndexButton.clear();
  if (NeedHide()) return HideAll();
  object->SetActive(true);
  SetPadding(true);
  for (const auto& card : mBannerItems) {
    if (card) card->ShowPanel();
  }
  mLoop->Init(this);
}

// Looks at the pager and not at `mBannerItems`: three cards that are all still loading leave the
// strip hidden.
bool BannerControl::NeedHide() const {
  return std::ranges::none_of(mLoop->object->Children(), [](const auto& child) {
    return child->IsActiveSelf() && child->template Get<BannerItem>();
  });
}

void BannerControl::HideAll() {
  object->SetActive(false);
  SetPadding(false);
}

void BannerControl::SetPadding(bool haveBanner) {
  if (galleryPanel) galleryPanel->SetTopPadding(haveBanner);
}

void BannerControl::ReSetTimeCount() {
  for (const auto& card : mBannerItems) {
    if (card) card->RefreshTimeCount();
  }
}

Handle<BannerIndexButton> BannerControl::GetOneEventButton() {
  Handle<BannerIndexButton> dot = BannerIndexButton_Factory.TakeIdle();
  if (dot) {
    dot->object->SetParentKeepingPlacement(mBannerButton_obj);
  } else {
    dot = Instantiate<BannerIndexButton>(kDotTemplate, mBannerButton_obj);
  }
  dot->SetData(this);
  mBannerIndexButton.push_back(dot);
  return dot;
}

// A dot that the pool does not accept is left as it is. An accepted one loses its tap action, so
// no old action stays on it while idle.
void BannerControl::In_Factory(Handle<BannerIndexButton> dot) {
  if (!BannerIndexButton_Factory.GiveBack(dot)) return;
  dot->ClearButtonClickAction();
  dot->object->SetParentKeepingPlacement(mIdle);
}

// Leaves `mBannerItems` alone; the callers drop the card from it themselves. The load is stopped
// because it runs on the app-wide host and would otherwise go on for an idle card.
void BannerControl::BannerItemIn_Factory(Handle<BannerItem> card) {
  if (!BannerItem_Factory.GiveBack(card)) return;
  card->StopLoading();
  card->object->SetParentKeepingPlacement(mIdle);
  card->object->SetActive(false);
}

Handle<BannerItem> BannerControl::GetOneBannerItem(std::string_view templatePath) {
  const Handle<BannerItem> card = BannerItem_Factory.TakeIdleWhere(
      [&](const Handle<BannerItem>& idle) { return idle->templatePath == templatePath; });
  if (!card) return nullptr;
  card->object->SetActive(true);
  return card;
}

// Sets each dot, so the former selection goes off by itself: with three dots, index 1 gives off,
// on, off. An index outside the list turns them all off.
void BannerControl::SelectOne(int index) {
  for (int i = 0; i < std::ssize(mBannerIndexButton); ++i) {
    if (mBannerIndexButton[i]) mBannerIndexButton[i]->SetSelect(i == index);
  }
}

void BannerControl::SelectOne(Handle<BannerIndexButton> dot) {
  const auto found = std::ranges::find(mBannerIndexButton, dot);
  if (found != mBannerIndexButton.end()) SelectOne(static_cast<int>(found - mBannerIndexButton.begin()));
}

void BannerControl::DayChange() {
  httpdata& client = httpdata::Instance();
  client.Getgroupids(std::string(kRequest), client.BannerGID, {this, [this](GetNetDateType) { ReviewRecords(); }});
}

// Unlike `Rebuild`, keeps the cards whose records can still be shown and only resets them. A
// record without a card goes through `MakeCards`, which checks again whether it can be shown.
void BannerControl::ReviewRecords() {
  bool retired = false;
  for (const auto& record : Records()) {
    if (!record) continue;
    record->DataChange();
    const auto card = std::find_if(mBannerItems.rbegin(), mBannerItems.rend(), [&](const Handle<BannerItem>& item) {
      return item && item->mBannerData && item->mBannerData->id == record->id;
    });
    if (card == mBannerItems.rend()) {
      MakeCards(record);
    } else if (record->CanShow()) {
      (*card)->DayChangeReSet();
    } else {
      const Handle<BannerItem> leaving = *card;
      // `erase` needs a forward iterator, and the base of a reverse iterator lies one past its
      // element. For a match at index 1 of three cards, `std::next(card).base()` is `begin() + 1`.
      // The handle is copied first because erasing invalidates `card`.
      mBannerItems.erase(std::next(card).base());
      BannerItemIn_Factory(leaving);
      retired = true;
    }
  }
  // The strip must not keep a slot or a dot for a card that left.
  if (retired) ShowItem();
}

}  // namespace devava
