/*
 * Drives the banner strip of the home screen's Gallery tab in a running game and checks how it
 * pages, what its cards show and where a tap on them leads. The fixture starts the game, waits
 * until the pager holds the five packaged cards, and then finds a card by its page. Tests read the
 * card's own fields and compare them with the shared GameConfiguration and with the journal
 * entries that the taps leave. A run may use any language, so expected texts are looked up for the
 * active one and sideways distances are multiplied by the reading direction.
 */
#include <set>

#include "analytics/analytic_scene_data.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/records/banner_kinds.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/mirror.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "home/banner/banner_control.h"
#include "home/banner/banner_index_button.h"
#include "home/banner/category_events.h"
#include "home/banner/daily_event.h"
#include "home/banner/my_scroll_loop.h"
#include "home/banner/one_puzzle_events.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr char kStrip[] = "GalleryScrollView/Content/Banner";
// The holder of the dots is a child of the strip's own object, so this path has to begin with that
// of kStrip.
constexpr char kDots[] = "GalleryScrollView/Content/Banner/BannerIndexButton";
/// The packaged banners in the server's order: daily, free category, mystery category, free puzzle, mystery puzzle.
constexpr int kCards = 5;
// The enumerators double as page indices: kDaily is 0 and kMysteryPuzzle is 4, one less than
// kCards. Their order must follow the order in which the strip lays out the cards, or Card and
// CardAt fetch the wrong one.
enum Page { kDaily, kFreeCategory, kMysteryCategory, kFreePuzzle, kMysteryPuzzle };
// The x of a centred card on the default screen. The test with a screen 1440 wide compares with
// 720 instead.
constexpr float kMiddle = 540;

// Hands out the shared instance by reference, so what a test changes through it, such as the list
// of banners, is changed for the running game too.
GameConfiguration& Model() { return GameConfiguration::Instance(); }

/// Texts as the cards show them in the language of the run; the game's today is June 15, 2022.
std::string DayOfJune(int day) { return ShownDates::Active().MonthAndDay(2022, 6, day); }
// The name serves twice: as the tail of the key, where "Flowers" gives "Categories_Item_Flowers",
// and as the plain text handed over with it.
std::string CategoryName(const std::string& name) { return Localised("Categories_Item_" + name, name); }
std::string PuzzleCount(size_t count) {
  return LocalisedCount("Banner_Puzzles_Count", static_cast<int64_t>(count), "{0} Puzzle", "{0} Puzzles");
}
std::string PlayLabel() { return Localised("Banner_Daily_Play", "PLAY"); }
std::string MoreLabel() { return Localised("Banner_Daily_More", "MORE"); }
// Guards the checks against literal English words. They back up the lookups above, since a wrong
// text that the test and the card both looked up would still compare as equal.
bool InEnglish() { return MulitLanguageManagerText::Instance().CurrentLanguage() == "English"; }

/// A daily banner that the test can withdraw.
class SwitchableBanner : public Daily_BannerData {
 public:
  // Answers from the flag at the time of the call, so a test can withdraw the banner after the
  // model has taken it in.
  bool CanShow() const override { return shown; }
  bool shown = true;
};

/// A banner whose card has no template.
class BannerWithoutCard : public Daily_BannerData {
 public:
  std::vector<Card> Cards() const override { return {{"Prefabs/HomeScene/BannerEvent/NoSuchCard"}}; }
};

