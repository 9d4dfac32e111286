/*
 * Checks which cells a plain two-column list binds and clears as it scrolls, and how its scroll
 * position and pool of objects behave when the count changes. The fixture writes the numbers
 * passed to the fill and clear callbacks into two vectors, which the tests empty between steps
 * where they want just the newest calls.
 */
#include "screen_kit/lists/ui_circular_scroll_view.h"

#include "tests/support/touch_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two columns of cells 300 by 400, in a window 1000 high.
class FlatList : public TouchTest {
 protected:
  FlatList() {
    Build(R"(<Object name="List" from="Widgets/ScrollView" stretch="0 0 0 920"><Change path="Content">
               <Object name="Cell" anchor="top-left" size="300 400"/>
             </Change></Object>)");
    list = canvas->Child("List")->Add<UICircularScrollView>();
    list->m_Row = 2;
    list->Init(Noting(filled));
    list->SetClearCallBack(Noting(cleared));
  }

  UICircularScrollView::CellCallback Noting(std::vector<int>& numbers) {
    return {list, [&numbers](Handle<Object> cell, int number) {
              // Numbers count from 1 and names from 0. As this also runs on clearing, a cell must
              // keep its name until it has been cleared.
              EXPECT_EQ(cell->Name(), std::to_string(number - 1));
              numbers.push_back(number);
            }};
  }
  float Scrolled() const { return list->Content()->AnchoredPosition().y; }

  Handle<UICircularScrollView> list;
  std::vector<int> filled, cleared;
};

TEST_F(FlatList, BindsFromTwoCellsAboveTheWindowToOneBelowIt) {
  list->mBottomPadding = 50;
  list->ShowList(101);
  EXPECT_THAT(std::exchange(filled, {}), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(list->GetAllCell()[5]->AnchoredPosition(), Vec2(300, -800));
  EXPECT_EQ(list->Content()->Height(), 51 * 400 + 50);

  list->ShowItem(800);
  EXPECT_THAT(filled, ElementsAre(9, 10, 11, 12));
  EXPECT_THAT(cleared, IsEmpty());
  // At 800 the first line's top is exactly two cells above the window and still bound; one unit
  // more clears it.
  list->ShowItem(801);
  EXPECT_THAT(cleared, ElementsAre(1, 2));
}

TEST_F(FlatList, KeepsAFixedPoolHoweverItIsScrolled) {
  list->ShowList(5000);
  for (const float y : {1000.0f, 900'000.0f, 333.0f, 500'000.0f}) {
    list->Content()->SetAnchoredPosition({0, y});
    Step();
    EXPECT_TRUE(list->GetAllCell()[static_cast<int>(y / 400) * 2]) << y;
  }
  // Lines are bound over 800 + 1000 + 400 = 2200 units, which hold at most six line tops, so
  // twelve cells; the other child is the one an empty list keeps.
  EXPECT_LE(list->Content()->ChildCount(), 1 + 12);
}

TEST_F(FlatList, TheSameCountKeepsThePlaceAndAnotherGoesBackToTheStart) {
  list->ShowList(40);
  list->ShowItem(4000);
  filled = cleared = {};
  list->ShowList(40);
  EXPECT_EQ(Scrolled(), 4000);
  EXPECT_THAT(std::exchange(filled, {}), ElementsAre(17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28));

  list->ShowList(3);
  EXPECT_EQ(Scrolled(), 0);
  list->UpdateCell(2);
  list->UpdateCell(4);
  EXPECT_THAT(filled, ElementsAre(1, 2, 3, 2));
  list->ShowList(0);
  EXPECT_THAT(list->AllShowGameObject(), IsEmpty());
  EXPECT_EQ(list->Content()->Descendants().size(), 1u);
  EXPECT_EQ(list->Content()->Height(), 1000);
  EXPECT_THAT(cleared, IsEmpty());
}

TEST_F(FlatList, NoCellVanishesInsideTheBannersClip) {
  list->SetTopPadding(true);
  list->ShowList(40);
  // Without the padding the first line is cleared past 800; with it, the line is still bound at
  // 963 and goes once the padding is off.
  list->ShowItem(400 + 563);
  EXPECT_THAT(cleared, IsEmpty());
  list->SetTopPadding(false);
  EXPECT_THAT(cleared, ElementsAre(1, 2));
  EXPECT_EQ(list->Get<ui::RectClip>()->Area().max.y, 1920 - 250);
}

}  // namespace
}  // namespace devava
