/*
 * Plays the daily tab, which has a card with today's puzzle and a list of the days before it,
 * newest first, in one numbered section a month. The fixture reads the list through the names of
 * its cells and headers and through the panel's own counts, and waits for the catalogue's months,
 * which may arrive some time after the boot. The clock, the locale and the network are set in the
 * game's options before the boot; SetClock and SetNetwork change them while the game runs. Tests
 * that set no clock run on 15 June 2022.
 */
#include "app/scene_utils.h"
#include "engine/core/strings.h"
#include "engine/ui/raw_image.h"
#include "home/daily/daily_item_view.h"
#include "home/daily/daily_panel.h"
#include "home/daily/today_puzzle_daily.h"
#include "home/home_panel_controler.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/expand_circular_scroll_view.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

GameConfiguration& Model() { return GameConfiguration::Instance(); }
std::string DayOf(int year, int month, int day) {
  // Empty while the model has no picture for that date, so a test can wait on this until the month
  // has arrived.
  const auto picture = Model().GetDailyPuzzleInfoByDate(year, month, day);
  return picture ? picture->PuzzleSid : "";
}

/// A month's header in the language of the run.
std::string MonthHeader(int year, int month) { return ShownDates::Active().MonthAndYear(year, month); }

class Daily : public Scenario {
 protected:
  void OpenTab() {
    OpenHomeTab(game, HomeTabId::Daily);
    // Without months this wait cannot end, so the test that opens the tab offline calls
    // OpenHomeTab itself.
    game.WaitUntil([&] { return !Cells().empty(); });
  }
  Handle<ExpandCircularScrollView> List() { return game.Get<ExpandCircularScrollView>("ExpandScrollView"); }
  Handle<TodayPuzzle_Daily> Card() { return game.Get<TodayPuzzle_Daily>("TodayInfo"); }
  /// The bound day cells of a section, from 0, in order.
  std::vector<Handle<DailyItem_View>> Cells(int section = 0) {
    std::vector<Handle<DailyItem_View>> cells;
    for (const auto& cell : List()->AllShowGameObject()) {
      // A cell's name starts with its section and a dash. The dash matters: without it, section 1
      // would also take the cells of a section 10.
      if (cell->Name().starts_with(std::to_string(section) + "-")) cells.push_back(cell->Get<DailyItem_View>());
    }
    return cells;
  }
  std::string Header(int section) { return game.TextOf(List()->Content()->Child(std::to_string(section))); }
  /// The number of day cells of a section, whether bound or not.
  int CountOf(int section) {
    // listcount holds one number a section, parted by bars, as in 14|31 for June and May. An
    // unreadable number gives -1, which no expectation here meets, and a section that is not there
    // makes at() throw.
    const std::vector<std::string> counts = strings::Split(game.Get<DailyPanel>("DailyPanel")->listcount, '|');
    return strings::Parse<int>(counts.at(section)).value_or(-1);
  }
  /// Waits for the card to show the puzzle of that date, which the catalogue must know by then.
  void WaitForCard(int year, int month, int day) {
    game.WaitUntil([&] {
      const auto shown = Card()->mNowDaily_Puzzleinfo;
      return shown && shown->PuzzleSid == DayOf(year, month, day);
    });
  }
  /// Boots to home, opens the tab and waits for the card to show that day, which is the game's today.
  void OpenOnTheDay(int year, int month, int day) {
    BootToHome(game);
    OpenTab();
    WaitForCard(year, month, day);
  }
  /// Waits for the card to show the large picture of its puzzle.
  void WaitForCardPicture() {
    const auto photo = game.Get<ui::RawImage>("TodayInfo/Mask/PhotoImage");
    // The first half rules out the moment when the card and its puzzle both have no picture yet,
    // which would compare equal.
    game.WaitUntil([&] { return photo->texture && photo->texture == Card()->mNowDaily_Puzzleinfo->puzzleImage; });
  }
};