// Boot is an ordinary method and not a set-up hook, so that a test can first choose the screen,
// the locale or the errors it allows.
class Banner : public Scenario {
 protected:
  // Returns once the strip is complete and at rest. Waiting for the page count lets tests fetch
  // cards by page straight away. The further 1.5 s is well below the 5 s after which the strip
  // turns by itself, so tests begin on page 0. It may be called again in one test to start the
  // game over a changed save.
  void Boot() {
    BootToHome(game);
    OpenHomeTab(game, HomeTabId::Gallery);
    game.WaitUntil([&] { return Pager()->PageCount() == kCards; });
    game.Wait(1.5s);
  }
  Handle<BannerControl> Strip() { return game.Get<BannerControl>(kStrip); }
  Handle<MyScrollLoop> Pager() { return Strip()->Pager(); }
  Handle<Object> CardAt(int page) { return Pager()->prefabs.at(page); }
  // The result converts to false when the card lacks a component of that type, which is what the
  // type checks of the first test rely on.
  template <class T>
  Handle<T> Card(int page) {
    return CardAt(page)->Get<T>();
  }
  float CentreX(int page) { return game.CentreOf(CardAt(page)).x; }
  /// The way the pages run on the screen: 1 from left to right, -1 in a language read from the right.
  static float Onward() { return ui::Mirror::RightToLeft() ? -1.0f : 1.0f; }
  int Dots() { return std::ssize(game.Get(kDots)->Children()); }
  // Judges the dot by the picture it shows: the selected one wears a sprite whose texture name
  // ends in the text below.
  bool DotIsSelected(int page) {
    return game.Get(kDots)->ChildAt(page)->Get<BannerIndexButton>()->mButtonImage->sprite.texture.Name().ends_with(
        "Banner_BaiDian");
  }
  // Turns to the page and waits out the slide. A tap is aimed at the card's place on the screen,
  // so the card has to have arrived first.
  void ShowPage(int page) {
    Pager()->Select(true, page);
    game.Wait(1.2s);
  }
  // Sets the clock to 9:00 on the following day, so any time on June 15 becomes June 16, 9:00. The
  // date comes from AddDays, which also carries it over the end of a month. The 3 s give the game
  // time to notice the change and lay the strip out again.
  void TurnTheDay() {
    const DateTime next = Clock::Now().AddDays(1);
    game.SetClock(DateTime(next.Year(), next.Month(), next.Day(), 9));
    game.Wait(3s);
  }
};

TEST_F(Banner, ShowsTheServersCardsInOrderAndPagesByItselfRoundAndRound) {
  Boot();
  game.Shot("banner-daily");
  // With the strip in place the feed begins 800 below the top; the offline test sees 250 while
  // there is no strip.
  EXPECT_EQ(game.Get("GalleryScrollView")->OffsetMax().y, -800);
  EXPECT_TRUE(Card<DailyEvent>(kDaily));
  EXPECT_TRUE(Card<FreePhoto_Event>(kFreeCategory));
  EXPECT_TRUE(Card<MyStery_Event>(kMysteryCategory));
  EXPECT_TRUE(Card<FreePhoto_OnePuzzle_Event>(kFreePuzzle));
  EXPECT_TRUE(Card<MyStery_One_Event>(kMysteryPuzzle));
  // Looks at the data behind the card as well, since the component alone does not tell which kind
  // of banner it was built from.
  EXPECT_TRUE(
      std::dynamic_pointer_cast<OneCateory_Free_BannerData>(CardAt(kFreeCategory)->Get<BannerItem>()->mBannerData));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<Mystery_One_BannerData>(CardAt(kMysteryPuzzle)->Get<BannerItem>()->mBannerData));
  EXPECT_EQ(Dots(), kCards);
  EXPECT_TRUE(DotIsSelected(0));
  EXPECT_FALSE(game.IsShown("BannerLoading"));
  // Each card reports its first placing once, however often it is laid out again.
  EXPECT_THAT(JournalEvents("main_banner_load"), UnorderedElementsAre(R"({"id":"3"})", R"({"id":"4"})", R"({"id":"5"})",
                                                                      R"({"id":"6"})", R"({"id":"7"})"));

  // Boxes in the length of a stay: the page must still be 1 after 4 s and must be 2 within another
  // 1.5 s, so a step comes between 4 and 5.5 s after the last.
  game.WaitUntil([&] { return Pager()->CurrentIndex == 1; }, 10s);
  game.Wait(4s);
  EXPECT_EQ(Pager()->CurrentIndex, 1);
  EXPECT_TRUE(DotIsSelected(1));
  game.WaitUntil([&] { return Pager()->CurrentIndex == 2; }, 1.5s);

  // Two more steps of about 5 s each take it from page 2 to page 4, hence the limit of 11 s.
  game.WaitUntil([&] { return Pager()->CurrentIndex == 4; }, 11s);
  // The index changes while the card is still sliding, so its position is measured only after this
  // wait.
  game.Wait(1.1s);
  EXPECT_NEAR(CentreX(4), kMiddle, 1);
  // After the last card the first comes again, from the side the pages run to.
  game.WaitUntil([&] { return Pager()->CurrentIndex == 0; }, 5s);
  game.Wait(1.1s);
  EXPECT_NEAR(CentreX(0), kMiddle, 1);
  // Multiplying both sides by the direction lets one comparison serve both ways of reading. From
  // left to right, 540 is greater than the x of a card further left; mirrored, -540 is greater
  // than the negated x of a card further right.
  EXPECT_GT(Onward() * CentreX(0), Onward() * CentreX(4));
  EXPECT_TRUE(DotIsSelected(0));
}

