/*
 * Checks the two-column lists that reuse their cells: one split into sections that fold under
 * headers, and one with gaps and arrows for hidden content. The sectioned fixture builds its list
 * from markup and logs the fill, click and toggle callbacks as text, so a test can compare both
 * the layout and the order of calls. Object names and GetExpandPosInfo count sections from 0,
 * while the callbacks, OnClickExpand and IsExpanded count from 1, and a header is reported as
 * number -1. Positions further down have a more negative y.
 */
#include "screen_kit/lists/expand_circular_scroll_view.h"

#include "engine/scene/component_registry.h"
#include "screen_kit/lists/ui_circular_scroll_view_zhe_die.h"
#include "tests/support/touch_test.h"

namespace devava {
namespace {

using testing::ElementsAre;

constexpr float kTop = 414;
constexpr float kBottom = 30;
// A header is 100 high and a cell 200, each with the gap of 10 that follows it.
constexpr float kHeader = 100 + 10;
constexpr float kLine = 200 + 10;

class SectionedList : public TouchTest {
 protected:
  SectionedList() {
    Build(R"(<Object name="List" from="Widgets/ScrollView"><Change path="Content">
               <Object name="Cell" anchor="top-left" size="300 200" style="hit-area"><Button/></Object>
               <Object name="Button" anchor="top-left" x="7" size="600 100" style="hit-area">
                 <Button/><Object name="background" anchor="top" size="600 100"/>
               </Object>
             </Change></Object>)");
    list = canvas->Child("List")->Add<ExpandCircularScrollView>();
    list->m_Row = 2;
    list->m_IsExpand = true;
    list->m_Spacing_TitleContent = 10;
    list->m_BackgroundMargin = 5;
    list->SetTopPadding(kTop);
    list->SetBottomPadding(kBottom);
    list->Init(Noting("fill"), Noting("click"), {list, [this](int section, bool open, Handle<Object>) {
                                                   calls.push_back(fmt::format("toggled {} {}", section, open));
                                                 }});
  }

  // The callback is tied to the list, so the list must be set before this is called; the
  // constructor adds the component first.
  ExpandCircularScrollView::CellCallback Noting(std::string what) {
    return {list, [this, what](Handle<Object>, Handle<Object>, int section, int number) {
              calls.push_back(fmt::format("{} {} {}", what, section, number));
            }};
  }
  std::vector<float> HeaderTops() const {
    // Index 99 is past the end and is answered with the last section's position.
    return {-list->GetExpandPosInfo(0).y, -list->GetExpandPosInfo(1).y, -list->GetExpandPosInfo(99).y};
  }
  /// Idle parts keep their last names, so the look-up must skip them.
  Handle<Object> Shown(std::string_view name) const { return InScene(name); }

