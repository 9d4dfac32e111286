#include "engine/ui/text.h"
#include "home/home_panel_controler.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

/// The home tabs' headers read the way the language does: in Arabic the title stands on the right, the coins and the
/// buttons on the left, and a back arrow on the right points right.
class HomeReadingDirection : public Scenario {
 protected:
  float Middle() { return game.Get("Panel")->WorldBounds().Centre().x; }
  float CentreOf(const std::string& path) { return game.Get(path)->WorldBounds().Centre().x; }
  bool RightOfMiddle(const std::string& path) { return CentreOf(path) > Middle(); }
  ui::Text::Align AlignOf(const std::string& path) { return game.Get<ui::Text>(path)->align; }
  void Boot(const char* locale) {
    game.options.locale = locale;
    BootToHome(game);
  }
  void CheckHeaders(bool arabic);
  void OpenAbout() {
    OpenHomeTab(game, HomeTabId::MyPuzzles);
    game.Tap("MyPuzzlesButtonGroup/SettingButton");
    game.Wait(0.3s);
    game.Tap("AboutButton");
    game.Wait(0.5s);
  }
};

struct Header {
  HomeTabId tab;
  const char* title;
  const char* corner;         // the coins, or the tab's buttons
  bool acrossTheBar = false;  // the title spans the bar, and only its text changes sides
};
constexpr Header kHeaders[] = {
    {HomeTabId::Gallery, "GalleryPanel/Title", "GalleryPanel/CoinRightUp"},
    {HomeTabId::Cateories, "CateoriesTitle", "CateoriesPanel/CoinRightUp"},
    {HomeTabId::Daily, "DailyPanel/Title", nullptr, true},
    {HomeTabId::MyPuzzles, "MyPuzzlesPanel/Title", "MyPuzzlesButtonGroup"},
};

void HomeReadingDirection::CheckHeaders(bool arabic) {
  for (const Header& header : kHeaders) {
    SCOPED_TRACE(header.title);
    OpenHomeTab(game, header.tab);
    game.Wait(0.5s);
    game.Shot(fmt::format("home-header-{}-{}", arabic ? "arabic" : "english", static_cast<int>(header.tab)));
    if (!header.acrossTheBar) EXPECT_EQ(RightOfMiddle(header.title), arabic);
    EXPECT_EQ(AlignOf(header.title), arabic ? ui::Text::Align::Right : ui::Text::Align::Left);
    if (header.corner) EXPECT_NE(RightOfMiddle(header.corner), arabic);
  }
  OpenHomeTab(game, HomeTabId::Gallery);
  game.Wait(0.5s);
  EXPECT_NE(RightOfMiddle("GalleryPanel/WheelButton"), arabic);
  // The lists below the headers keep their own layout.
  EXPECT_NEAR(CentreOf("GalleryScrollView"), Middle(), 1);
  EXPECT_TRUE(RightOfMiddle("ToTopButton"));
}

TEST_F(HomeReadingDirection, TheTabsHeadersStandMirroredInArabic) {
  Boot("ar_EG");
  CheckHeaders(true);
}

TEST_F(HomeReadingDirection, TheTabsHeadersStayAsTheyWereInEnglish) {
  Boot("en_US");
  CheckHeaders(false);
}

TEST_F(HomeReadingDirection, ATitleBesideABackButtonClearsItOnTheReadingSide) {
  Boot("ar_EG");
  const auto home = game.Get<HomePanelControler>("Panel");

  // Daily, opened from a banner card, shows its back button.
  home->ShowHomePanel({.ShowChoosePanel = HomeTabId::Daily, .FromScene = "BannerPanel", .FromUser = true});
  game.Wait(0.5s);
  game.Shot("daily-from-banner-arabic");
  const Rect back = game.Get("DailyPanel/BackButton")->WorldBounds();
  EXPECT_GT(back.Centre().x, Middle());
  EXPECT_LT(game.Get("DailyPanel/BackButton/Icon")->Scale().x, 0) << "the arrow points right";
  EXPECT_LE(game.Get("DailyPanel/Title")->WorldBounds().max.x, back.min.x + 1);

  // A category's grid shows the back button beside its name.
  OpenHomeTab(game, HomeTabId::Cateories);
  game.Wait(0.5s);
  const float listTitleRight = game.Get("CateoriesTitle")->WorldBounds().max.x;
  home->ShowHomePanel({.ShowChoosePanel = HomeTabId::Cateories, .WhichCateor_Two = "Landscapes"});
  game.WaitFor("CateoriesPanel/BackButton");
  game.Wait(0.6s);
  game.Shot("category-grid-arabic");
  const Rect categoryBack = game.Get("CateoriesPanel/BackButton")->WorldBounds();
  EXPECT_GT(categoryBack.Centre().x, Middle());
  EXPECT_LT(game.Get("CateoriesTitle")->WorldBounds().max.x, listTitleRight) << "the name moves away from the arrow";
  EXPECT_LE(game.Get("CateoriesTitle")->WorldBounds().max.x, categoryBack.min.x + 1);
}

TEST_F(HomeReadingDirection, TheAboutPagesBackArrowTurnsOverInArabic) {
  Boot("ar_EG");
  OpenAbout();
  game.Shot("about-arabic");
  EXPECT_TRUE(RightOfMiddle("AboutPanel/BackButton"));
  EXPECT_LT(game.Get("AboutPanel/BackButton/Icon")->Scale().x, 0);
  EXPECT_NEAR(CentreOf("AboutPanel/Doc"), Middle(), 1);
  game.Tap("AboutPanel/BackButton");
  game.WaitUntilGone("AboutPanel");
}

TEST_F(HomeReadingDirection, TheAboutPagesBackArrowStaysInEnglish) {
  Boot("en_US");
  OpenAbout();
  EXPECT_FALSE(RightOfMiddle("AboutPanel/BackButton"));
  EXPECT_GT(game.Get("AboutPanel/BackButton/Icon")->Scale().x, 0);
}

}  // namespace
}  // namespace devava