TEST_F(Banner, OnAWideScreenTheNextCardStaysOutOfSight) {
  // The screen has to be chosen before Boot, because the strip is laid out for it when the game
  // starts.
  game.options.screen = {1440, 1920};
  Boot();
  EXPECT_EQ(Pager()->space, 255);
  EXPECT_NEAR(CentreX(kDaily), 720, 1);
  // The neighbour's near edge decides. From left to right that is its left edge, which must lie at
  // 1440 or beyond; mirrored, it is its right edge, which must lie at 0 or less.
  const Rect next = CardAt(kFreeCategory)->WorldBounds();
  if (ui::Mirror::RightToLeft()) {
    EXPECT_LE(next.max.x, 0);
  } else {
    EXPECT_GE(next.min.x, 1440);
  }
}

TEST_F(Banner, ADragTurnsThePageAndAShortOneSnapsBack) {
  Boot();
  const Vec2 centre = game.CentreOf(CardAt(kDaily));
  const Handle<Object> pressed = CardAt(kDaily)->Child("Mask/Pressed");
  game.Press(centre);
  EXPECT_TRUE(pressed->IsActive());
  // Moving 80 away ends the pressed look while the finger is still down. Going back before letting
  // go makes the whole drag amount to nothing, so the page must stay.
  game.MoveTo(centre - Vec2(80 * Onward(), 0));
  EXPECT_FALSE(pressed->IsActive());
  game.MoveTo(centre);
  game.Release();
  game.Wait(1.1s);
  EXPECT_EQ(Pager()->CurrentIndex, 0);

  // The drags run one after another, and each starts on the page the last one left: -150 goes from
  // 0 to 1, -50 is too short and stays on 1, 150 returns to 0, 150 again wraps round to 4, and
  // -150 wraps forward to 0. Changing their order changes the expected pages.
  const struct {
    float by;
    int page;
  } drags[] = {{-150, 1}, {-50, 1}, {150, 0}, {150, 4}, {-150, 0}};
  for (const auto& drag : drags) {
    SCOPED_TRACE(drag.by);
    // The same starting point serves for every drag, because whichever page is current rests in
    // the middle.
    game.Drag(centre, centre + Vec2(drag.by * Onward(), 0));
    game.Wait(1.1s);
    EXPECT_EQ(Pager()->CurrentIndex, drag.page);
    EXPECT_NEAR(CentreX(drag.page), kMiddle, 1);
  }
  // A drag holds the pages still: the next step comes 5 s after the last one ended.
  game.Wait(2.5s);
  // About 3.6 s have passed since the last drag, 1.1 s in the loop and 2.5 s here, so the 5 s are
  // not yet over.
  EXPECT_EQ(Pager()->CurrentIndex, 0);

  // One that goes up scrolls the feed, and leaves the page where it is.
  game.Drag(centre, centre + Vec2(0, 400));
  game.Wait(1s);
  // Asks for more than 300 of the 400 dragged, so the check does not hang on the exact distance
  // scrolled.
  EXPECT_GT(game.Get("GalleryScrollView/Content")->AnchoredPosition().y, 300);
  EXPECT_EQ(Pager()->CurrentIndex, 0);
}

