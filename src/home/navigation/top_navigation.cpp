/*
 * Switches a tab between two pages. A click reports the page and then takes the same path as a
 * move by code, which colours the labels, has the tab show the page and slides the underline.
 * SetInitData must come first, since that path uses the tab and the line.
 */
#include "home/navigation/top_navigation.h"

#include "analytics/analytic.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace devava {
namespace {

constexpr Color kNormalColor{0.6f, 0.6f, 0.6f, 1};
constexpr float kSlideSeconds = 0.1f;

}  // namespace

void TopNavigation::SetInitData(Handle<HomeTab> owner) {
  tab = owner;
  MoveLine = tab->Child("MoveLine");
  for (const int page : {0, 1}) {
    Child(pageNames[page])->Child<ui::Button>("Button")->onClick.Set(this, [this, page] { Clicked(page); });
  }
}

void TopNavigation::Clicked(int page) {
  if (page == mCurrentIndex) return;
  ReportPage(page);
  NotFromUserClicked(page);
}

void TopNavigation::NotFromUserClicked(int page) {
  if (page != 0 && page != 1) return;
  mCurrentIndex = page;
  for (const int each : {0, 1}) {
    Child(pageNames[each])->Child<ui::Text>("Text")->color = each == page ? SharedColour("accent") : kNormalColor;
  }
  tab->ShowItem(page);

  const float pageWidth = object->Width() / 2;
  MoveLine->SetWidth(pageWidth);
  // Ends a slide still under way, so that two do not pull the line to different places.
  lineMove.Kill();
  // Under the page's own half of the bar, which is the right one for the first page in a right-to-left language.
  const float under = object->LocalPosition().x + Child(pageNames[page])->LocalPosition().x;
  lineMove = tween::MoveLocalX(MoveLine, under, kSlideSeconds);
}

void TopNavigation_Mine::ReportPage(int page) {
  if (page == INDEX_Inprogress) {
    Analytic::ProgressPv();
  } else {
    Analytic::CompletePv();
  }
}

}  // namespace devava