  Handle<ExpandCircularScrollView> list;
  std::vector<std::string> calls;
};

TEST_F(SectionedList, LaysOutSectionsAndFillsEachHeaderAfterItsCells) {
  list->ShowList("3|0|2");

  const float first = kTop + 10;
  // With 424 as the first top, three cells take two lines and put the second header at 954; the
  // empty section adds its header alone, so the third is at 1064.
  EXPECT_THAT(HeaderTops(), ElementsAre(first, first + kHeader + 2 * kLine, first + 2 * kHeader + 2 * kLine));
  EXPECT_EQ(list->GetExpandPosInfo(1).x, 7);
  EXPECT_EQ(Shown("0-1")->AnchoredPosition(), Vec2(310, -(first + kHeader)));
  EXPECT_EQ(Shown("0-2")->AnchoredPosition(), Vec2(0, -(first + kHeader + kLine)));
  EXPECT_EQ(list->Content()->Height(), kTop + 3 * kHeader + 3 * kLine + kBottom);
  EXPECT_THAT(calls, ElementsAre("fill 1 1", "fill 1 2", "fill 1 3", "fill 1 -1", "fill 2 -1", "fill 3 1", "fill 3 2",
                                 "fill 3 -1"));
}

TEST_F(SectionedList, ATappedHeaderFoldsItsSectionWhichStaysFolded) {
  list->ShowList("3|0|2");
  list->ShowList("3|0|2");
  const std::vector<float> open = HeaderTops();
  calls.clear();

  Tap(Shown("0")->WorldBounds().Centre());
  // The cell is looked up after the fold, so the tap lands where it has moved to.
  Tap(Shown("2-1")->WorldBounds().Centre());
  EXPECT_THAT(calls, ElementsAre("fill 1 -1", "toggled 1 false", "click 3 2"));
  EXPECT_FALSE(list->IsExpanded(1));
  EXPECT_TRUE(list->IsExpanded(2));
  EXPECT_THAT(HeaderTops(), ElementsAre(open[0], open[1] - 2 * kLine, open[2] - 2 * kLine));
  EXPECT_EQ(Shown("0")->Child("background")->Height(), 100);

  list->ShowList("3|0|2");
  EXPECT_FALSE(FindInScene("0-0"));
  list->OnClickExpand(1);
  EXPECT_EQ(HeaderTops(), open);
  EXPECT_TRUE(FindInScene("0-0"));
  // Open, the background covers the header, both lines and the margin: 100 + 420 + 5 = 525.
  EXPECT_EQ(Shown("0")->Child("background")->Height(), 100 + 2 * kLine + 5);
}

TEST_F(SectionedList, ScrollingRecyclesAFixedPoolOfCells) {
  int cleared = 0;
  list->SetClearCallBack({list, [&](Handle<Object>) { ++cleared; }});
  list->ShowList({31, 310, 31});
  const int boundAtFirst = std::ssize(list->AllShowGameObject());

  list->ShowItem(-list->GetExpandPosInfo(2).y);

  // The jump passes the 155 lines of the middle section; had they been bound and cleared on the
  // way, the count would be higher than what was bound at first.
  EXPECT_EQ(cleared, boundAtFirst);
  EXPECT_TRUE(FindInScene("2-0"));
  EXPECT_LT(list->Content()->ChildCount(), 35);
}

TEST_F(SectionedList, BadDescriptionsAndNumbersChangeNothing) {
  list->ShowList("3|0|2");
  const std::vector<float> before = HeaderTops();
  for (const char* text : {"", "3|x", "3||2", "-1"}) list->ShowList(text);
  for (const int number : {0, 4}) list->OnClickExpand(number);

  EXPECT_EQ(HeaderTops(), before);
  EXPECT_EQ(list->GetExpandPosInfo(-1), Vec2(0, 0));
}

using SpacedList = TouchTest;

TEST_F(SpacedList, LeavesGapsAndPointsToWhatIsOutOfSight) {
  // The markup names this component by its tag, so it has to be registered before Build reads it.
  ComponentRegistry::Instance().Add<UICircularScrollView_ZheDie>();
  Build(R"(<Object name="Up"/><Object name="Down"/>
           <Object name="List" from="Widgets/ScrollView">
             <UICircularScrollView_ZheDie row="2" spacing="10" lineSpacing="10" firstArrow="../Up" endArrow="../Down"/>
             <Change path="Content"><Object name="Cell" anchor="top-left" size="300 200"/></Change>
           </Object>)");
  const auto list = canvas->Child<UICircularScrollView_ZheDie>("List");
  const auto arrowsAt = [&](int count, float y) {
    list->ShowList(count);
    list->ShowItem(y);
    return std::pair(canvas->Child("Up")->IsActive(), canvas->Child("Down")->IsActive());
  };
  list->Init({});

  EXPECT_EQ(arrowsAt(4, 0), std::pair(false, false));
  EXPECT_EQ(list->GetAllCell()[3]->AnchoredPosition(), Vec2(310, -kLine));
  EXPECT_EQ(arrowsAt(40, 0), std::pair(false, true));
  EXPECT_EQ(arrowsAt(40, 1000), std::pair(true, true));
  // Twenty lines of 210 make 4200, and 4200 - 1920 = 2280 is the end of the scroll, with nothing
  // left below.
  EXPECT_EQ(arrowsAt(40, 20 * kLine - 1920), std::pair(true, false));
}

}  // namespace
}  // namespace devava