TEST_F(Banner, TheDailyCardStartsTodaysPuzzleContinuesItAndOnceItIsFinishedOpensTheDailyTab) {
  Boot();
  const auto daily = Card<DailyEvent>(kDaily);
  // Copied as text because it is needed after the restarts below, when the card has to be fetched
  // anew.
  const std::string sid = daily->mNowDaily_Puzzleinfo->PuzzleSid;
  EXPECT_TRUE(Model().GetDailyPuzzleInfoIsToday(sid));
  EXPECT_EQ(game.TextOf(daily->mDailyName), DayOfJune(15));
  EXPECT_EQ(game.TextOf(daily->mPlayButton_txt), PlayLabel());
  if (InEnglish()) {
    EXPECT_EQ(game.TextOf(daily->mDailyName), "JUNE 15");
    EXPECT_EQ(game.TextOf(daily->mPlayButton_txt), "PLAY");
  }
  EXPECT_EQ(daily->PhotoImage->texture, daily->mNowDaily_Puzzleinfo->puzzleImage);

  game.Tap(CardAt(kDaily));
  game.WaitFor("StartButton");
  EXPECT_EQ(Model().chooseMapname, sid);
  EXPECT_EQ(Model().gameReferrer, GameReferrer::EVERYDAY);
  EXPECT_EQ(AnalyticSceneData::Instance().FromData, "banner");
  // Exactly one entry may exist, so a tap that was reported twice would fail here.
  EXPECT_THAT(JournalEvents("home_banner_click"), ElementsAre(R"({"name":"daily_Banner_A"})"));
  EXPECT_THAT(JournalEvents("home_banner_daily_click"), SizeIs(1));

  // Stores a begun game with an empty list of arrangements. The list's type is spelled out because
  // StoreGame is also called with a save as raw text, and a bare pair of braces could mean either.
  StoreGame({.sid = sid, .referrer = GameReferrer::EVERYDAY}, std::vector<Arrangement>{});
  Boot();
  game.Tap(CardAt(kDaily));
  game.WaitFor("PuzzleInfo/ContinueButton");

  StoreWin({.sid = sid, .referrer = GameReferrer::EVERYDAY});
  Boot();
  game.Shot("banner-daily-finished");
  EXPECT_EQ(game.TextOf(Card<DailyEvent>(kDaily)->mPlayButton_txt), MoreLabel());
  // Gives the check above its meaning: in a language where both labels read the same, it could not
  // tell a finished puzzle from a new one.
  EXPECT_NE(MoreLabel(), PlayLabel());
  if (InEnglish()) EXPECT_EQ(MoreLabel(), "MORE");
  game.Tap(CardAt(kDaily));
  game.Wait(0.5s);
  EXPECT_THAT(game.SpriteOf("BottomNavigationBar/Daily/Icon"), EndsWith("Daily_Select"));

  // Begun again after its win, it still reads "MORE", and a tap goes on with the game.
  StoreGame({.sid = sid, .referrer = GameReferrer::EVERYDAY}, std::vector<Arrangement>{});
  Boot();
  EXPECT_EQ(game.TextOf(Card<DailyEvent>(kDaily)->mPlayButton_txt), MoreLabel());
  game.Tap(CardAt(kDaily));
  game.WaitFor("PuzzleInfo/ContinueButton");
}

// Until today's puzzle has reached the game, the newest day it knows stands in; the card moves on once today's comes.
TEST_F(Banner, TheDailyCardOffersTheNewestEarlierDayUntilTodaysArrives) {
  game.allowedErrors = {"The network is off"};
  // The first start has the network and lets the game fetch its content; the second, offline, has
  // to manage with what is stored.
  Boot();
  game.options.offline = true;
  BootToHome(game);
  game.WaitUntil([&] { return game.IsShown(kStrip); });
  const auto daily = Card<DailyEvent>(kDaily);
  // The game knows June up to the 14th only, as if the 15th had not been out when it last asked.
  std::vector<OneCategory>& days = Model().GetDailyNearlyCategorys()->oneCategorys;
  // The list runs from the newest day to the oldest, so its last 14 entries are June 14 down to
  // June 1. With 15 entries, for example, later points at index 1 and just the 15th goes. The list
  // must hold at least 14 entries.
  const auto later = days.begin() + (std::ssize(days) - 14);
  std::set<std::string> unknown;
  // The ids are collected before the erase, which destroys these entries; the list of puzzles
  // below is filtered by them.
  for (auto day = days.begin(); day != later; ++day) unknown.insert(day->PuzzleSid);
  days.erase(days.begin(), later);
  PuzzleInfoList known;
  for (const PuzzleInfoPtr& puzzle : Model().everyPuzzleInfo) {
    if (!unknown.contains(puzzle->PuzzleSid)) known.push_back(puzzle);
  }
  // The missing days must leave both lists, the daily one and the general one, for the game to be
  // without them altogether.
  Model().ReplaceEveryPuzzleInfos(known);
  // Makes the card choose its puzzle again, now from the shortened lists.
  daily->SetEventData({});
  game.WaitUntil([&] { return game.TextOf(daily->mDailyName) == DayOfJune(14); });

  game.SetNetwork(true);
  // Nothing resets the card here. It has to notice by itself that today's puzzle has come, and
  // gets up to a minute for it.
  game.WaitUntil([&] { return game.TextOf(daily->mDailyName) == DayOfJune(15); }, 60s);
  const std::string today = daily->mNowDaily_Puzzleinfo->PuzzleSid;
  EXPECT_TRUE(Model().GetDailyPuzzleInfoIsToday(today));
  game.WaitUntil([&] { return daily->PhotoImage->texture == daily->mNowDaily_Puzzleinfo->puzzleImage; });
  // The strip may have paged on during the long waits, so the daily card is brought back to the
  // middle before the tap.
  ShowPage(kDaily);
  game.Tap(CardAt(kDaily));
  game.WaitFor("StartButton");
  EXPECT_EQ(Model().chooseMapname, today);
}

