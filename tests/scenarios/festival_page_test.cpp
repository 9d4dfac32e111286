/*
 * Asks the home panel for festival pages by name at chosen dates and checks what the activity host
 * then holds and shows. The requests go through ShowHomePanel as a player's would, while the
 * host's mActivity_List tells how many pages were really made. The clock decides which festival
 * may open, so it has to be set before the page is asked for.
 */
#include "config/player_configuration.h"
#include "events/core/activity_panel.h"
#include "events/shu/shu_festival_page.h"
#include "home/home_panel_controler.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

using testing::SizeIs;

class FestivalHost : public Scenario {
 protected:
  void Boot(DateTime now) {
    game.options.now = now;
    BootToHome(game);
  }
  Handle<Activity_Panel> Host() { return game.Get<HomePanelControler>("Panel")->mActivityPanel.As<Activity_Panel>(); }
  // Returns one step after the request, without waiting for the entrance to finish. A test that
  // needs the page at rest has to wait for it, or ask for HomeEntrance::AtOnce.
  void Open(std::string page, HomeEntrance entrance = HomeEntrance::Slide) {
    game.Get<HomePanelControler>("Panel")->ShowHomePanel({.ShowChoosePanel = HomeTabId::Activity,
                                                          .DoAnimation = entrance,
                                                          .WhichCateor_Two = std::move(page),
                                                          .FromUser = true,
                                                          .SendEvent = true});
    game.Step();
  }
};

TEST_F(FestivalHost, IsMadeOnceAndOnlyWhileItsFestivalIsOpen) {
  Boot(DateTime(2022, 3, 1, 10, 0, 0));
  Open("ActivityName_QingRenJie_2022");
  EXPECT_THAT(Host()->mActivity_List, testing::IsEmpty());
  EXPECT_FALSE(game.IsShown("ActivityPanel")) << "with no festival open, the feed shows";

  game.SetClock(DateTime(2022, 3, 12, 10, 0, 0));
  Open("ActivityName_ChunJiJieRi_2022", HomeEntrance::AtOnce);
  Open("ActivityName_ChunJiJieRi_2022", HomeEntrance::AtOnce);
  EXPECT_THAT(Host()->mActivity_List, SizeIs(1));
  EXPECT_TRUE(game.IsShown("Activity_ChunJiJieRi_2022_Selection"));
  EXPECT_EQ(Host()->GetFirstItemIndex(), 0) << "the page keeps no scroll position";
  Open("ActivityName_QingRenJie_2022");
  EXPECT_THAT(Host()->mActivity_List, SizeIs(1));

  // The two Christmas pages share a name; the test value picks one.
  for (const auto& [test, vertical] : {std::pair("a", true), std::pair("B", false)}) {
    // The setting is read when the page is created, so it is set first. The new page joins the end
    // of the list, behind the spring page, which is why back() is examined.
    PlayerConfiguration::Instance().GameActivity_ShengDanJie_2021.Set(test);
    Host()->CreateShengDanJie_2021(false, "", false);
    EXPECT_EQ(static_cast<bool>(Host()->mActivity_List.back().As<ShengDanJie_Shu_2021_Activity>()), vertical) << test;
  }
}

TEST_F(FestivalHost, AReopenedPageIsNotHiddenByTheEndOfTheLastSlideOut) {
  Boot(DateTime(2022, 3, 12, 10, 0, 0));
  Open("ActivityName_ChunJiJieRi_2022");
  game.Wait(0.5s);
  game.Tap("Activity_ChunJiJieRi_2022_Selection/BackButton");
  game.Wait(0.1s);
  // Only 0.1 s has passed since the back button was tapped, so the slide-out is still running. The
  // wait of 1 s then goes past its end, where a late hide would take the reopened page away.
  Open("ActivityName_ChunJiJieRi_2022");
  game.Wait(1s);
  EXPECT_TRUE(game.IsShown("Activity_ChunJiJieRi_2022_Selection"));
  EXPECT_TRUE(game.CanTap("Activity_ChunJiJieRi_2022_Selection/BackButton"));

  game.Tap("Activity_ChunJiJieRi_2022_Selection/BackButton");
  game.WaitUntilGone("ActivityPanel");
  EXPECT_TRUE(game.IsShown("GalleryPanel"));
}

}  // namespace
}  // namespace devava