TEST_F(Daily, ADayIsPlayedFromItsCellAndTheTabComesBack) {
  OpenOnTheDay(2022, 6, 15);
  WaitForCardPicture();
  game.Shot("daily");
  EXPECT_EQ(Header(0), MonthHeader(2022, 6));
  if (MulitLanguageManagerText::Instance().CurrentLanguage() == "English") EXPECT_EQ(Header(0), "JUNE 2022");
  // Today, the 15th, is on the card, so June's section runs from the 14th down to the 1st, which
  // makes 14 cells. May, section 1, has all its 31 days, and section 3 below is March.
  EXPECT_EQ(CountOf(0), 14);
  EXPECT_EQ(CountOf(1), 31);
  // The older months come when their headers are shown.
  game.WaitUntil([&] { return CountOf(3) == 31; });
  EXPECT_EQ(Header(3), MonthHeader(2022, 3));
  EXPECT_EQ(Cells()[0]->OfferedSid(), DayOf(2022, 6, 14));
  EXPECT_EQ(Cells()[1]->OfferedSid(), DayOf(2022, 6, 13));
  EXPECT_THAT(game.Texts(Cells()[0]), Contains("14"));
  EXPECT_THAT(game.Texts(Cells()[0]), Contains(ShownDates::Active().ShortMonth(6)));
  EXPECT_TRUE(game.IsShown(Labelled(Localised("Home_Daily_Today", "Today"))));
  // Back is offered when the tab is reached from the banner, as in the next test, and not when it
  // is opened from the row of tabs.
  EXPECT_FALSE(game.IsShown("BackButton"));

  const Handle<DailyItem_View> day = Cells()[1];
  const std::string sid = day->OfferedSid();
  game.WaitUntil([&] { return static_cast<bool>(day->puzzleInfo->thumbnail); });
  game.Tap(day->Child("EveryItem"));
  game.Tap("SelectionPanel/StartButton");
  WaitForPlay(game);
  EXPECT_EQ(Model().chooseMapname, sid);
  EXPECT_EQ(Model().gameReferrer, GameReferrer::EVERYDAY);
  EXPECT_THAT(JournalEvents("daily_item_click"), SizeIs(1));
  PlaceFromTray(game, 1);
  Board()->BackHome();
  WaitForHome(game);

  EXPECT_TRUE(game.IsShown("DailyPanel"));
  EXPECT_EQ(SceneUtils::LastScenedata()->wentToHomeScene, "DailyPanel");
  game.WaitUntil([&] { return Cells().size() > 1; });
  EXPECT_EQ(Cells()[1]->OfferedSid(), sid);
  // The day that was played now shows its progress and has lost its cover; the day beside it, not
  // begun, keeps the cover.
  EXPECT_TRUE(game.IsShown(Cells()[1]->Child("EveryItem/BuildingImage/Num")));
  EXPECT_FALSE(game.IsShown(Cells()[1]->Child("EveryItem/MaskImagePinTu")));
  EXPECT_TRUE(game.IsShown(Cells()[0]->Child("EveryItem/MaskImagePinTu")));
}