// A list that frees a picture frees it on the cards too; they load it again within seconds.
TEST_F(Banner, APictureFreedUnderACardComesBackWithinSeconds) {
  Boot();
  const auto daily = Card<DailyEvent>(kDaily);
  const auto puzzle = Card<FreePhoto_OnePuzzle_Event>(kFreePuzzle);
  // The daily card's first look comes after a second, later ones after 5 to 7; the puzzle card's waits were reset
  // when the strip laid it out.
  for (const auto seconds : {1.0s, 7.0s}) {
    SCOPED_TRACE(seconds.count());
    daily->mNowDaily_Puzzleinfo->ClearImage(PuzzleInfo::ImageType::PuzzleImage_1024);
    daily->mNowDaily_Puzzleinfo->ClearImage(PuzzleInfo::ImageType::Thumbnail);
    puzzle->mPuzzleinfo->ClearImage(PuzzleInfo::ImageType::Thumbnail);
    EXPECT_FALSE(daily->PhotoImage->texture);
    EXPECT_FALSE(puzzle->mPhoto->texture);
    // Half a second later the picture must still be missing, which shows that it returns by the
    // card's timed look and not at once.
    game.Wait(0.5s);
    EXPECT_FALSE(daily->PhotoImage->texture);
    game.WaitUntil(
        [&] {
          // Both sides may be empty just after the freeing and would then compare as equal, so the
          // test first asks whether the card has a texture at all.
          const Texture& shown = daily->PhotoImage->texture;
          return shown && shown == daily->mNowDaily_Puzzleinfo->puzzleImage;
        },
        seconds + 1s);
    game.WaitUntil([&] { return puzzle->mPhoto->texture && puzzle->mPhoto_BG->texture; }, 7.5s);
    EXPECT_EQ(puzzle->mPhoto->texture, puzzle->mPuzzleinfo->thumbnail);
  }
}

TEST_F(Banner, TheDailyCardAndACategorysCountReadInThePlayersLanguage) {
  const struct {
    const char* locale;
    const char* day;
    const char* puzzles;
  } languages[] = {
      {"de_DE", "15. JUNI", "{} Puzzles"},
      {"ru_RU", "15 ИЮНЯ", "{} пазлов"},
      {"ja_JP", "6月15日", "全{}パズル"},
      {"ar_EG", "15 يونيو", "{}\u00a0لغزًا"},
  };
  for (const auto& language : languages) {
    SCOPED_TRACE(language.locale);
    // The locale is set for the start of a game, so the one from the last round has to end first.
    if (game.IsRunning()) game.Quit();
    // The clock is set back as well, so that each language starts from the same moment of June 15.
    game.options.now = DateTime(2022, 6, 15, 10);
    game.options.locale = language.locale;
    Boot();
    EXPECT_EQ(game.TextOf(Card<DailyEvent>(kDaily)->mDailyName), language.day);
    game.Shot(std::string("banner-daily-") + language.locale);
    const auto flowers = Card<FreePhoto_Event>(kFreeCategory);
    const size_t count = flowers->mCategorys->oneCategorys.size();
    // The patterns for Russian and Arabic fit certain counts only, so the test stops if the
    // category has another. A count of 25 passes; 21 fails because Russian takes its singular
    // there, and 105 fails because Arabic uses the form for 3 to 10.
    ASSERT_TRUE(count >= 11 && count % 100 >= 11 && count % 10 >= 5) << count << " is not a plural of \"many\"";
    // The pattern comes from the table at run time, so fmt::runtime is needed to pass it where fmt
    // otherwise expects a constant.
    EXPECT_EQ(game.TextOf(flowers->mPieces_txt), fmt::format(fmt::runtime(language.puzzles), count));
    ShowPage(kFreeCategory);
    game.Shot(std::string("banner-category-") + language.locale);
  }
}

