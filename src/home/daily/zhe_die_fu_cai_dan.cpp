/*
 * Titles a month section and keeps fetching its pictures while it is empty. SetTagName supplies
 * the month and the tab; OnUpdate then asks through GetData, and an answer goes to the tab's
 * MonthArrived, which rebuilds the list if the counts changed.
 */
#include "home/daily/zhe_die_fu_cai_dan.h"

#include "app/debug_my.h"
#include "app/game_times.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/client/retry.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "home/daily/daily_panel.h"
#include "i18n/locale_forms.h"
#include "screen_kit/lists/expand_circular_scroll_view.h"

namespace devava {
namespace {

/// An empty month on screen is fetched again after 2, 4, 8, 16, … seconds.
constexpr Backoff kFetchWaits{};

}  // namespace

void ZheDie_FuCaiDan::FindParts() {
  if (!mTagName) mTagName = Child<ui::Text>("TagName");
  // The list is reached through the tab, so it stays unset when OnEnable runs before SetTagName.
  if (!mScrollview && mDailyPanel) mScrollview = mDailyPanel->ListView();
}

void ZheDie_FuCaiDan::OnEnable() {
  FindParts();
  // With the timer at 0, an empty month that is enabled again on screen is asked for at once.
  timer = 0;
  getNetCount = 0;
}

void ZheDie_FuCaiDan::SetTagName(CategorysPtr month, Handle<DailyPanel> panel, int) {
  mDailyPanel = panel;
  FindParts();
  const auto [year, number] = GameTimes::Get_Year_Month_ByString(month->categoryName);
  // A name that cannot be read as a month is shown as it stands.
  mTagName->SetText(number != 0 ? ShownDates::Active().MonthAndYear(year, number) : month->categoryName);
  mCategorys = std::move(month);
  object->SetActive(true);
}

void ZheDie_FuCaiDan::OnUpdate() {
  if (!mCategorys) return;
  const bool empty = mCategorys->oneCategorys.empty();
  // The first update with a month asks for it even when it has pictures and is off screen; later
  // requests are for empty months in view.
  if (std::exchange(isfirst, false)) {
    GetData();
    if (empty) timer = static_cast<float>(kFetchWaits.Wait(++getNetCount));
    return;
  }
  if (!empty) return;
  if (!mScrollview) {
    FindParts();
    if (!mScrollview) return logging::Fault("ZheDie_FuCaiDan:mScrollview == null");
  }
  // The countdown stands still while the header is scrolled out of view, and goes on from there.
  if (!IsOnScreen()) return;
  timer -= Time::Delta();
  if (timer > 0) return;
  GetData();
  timer = static_cast<float>(kFetchWaits.Wait(++getNetCount));
}

bool ZheDie_FuCaiDan::IsOnScreen() const {
  const Rect header = object->WorldBounds();
  const Rect view = mScrollview->WorldBounds();
  // Only the vertical extent counts, and touching is enough: a header from 100 to 120 is on screen
  // in a view from 0 to 100.
  return header.max.y >= view.min.y && header.min.y <= view.max.y;
}

void ZheDie_FuCaiDan::GetData() {
  httpdata& client = httpdata::Instance();
  const auto answered = [this](GetNetDateType outcome) {
    // An error needs no handling here, as the timer brings the next attempt while the month stays
    // empty.
    if (outcome == GetNetDateType::Error) return;
    if (!mDailyPanel) return logging::Fault("ZheDie_FuCaiDan:GetData() mDailyPanel == null");
    mDailyPanel->MonthArrived(outcome);
  };
  client.GetImageData("DailyGet", mCategorys->categoryNetid, client.DailyGid, {this, answered});
}

}  // namespace devava