TEST_F(Daily, TodaysCardContinuesItsGameAndTheBannersWayInLeadsBack) {
  BootToHome(game);
  // The saves need the real ids of the days, so they wait for the month. They are stored before
  // the tab opens, so that it is built with them.
  game.WaitUntil([] { return !DayOf(2022, 6, 15).empty(); });
  const std::string today = DayOf(2022, 6, 15);
  StoreGame({.sid = today}, "");
  StoreWin({.sid = DayOf(2022, 6, 14)});
  OpenTab();
  WaitForCard(2022, 6, 15);
  game.WaitUntil([&] { return game.IsShown("TodayInfo/Mask/BuildingImage/Num"); });
  WaitForCardPicture();
  game.Shot("daily-card-in-progress");
  EXPECT_THAT(game.Texts("TodayInfo"), Contains("15"));
  EXPECT_FALSE(game.IsShown("TodayInfo/Mask/MaskPhotoImage"));
  EXPECT_TRUE(game.IsShown(Cells()[0]->Child("EveryItem/BuildingImage/YesImage")));
  EXPECT_FALSE(game.IsShown(Cells()[0]->Child("EveryItem/MaskImagePinTu")));
  game.Tap("TodayInfo");
  game.WaitFor("PlayPuzzlePanel/ContinueButton");
  EXPECT_THAT(JournalEvents("daily_item_click"), SizeIs(1));
  game.Wait(1s);
  game.Tap("PlayPuzzlePanel/CloseButton");
  game.WaitUntilGone("PlayPuzzlePanel");

  OpenHomeTab(game, HomeTabId::Gallery);
  game.Get<HomePanelControler>("Panel")->ShowHomePanel(
      {.ShowChoosePanel = HomeTabId::Daily, .FromScene = "BannerPanel", .FromUser = true});
  game.Tap("DailyPanel/BackButton");
  EXPECT_TRUE(game.IsShown("GalleryPanel"));
  EXPECT_FALSE(game.IsShown("DailyPanel"));
}

TEST_F(Daily, TheCardShowsTodaysPuzzleWhenItComesOutWithItsPictureLoadedAlready) {
  OpenOnTheDay(2022, 6, 15);
  WaitForCardPicture();
  const PuzzleInfoPtr today = Card()->mNowDaily_Puzzleinfo;

  // Until the 15th is out, the 14th stands in for it.
  const CategorysPtr june = Model().GetDailyCategorys().front();
  // The list is newest first and June has 30 days, so the 30th to the 15th are the first 16
  // entries and this points at the 14th.
  const auto newest = june->oneCategorys.begin() + 16;
  // Copied before the erase, which destroys these entries and would leave nothing to put back.
  const std::vector<OneCategory> toCome(june->oneCategorys.begin(), newest);
  june->oneCategorys.erase(june->oneCategorys.begin(), newest);
  Card()->RefreshPhoto();
  WaitForCard(2022, 6, 14);
  WaitForCardPicture();

  // RefreshPhoto is not called this time: the card has to notice the change by itself. Its large
  // picture was loaded earlier, so no new load will announce it, and the texture must change all
  // the same.
  june->oneCategorys.insert(june->oneCategorys.begin(), toCome.begin(), toCome.end());
  game.WaitUntil([&] { return Card()->mNowDaily_Puzzleinfo == today; });
  game.Step(2);
  EXPECT_EQ(game.Get<ui::RawImage>("TodayInfo/Mask/PhotoImage")->texture, today->puzzleImage);
}

TEST_F(Daily, AtMidnightTheCardAndTheListMoveOnADay) {
  game.options.now = DateTime(2022, 6, 15, 23, 59, 30);
  OpenOnTheDay(2022, 6, 15);
  EXPECT_EQ(CountOf(0), 14);

  game.SetClock({2022, 6, 16, 0, 0, 5});
  WaitForCard(2022, 6, 16);
  // The 15th has left the card for the list, so 14 becomes 15.
  game.WaitUntil([&] { return CountOf(0) == 15; });
  EXPECT_EQ(Cells()[0]->OfferedSid(), DayOf(2022, 6, 15));
  EXPECT_THAT(game.Texts(Cells()[0]), Contains("15"));

  game.Tap("TodayInfo");
  game.WaitFor("SelectionPanel/StartButton");
  EXPECT_EQ(Model().chooseMapname, DayOf(2022, 6, 16));
  EXPECT_EQ(Model().gameReferrer, GameReferrer::EVERYDAY);
  EXPECT_EQ(SceneUtils::LastScenedata()->wentToHomeScene, "DailyPanel");
}