TEST_F(Banner, CategoryCardsOpenTheirCategoryAndLeadBackToTheFeed) {
  Boot();
  const auto flowers = Card<FreePhoto_Event>(kFreeCategory);
  EXPECT_EQ(game.TextOf(flowers->mName_txt), CategoryName("Flowers"));
  EXPECT_EQ(game.TextOf(flowers->mPieces_txt), PuzzleCount(flowers->mCategorys->oneCategorys.size()));
  if (InEnglish()) {
    EXPECT_EQ(game.TextOf(flowers->mPieces_txt), fmt::format("{} Puzzles", flowers->mCategorys->oneCategorys.size()));
  }
  EXPECT_EQ(flowers->mPhoto->texture, flowers->mCategorys->categoryTexture);
  const auto mystery = Card<MyStery_Event>(kMysteryCategory);
  // This card shows the small picture that belongs to the banner's data, unlike the card above,
  // which shows that of its category.
  EXPECT_EQ(mystery->mPhoto_BG->texture, mystery->mBannerData->smallTexture);

  for (const auto& [page, title] : {std::pair{kFreeCategory, "Flowers"}, std::pair{kMysteryCategory, "Mystery"}}) {
    SCOPED_TRACE(title);
    ShowPage(page);
    game.Tap(CardAt(page));
    game.WaitFor("CateoriesPanel/BackButton");
    // Lets the panel finish opening before its title is read; the wait after the back button does
    // the same for its closing.
    game.Wait(0.6s);
    EXPECT_EQ(game.TextOf("CateoriesTitle"), CategoryName(title));
    game.Tap("CateoriesPanel/BackButton");
    game.Wait(0.6s);
    EXPECT_TRUE(game.IsShown("GalleryPanel"));
  }
  // The entries are expected in the order of the taps, one for each card.
  EXPECT_THAT(JournalEvents("home_banner_click"),
              ElementsAre(R"({"name":"Flowers_Banner_B"})", R"({"name":"Mystery_Banner_F_All"})"));
}

TEST_F(Banner, OnePuzzleCardsStartTheirPicture) {
  Boot();
  const std::string mysteryTag = std::to_string(httpdata::Instance().MysteriousTagID);
  for (const int page : {kFreePuzzle, kMysteryPuzzle}) {
    SCOPED_TRACE(page);
    // Both cards are fetched by the type they share, so one loop can check the free and the
    // mystery puzzle.
    const auto card = Card<OnePuzzleBannerCard>(page);
    const std::string sid = card->mPuzzleinfo->PuzzleSid;
    EXPECT_TRUE(card->mCategorys->Holds(sid));
    EXPECT_EQ(card->mPhoto_BG->texture, card->mPuzzleinfo->thumbnail);
    ShowPage(page);
    game.Tap(CardAt(page));
    game.WaitFor("StartButton");
    game.Wait(0.6s);
    EXPECT_EQ(Model().chooseMapname, sid);
    // A game begun from these cards counts as an ordinary one, while the daily card sets EVERYDAY.
    EXPECT_EQ(Model().gameReferrer, GameReferrer::NORMAL);
    EXPECT_EQ(AnalyticSceneData::Instance().FromData, "banner");
    game.Tap("SelectionPanel/BackButton");
    // The old panel must be gone before the next round, or its StartButton could satisfy the next
    // wait.
    game.WaitUntilGone("SelectionPanel");
  }
  EXPECT_EQ(game.TextOf(Card<FreePhoto_OnePuzzle_Event>(kFreePuzzle)->mName_txt), CategoryName("Landscapes"));
  EXPECT_THAT(JournalEvents("home_banner_click"),
              ElementsAre(R"({"name":"Landscapes_Banner_C"})", R"({"name":"Mystery_Banner_F_One"})"));
}

