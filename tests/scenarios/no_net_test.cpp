/*
 * Checks what the categories tab shows when it has no list: a request to look at the network with
 * a Retry button when offline, a loading text when online. The list is emptied after the boot and
 * before the tab is opened, and the waits between the checks measure how long a retry lasts.
 */
#include "home/categories/cateories_item.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

constexpr char kOverlay[] = "CateoriesPanel_NoNet";
constexpr char kRetry[] = "CateoriesPanel_NoNet/NoNet_Button";

class NoNet : public Scenario {
 protected:
  /// The categories tab, offline and with nothing cached to list.
  void OpenEmptyCategories() {
    game.options.offline = true;
    BootToHome(game);
    GameConfiguration::Instance().ReplaceCategoriesInfos({});
    OpenHomeTab(game, HomeTabId::Cateories);
  }
  bool Busy() {
    return game.IsShown(std::string(kRetry) + "/animation") && !game.IsShown(std::string(kRetry) + "/Text");
  }
};

TEST_F(NoNet, OfflineTheListAsksForTheNetworkAndRetriesOnceItIsBack) {
  game.allowedErrors = {"The network is off"};
  OpenEmptyCategories();
  game.Wait(5.5s);
  game.Shot("no-net");
  EXPECT_TRUE(game.IsShown(Labelled(Localised(LanguageKey::Home_NotNet_Retry_Content, "Please check your internet."))));
  EXPECT_TRUE(game.CanTap(kRetry));

  game.Tap(kRetry);
  // A retry is still running after 4.5 seconds and has given up a second later, so the two waits
  // enclose its length.
  game.Wait(4.5s);
  EXPECT_TRUE(Busy());
  game.Shot("no-net-retrying");
  // Busy has the button's own Text hidden, so the word must come from another label.
  EXPECT_TRUE(game.IsShown(Labelled(Localised("Home_NotNet_Retry_Button", "Retry"))))
      << "while it waits it still reads as the Retry button";
  game.Wait(1s);
  EXPECT_TRUE(game.IsShown(Labelled(Localised(LanguageKey::Home_NotNet_Retry_Content, "Please check your internet."))))
      << "still offline";
  EXPECT_TRUE(game.CanTap(kRetry));

  game.SetNetwork(true);
  game.Tap(kRetry);
  EXPECT_TRUE(Busy());
  game.WaitUntilGone(kOverlay, 8s);
  game.Wait(1s);
  EXPECT_THAT(game.All<CateoriesItem>(), testing::Not(testing::IsEmpty()));
}

TEST_F(NoNet, OnlineAnEmptyListShowsItIsLoading) {
  BootToHome(game);
  GameConfiguration::Instance().ReplaceCategoriesInfos({});
  OpenHomeTab(game, HomeTabId::Cateories);
  // A few frames only, so that the text is seen before a list can arrive.
  game.Step(3);
  game.Shot("loading-categories");
  EXPECT_TRUE(game.IsShown(Labelled(Localised(LanguageKey::Home_NotNet_Retry_Loading, "Loading…"))));
  EXPECT_FALSE(game.IsShown(kRetry));
}

}  // namespace
}  // namespace devava
