/*
 * Reports taps on a category's cells to analytics; an ordinary tap that did not come from the
 * player is logged but not reported.
 */
#include "home/categories/cateories_item_view.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"

namespace devava {

void CateoriesItem_View::ReportTap(bool fromUser) {
  DeBug_My::Log("CateoriesItem_View PlayGame ");
  if (fromUser) Analytic::ListSubItem_Click(categoryRank, ShowIndex, puzzleInfosid);
}

void CateoriesItem_View::ReportLockedTap() { Analytic::UnLockPuzzle_SublistClick(puzzleInfosid, ShowIndex); }

}  // namespace devava