TEST_F(Banner, ACardWithoutAKnownPictureIgnoresTaps) {
  game.allowedErrors = {"PlayGame puzzleInfo==null", "PlayGame  mPuzzleinfo==null", "ErrorData bad param"};
  Boot();
  const auto daily = Card<DailyEvent>(kDaily);
  // Two ways of having no picture are tried, by calling PlayGame directly: the daily card holds no
  // puzzle at all, and the puzzle card holds one whose id the catalogue does not know.
  daily->mNowDaily_Puzzleinfo = nullptr;
  daily->PlayGame(true);
  const auto puzzle = Card<FreePhoto_OnePuzzle_Event>(kFreePuzzle);
  puzzle->mPuzzleinfo = std::make_shared<PuzzleInfo>();
  puzzle->mPuzzleinfo->PuzzleSid = "no-such-picture";
  puzzle->PlayGame(true);
  // Gives a panel time to open, so that its absence afterwards says something.
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown("SelectionPanel"));
  EXPECT_TRUE(JournalEvents("home_banner_click").empty());
}

TEST_F(Banner, AReusedCardForgetsItsOldCategory) {
  Boot();
  const auto category = Card<FreePhoto_Event>(kFreeCategory);
  // Hands the existing card another category by its id. The name and the picture arrive at their
  // own pace, so each has its own wait.
  category->SetEventData(506);
  game.WaitUntil([&] { return game.TextOf(category->mName_txt) == CategoryName("Animals"); });
  game.WaitUntil([&] { return category->mPhoto->texture == Model().GetOneCategorie(506)->categoryTexture; });

  const auto puzzle = Card<FreePhoto_OnePuzzle_Event>(kFreePuzzle);
  // As when the old category had no puzzle left to offer.
  puzzle->mName_txt->object->SetActive(false);
  puzzle->SetEventData(504);
  game.WaitUntil([&] { return game.TextOf(puzzle->mName_txt) == CategoryName("Flowers"); });
  // Reads the label's own switch, the one turned off above, which the new category has to turn on
  // again.
  EXPECT_TRUE(puzzle->mName_txt->object->IsActiveSelf());
  EXPECT_TRUE(Model().GetOneCategorie(504)->Holds(puzzle->mPuzzleinfo->PuzzleSid));
}

TEST_F(Banner, AWithdrawnCardLeavesNoGapAndACardWithoutTemplateIsSkipped) {
  game.allowedErrors = {"BannerControl: no card"};
  Boot();
  auto extra = std::make_shared<SwitchableBanner>();
  extra->id = "90";
  extra->Net_Name = "Banner_A";
  auto broken = std::make_shared<BannerWithoutCard>();
  broken->id = "91";
  // The model and the test share the same object, so setting shown to false later reaches the
  // banner in the list.
  Model().bannerDatas.push_back(extra);
  Model().bannerDatas.push_back(broken);

  TurnTheDay();
  // Two banners were added but one page is expected, since the banner without a template yields no
  // card.
  game.WaitUntil([&] { return Pager()->PageCount() == kCards + 1; });
  EXPECT_EQ(Dots(), kCards + 1);
  // The daily card has moved on to the new day.
  game.WaitUntil([&] { return game.TextOf(Card<DailyEvent>(kDaily)->mDailyName) == DayOfJune(16); });

  extra->shown = false;
  TurnTheDay();
  EXPECT_EQ(Pager()->PageCount(), kCards);
  EXPECT_EQ(Dots(), kCards);
  // The five remaining pages must be live cards, and the list of items must shrink with them, so
  // no empty place stays behind.
  for (int page = 0; page < kCards; ++page) EXPECT_TRUE(Pager()->prefabs[page]->IsActive());
  EXPECT_EQ(Strip()->Items().size(), static_cast<size_t>(kCards));
}