// The months of the new year are asked for at the next start. Until then the card takes the month nearest by the
// calendar's rule, which measures years and months apart, so it reaches back to the oldest month that is known.
TEST_F(Daily, AtNewYearTheCardKeepsToTheMonthsItKnows) {
  game.options.now = DateTime(2022, 12, 31, 23, 59, 30);
  OpenOnTheDay(2022, 12, 31);
  EXPECT_EQ(CountOf(0), 30);

  game.SetClock({2023, 1, 1, 0, 0, 5});
  game.Wait(5s);
  // The known months all lie one year back, so the distance in months decides: September is 8 from
  // January, December 11.
  EXPECT_EQ(Card()->mNowDaily_Puzzleinfo->PuzzleSid, DayOf(2022, 9, 30));
  // The list stays as it was: December still leads, with the 30 days before the 31st.
  EXPECT_EQ(Header(0), MonthHeader(2022, 12));
  EXPECT_EQ(CountOf(0), 30);
}

TEST_F(Daily, OnAMonthsFirstDayTheListBeginsWithTheMonthBefore) {
  game.options.now = DateTime(2022, 7, 1, 10, 0, 0);
  OpenOnTheDay(2022, 7, 1);
  WaitForCardPicture();
  game.Shot("daily-first-of-month");
  // July has no day before the 1st, so it gets no section, and June comes first with all its 30
  // days.
  EXPECT_EQ(Header(0), MonthHeader(2022, 6));
  EXPECT_EQ(CountOf(0), 30);
  EXPECT_EQ(Cells()[0]->OfferedSid(), DayOf(2022, 6, 30));
  EXPECT_THAT(game.Texts(Cells()[0]), Contains("30"));
}

TEST_F(Daily, OpenedOfflineWithoutMonthsItIsBuiltWhenTheyCome) {
  game.allowedErrors = {"The network is off"};
  game.options.offline = true;
  game.options.locale = "de_DE";
  BootToHome(game);
  OpenHomeTab(game, HomeTabId::Daily);
  game.Wait(2s);
  game.Shot("daily-offline-german");
  EXPECT_TRUE(game.IsShown("Daily_NoNet/NoData/NoNet_Button"));
  EXPECT_FALSE(game.IsShown("TodayInfo/Mask"));
  EXPECT_TRUE(Cells().empty());

  game.SetNetwork(true);
  game.Tap("Daily_NoNet/NoData/NoNet_Button");
  game.WaitUntil([&] { return !Cells().empty(); });
  WaitForCard(2022, 6, 15);
  game.WaitUntilGone("Daily_NoNet");
  WaitForCardPicture();
  game.Shot("daily-german");
  // The German words are written out, so this check does not lean on the forms that the game
  // itself reads.
  EXPECT_EQ(Header(0), "JUNI 2022");
  EXPECT_TRUE(game.IsShown(Labelled("Heute")));
}

TEST_F(Daily, AJapaneseTileShowsTheMonthAboveTheDayAndAVietnameseOneItsWholeName) {
  // Whether the month's part stands above the day's, in the group of a tile.
  const auto monthAbove = [&](Handle<Object> group) {
    // World y grows upwards, so the part with the greater centre is the higher one.
    return group->Child("DailyMonth_Shadow")->WorldBounds().Centre().y >
           group->Child("DailyName_Shadow")->WorldBounds().Centre().y;
  };
  for (const auto& [locale, above, month] : {std::tuple{"ja_JP", true, "6月"}, std::tuple{"vi_VN", false, "THÁNG 6"}}) {
    game.options.locale = locale;
    OpenOnTheDay(2022, 6, 15);
    game.Shot(std::string("daily-tiles-") + locale);
    const Handle<DailyItem_View> cell = Cells()[0];
    EXPECT_THAT(game.Texts(cell), Contains(month)) << locale;
    // A tile has two groups for its date, one of them on the cover, and both must follow the
    // locale's order.
    for (const char* group : {"EveryItem/ShowImage/NormalText_Group", "EveryItem/MaskImagePinTu/MaskDateText_Group"}) {
      EXPECT_EQ(monthAbove(cell->Child(group)), above) << locale << " " << group;
    }
    EXPECT_EQ(monthAbove(game.Get("TodayInfo/Mask/MaskDateText_Group")), above) << locale;
  }
}

}  // namespace
}  // namespace devava
