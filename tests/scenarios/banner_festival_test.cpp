#include "catalogue/records/banner_kinds.h"
#include "engine/core/clock.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "home/banner/banner_control.h"
#include "home/banner/category_events.h"
#include "home/banner/daily_event.h"
#include "home/banner/festival_events.h"
#include "home/banner/my_scroll_loop.h"
#include "home/feed/gallery_panel.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/win_steps.h"

namespace devava {
namespace {

constexpr char kStrip[] = "GalleryScrollView/Content/Banner";
/// The countdowns show whole hours, and the cards are made some seconds after the boot's time: the times are on the
/// half hour. The packaged banners begin with the Valentine's Day and the Spring Festival ones; five others follow.
constexpr int kOthers = 5;

/// A festival banner whose card loads the banner's own picture. The Christmas card does so, but its festival never
/// opens, so the record is shown whatever the date.
class PictureFestivalBanner : public Activity_BannerData {
 public:
  bool CanShow() const override { return true; }
  std::vector<Card> Cards() const override { return {{"Prefabs/HomeScene/BannerEvent/ShengDanJie_2021_Event"}}; }
};

class FestivalBanner : public Scenario {
 protected:
  void Boot(DateTime now, int cards) {
    // Quitting keeps the clock going, so the new date is set once the last run is over.
    if (game.IsRunning()) game.Quit();
    game.options.now = now;
    BootToHome(game);
    OpenHomeTab(game, HomeTabId::Gallery);
    game.WaitUntil([&] { return Pager()->PageCount() == cards; });
    game.Wait(1.5s);
  }
  Handle<BannerControl> Strip() { return game.Get<BannerControl>(kStrip); }
  Handle<MyScrollLoop> Pager() { return Strip()->Pager(); }
  Handle<Object> CardAt(int page) { return Pager()->prefabs.at(page); }
  /// The card's label while its festival runs, and with that much of it left, in the language of the run.
  static std::string EventLabel() { return Localised("Banner_Festival_Event", "EVENT"); }
  static std::string Countdown(int days, int hours) {
    return Localised("Banner_Festival_Countdown", "{0} {1}",
                     LocalisedCount("Banner_Festival_CountdownDays", days, "{0}d", "{0}d"),
                     LocalisedCount("Banner_Festival_CountdownHours", hours, "{0}h", "{0}h"));
  }
};

TEST_F(FestivalBanner, TheOpenFestivalsCardStandsFirstCountsDownAndLeadsIntoItsPage) {
  const struct {
    DateTime now;
    Activity_type festival;
    std::string_view page;
    /// The days and hours left; none while the festival runs.
    std::optional<std::pair<int, int>> left;
    std::string_view shot;
  } cases[] = {
      {DateTime(2022, 2, 5, 10), Activity_type::ActivityName_QingRenJie_2022, "Activity_QingRenJie_2022_Selection",
       std::nullopt, "banner-festival-valentine"},
      {DateTime(2022, 2, 21, 11, 30), Activity_type::ActivityName_QingRenJie_2022, "Activity_QingRenJie_2022_Selection",
       std::pair(7, 12), "banner-festival-valentine-ending"},
      // In a later year the countdown runs to that year's end of the festival.
      {DateTime(2027, 3, 25, 9, 30), Activity_type::ActivityName_ChunJiJieRi_2022,
       "Activity_ChunJiJieRi_2022_Selection", std::pair(6, 14), "banner-festival-spring-2027"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.now.Format());
    Boot(row.now, kOthers + 1);
    const auto card = CardAt(0)->Get<FestivalBannerCard>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetKind().festival, row.festival);
    EXPECT_TRUE(CardAt(1)->Get<DailyEvent>());
    EXPECT_TRUE(CardAt(2)->Get<FreePhoto_Event>());
    EXPECT_EQ(game.TextOf(card->EndingText), row.left ? Countdown(row.left->first, row.left->second) : EventLabel());
    EXPECT_TRUE(card->mImage_BG->texture);
    game.Shot(row.shot);

    const size_t clicks = JournalEvents("home_banner_click").size();
    game.Tap(CardAt(0));
    game.WaitFor(std::string(row.page));
    game.Wait(0.6s);
    const auto events = JournalEvents("home_banner_click");
    ASSERT_EQ(events.size(), clicks + 1);
    EXPECT_EQ(events.back(), R"({"name":"event_Banner_J"})");
    game.Tap(std::string(row.page) + "/BackButton");
    game.WaitUntilGone(std::string(row.page));
    EXPECT_TRUE(game.IsShown("GalleryPanel"));
  }
}

TEST_F(FestivalBanner, ALoneFestivalCardIsPlacedAndOpensItsPage) {
  Boot(DateTime(2022, 2, 10, 10), kOthers + 1);
  auto& records = GameConfiguration::Instance().bannerDatas;
  std::erase_if(records, [](const auto& record) { return !std::dynamic_pointer_cast<Activity_BannerData>(record); });
  Strip()->SetData(game.Get<GalleryPanel>("GalleryPanel"));
  game.WaitUntil([&] { return Pager()->PageCount() == 1; });
  game.Wait(6s);
  EXPECT_TRUE(game.IsShown(kStrip));
  EXPECT_TRUE(CardAt(0)->Get<QingRenJie_2022_Event>());
  EXPECT_NEAR(game.CentreOf(CardAt(0)).x, 540, 1);
  EXPECT_FALSE(game.IsShown("BannerLoading"));
  game.Shot("banner-festival-alone");
  game.Tap(CardAt(0));
  game.WaitFor("Activity_QingRenJie_2022_Selection");
}

TEST_F(FestivalBanner, ACardThatLoadsItsPictureIsPlacedOnlyOnceThePictureIsThere) {
  Boot(DateTime(2022, 6, 1, 10), kOthers);
  const auto christmasCard = [&](const std::shared_ptr<BannerData>& record) -> Handle<ShengDanJie_2021_Event> {
    for (const auto& card : Strip()->Items()) {
      if (card && card->mBannerData == record) return card.As<ShengDanJie_2021_Event>();
    }
    return nullptr;
  };
  auto& records = GameConfiguration::Instance().bannerDatas;
  const Texture picture(Bitmap(16, 8, {255, 0, 0, 255}));

  // Already in memory: placed at once, without a wait.
  auto inMemory = std::make_shared<PictureFestivalBanner>();
  inMemory->id = "christmas-in-memory";
  inMemory->smallTexture = picture;
  records.insert(records.begin(), inMemory);
  Strip()->SetData(game.Get<GalleryPanel>("GalleryPanel"));
  game.Step(2);
  ASSERT_TRUE(christmasCard(inMemory));
  EXPECT_EQ(christmasCard(inMemory)->object->Parent(), Pager()->object);
  EXPECT_EQ(christmasCard(inMemory)->getNetCount, 0);
  game.WaitUntil([&] { return Pager()->PageCount() == kOthers + 1; });

  // With no picture to be had, the card keeps asking at growing intervals and stays off the strip. Each layout of
  // the strip starts its waits again, so they grow once the other cards are placed.
  records.erase(records.begin());
  auto missing = std::make_shared<PictureFestivalBanner>();
  missing->id = "christmas-missing";
  records.insert(records.begin(), missing);
  Strip()->SetData(game.Get<GalleryPanel>("GalleryPanel"));
  game.WaitUntil([&] { return Pager()->PageCount() == kOthers; });
  game.Wait(8s);
  const Handle<ShengDanJie_2021_Event> waiting = christmasCard(missing);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(Pager()->PageCount(), kOthers);
  EXPECT_NE(waiting->object->Parent(), Pager()->object);
  EXPECT_GE(waiting->getNetCount, 2);
  EXPECT_GE(waiting->timer, 4);

  // Once the picture is there, the next attempt shows it and the card takes its place, first.
  missing->smallTexture = picture;
  game.WaitUntil([&] { return Pager()->PageCount() == kOthers + 1; }, 12s);
  EXPECT_EQ(CardAt(0), waiting->object);
  EXPECT_EQ(waiting->mImage_BG->texture, picture);
  EXPECT_EQ(waiting->getNetCount, 0) << "a shown picture restarts the waits";
}

TEST_F(FestivalBanner, FromTheCardThroughAGroupAndAWonPuzzleBackToTheFestivalsPage) {
  const std::string page = "Activity_QingRenJie_2022_Selection";
  const std::string group = page + "/Activity_QingRenJie_Heng_One_Selection";
  Boot(DateTime(2022, 2, 5, 10), kOthers + 1);
  game.Tap(CardAt(0));
  game.WaitFor(page);
  game.Wait(1s);
  game.Shot("festival-play-page");
  game.Tap(page + "/ShowContent/Scroll View/PlayButton");
  game.WaitFor(group);
  game.Wait(1s);
  game.Shot("festival-play-group");
  EXPECT_EQ(game.TextOf(group + "/WidgetContent/PuzzleCount"), "0/4");
  game.Tap(group + "/ScrollView/Content/0/EveryItem");
  game.WaitFor("StartButton");
  game.Wait(0.6s);
  game.Shot("festival-play-start");
  game.Tap("StartButton");
  WaitForPlay(game);
  game.Shot("festival-play-board");
  SolvePuzzle(game);
  ClaimWin(game);
  game.Shot("festival-play-win");
  game.Tap("TopBottomGroup/CloseButton");
  game.WaitFor(page);
  game.Wait(1.5s);
  game.Shot("festival-play-back");
  EXPECT_TRUE(game.IsShown(group));
  EXPECT_EQ(game.TextOf(group + "/WidgetContent/PuzzleCount"), "1/4");
}

TEST_F(FestivalBanner, TheLabelTurnsToTheCountdownAtTheDayChangeAndTheCardLeavesWithItsFestival) {
  Boot(DateTime(2022, 2, 20, 23, 30), kOthers + 1);
  const auto card = CardAt(0)->Get<QingRenJie_2022_Event>();
  ASSERT_TRUE(card);
  EXPECT_EQ(game.TextOf(card->EndingText), EventLabel());
  game.SetClock(DateTime(2022, 2, 21, 9, 30));
  game.Wait(3s);
  EXPECT_EQ(game.TextOf(card->EndingText), Countdown(7, 14));
  game.SetClock(DateTime(2022, 3, 1, 9, 30));
  game.Wait(3s);
  EXPECT_EQ(Pager()->PageCount(), kOthers);
  EXPECT_FALSE(CardAt(0)->Get<FestivalBannerCard>());
}

TEST_F(FestivalBanner, ReadsWellInGerman) {
  game.options.locale = "de_DE";
  Boot(DateTime(2022, 2, 22, 7, 30), kOthers + 1);
  game.Shot("banner-festival-german");
  EXPECT_EQ(game.TextOf(CardAt(0)->Get<FestivalBannerCard>()->EndingText), "6 T. 16 Std.");
  EXPECT_EQ(game.TextOf(CardAt(0)->Child("Title")), "Valentinstag");
}

}  // namespace
}  // namespace devava