TEST_F(Banner, TheCatalogueFallbackOffersAnUnplayedPuzzleBeforeAPlayedOne) {
  Boot();
  std::vector<std::string> eligible;
  for (const PuzzleInfoPtr& puzzle : Model().everyPuzzleInfo) {
    const std::string& sid = puzzle->PuzzleSid;
    if (Model().GetOneIsFree(sid) && !Model().GetOneIsReward(sid) && !Model().GetOneIsDaily(sid) &&
        !Model().GetOneIsSelection(sid)) {
      eligible.push_back(sid);
    }
  }
  // At least four are needed: one in progress, one unplayed and two or more that are won.
  ASSERT_GT(eligible.size(), 3u);
  const std::string inProgress = eligible[0];
  const std::string unplayed = eligible[1];
  StoreGame({.sid = inProgress}, std::vector<Arrangement>{});
  for (size_t i = 2; i < eligible.size(); ++i) StoreWin({.sid = eligible[i]});
  // The saves were written behind the game's back. These two calls make the model take up the
  // finished and the begun puzzles again.
  Model().GetFinishPuzzleInfo();
  Model().GetBuildingPuzzleInfo();

  // Draws twenty times so that luck cannot hide a wrong choice: with two equally likely
  // candidates, hitting the right one each time has a chance of about one in a million.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(FreePhoto_OnePuzzle_Event::GetAllCateoryPuzzle()->PuzzleSid, unplayed);
  }
  // Now no eligible puzzle is left untouched, and even so the one in progress must not be offered.
  StoreWin({.sid = unplayed});
  Model().GetFinishPuzzleInfo();
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_NE(FreePhoto_OnePuzzle_Event::GetAllCateoryPuzzle()->PuzzleSid, inProgress);
  }
}

TEST_F(Banner, APuzzleCardWhoseCategoryIsAllPlayedOffersAnotherWithoutTheName) {
  Boot();
  const auto card = Card<FreePhoto_OnePuzzle_Event>(kFreePuzzle);
  for (const OneCategory& entry : card->mCategorys->oneCategorys) StoreWin({.sid = entry.PuzzleSid});
  Model().GetFinishPuzzleInfo();
  // Makes the card choose again as on a new day, without moving the clock.
  card->DayChangeReSet();
  game.WaitUntil([&] { return !card->mCategorys->Holds(card->mPuzzleinfo->PuzzleSid); }, 5s);
  EXPECT_FALSE(Model().GetOneIsFinishOver(card->mPuzzleinfo->PuzzleSid));
  // The picture now comes from outside the category, so the category's name must not stand beside
  // it.
  EXPECT_FALSE(card->mName_txt->object->IsActiveSelf());
  game.WaitUntil([&] { return card->mPhoto->texture && card->mPhoto->texture == card->mPuzzleinfo->thumbnail; });
}

TEST_F(Banner, OfflineTheFeedKeepsItsRoomUntilTheCardsCanShowTheirPictures) {
  game.allowedErrors = {"The network is off"};
  game.options.offline = true;
  BootToHome(game);
  game.Wait(10s);
  EXPECT_FALSE(game.IsShown("BannerLoading")) << "nothing can come while offline";
  EXPECT_TRUE(game.IsShown("OfflineNotice"));
  EXPECT_FALSE(game.IsShown(kStrip));
  EXPECT_EQ(game.Get("GalleryScrollView")->OffsetMax().y, -250);

  game.SetNetwork(true);
  // A single frame is enough to swap the offline notice for the loading sign.
  game.Step();
  EXPECT_TRUE(game.IsShown("BannerLoading")) << "the cards are still awaited";
  EXPECT_FALSE(game.IsShown("OfflineNotice"));
  // Pulling the feed down starts the cards' waits afresh.
  game.Drag({540, 1000}, {540, 1400});
  game.WaitUntil([&] { return Pager()->PageCount() == kCards; }, 200s);
  EXPECT_FALSE(game.IsShown("BannerLoading"));
  EXPECT_EQ(game.Get("GalleryScrollView")->OffsetMax().y, -800);
}

// Every card is shot in the screenshot run's language; the texts are read in German.
TEST_F(Banner, EveryCardReadsWellInGerman) {
  game.PreferLocale("de_DE");
  Boot();
  const char* names[] = {"daily", "category", "mystery", "puzzle", "mystery-puzzle"};
  for (int page = 0; page < kCards; ++page) {
    ShowPage(page);
    game.Shot(fmt::format("banner-card-{}", names[page]));
  }
  // The pictures above are taken in whatever language the run uses, but the texts below are German
  // and would fail in another.
  if (game.options.locale != "de_DE") return;
  EXPECT_EQ(game.TextOf(Card<DailyEvent>(kDaily)->mPlayButton_txt), "SPIELEN");
  EXPECT_EQ(game.TextOf(CardAt(kDaily)->Child("Caption")), "TAGESPUZZLE");
  EXPECT_EQ(game.TextOf(CardAt(kMysteryPuzzle)->Child("Caption")), "RÄTSELBILD");
}

}  // namespace
}  // namespace devava
