/*
 * Runs the home screen's queue of popups in a booted game and checks what the player sees, what
 * the journal counts and what the queue still holds. Arrive is the usual way in: it restarts the
 * game, writes the state the queue reads while the boot is under way, and returns once the home
 * screen is up. The clock decides which festival is open, so a test sets it before arriving, or
 * moves it afterwards to change the answer. Preferences, player records and journal outlast a
 * restart, so a second Arrive in one test continues the same player's story.
 */
#include "app/game_times.h"
#include "config/coin_data.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "events/popups/auto_popup_windows_manger.h"
#include "home/home_panel_controler.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kSpringInvitation = "ChunJiJieRi_2022_AutoPopup";
constexpr const char* kSpringPage = "Activity_ChunJiJieRi_2022_Selection";

class Popups : public Scenario {
 protected:
  // Seen records the wheel as closed at the present moment, Due as closed a day earlier. With the
  // clock at March 15, 10:00, Due writes March 14, 10:00, so the wheel's turn has come again.
  enum class Wheel { Seen, Due };

  /// Starts as a player who has given consent, with or without the tutorial still to play, and arrives at home. The
  /// gift and the wheel's last showing are written while the game boots, before the home screen asks for them.
  void Arrive(bool tutorialDue, Wheel wheel, std::chrono::hours away = std::chrono::hours(0)) {
    game.preferences["confirm_privacy"] = 1;
    game.preferences["KEY_ShowNewPlayer"] = tutorialDue ? 1 : 0;
    game.preferences["KEY_ShowFirstRoutation"] = 0;
    game.Restart(away);
    // The model has to exist with its styles loaded before the gift can be written, and the writes
    // below must land before Home loads, so the wait stops between the two.
    game.WaitUntil([] { return GameConfiguration::Existing() && !GameConfiguration::Existing()->styleDatas.empty(); });
    GameConfiguration& model = GameConfiguration::Instance();
    // A gift of 0 coins still counts as given. The check keeps a second Arrive in the same test
    // from recording it again.
    if (!tutorialDue && !model.GetHaveNewPlayerData()) model.SetCoinData(0, reasons::kNewPlayer);
    const DateTime lastWheel = wheel == Wheel::Seen ? Clock::Now() : Clock::Now().AddDays(-1);
    PlayerConfiguration::Instance().LastCloseTurnTableTime.Set(GameTimes::GetTime(lastWheel));
    game.WaitForScene("Home");
    game.Step(2);
  }

  /// The invitation's line while the spring festival runs, March 11 to 31, in the language of the run.
  static std::string SpringDates() {
    // The year is fixed, so this matches only while the clock stands in 2022; the window itself
    // takes the year from the clock, as the German case in 2135 shows.
    return Localised("AutoPopup_Time", "TIME:") + "    " +
           ShownDates::Active().DayRange(DateTime(2022, 3, 11), DateTime(2022, 3, 31));
  }

  // The panel is looked up on every call, so call this again after another Arrive instead of
  // keeping the reference.
  AutoPopupWindows_Manger& Queue() { return *game.Get<HomePanelControler>("Panel")->mPopupWindowsManger; }
};

TEST_F(Popups, AFestivalInvitesOnceADayAndLeadsIntoItsPage) {
  game.options.now = DateTime(2022, 3, 15, 10, 0, 0);
  Arrive(false, Wheel::Seen);
  game.WaitFor(kSpringInvitation);
  game.Wait(0.5s);
  game.Shot("invitation-spring");
  EXPECT_THAT(JournalEvents("event_popup_pv"), SizeIs(1));
  EXPECT_EQ(game.TextOf("ShowGroup/NormalContent/InDay"), SpringDates());
  if (MulitLanguageManagerText::Instance().CurrentLanguage() == "English") {
    EXPECT_EQ(game.TextOf("ShowGroup/NormalContent/InDay"), "TIME:    Mar 11 – 31, 2022");
  }

  game.Tap("ShowGroup/StartButton");
  game.WaitFor(kSpringPage);
  game.Wait(0.5s);
  EXPECT_FALSE(game.IsShown(kSpringInvitation));
  EXPECT_THAT(JournalEvents("event_popup_challenge"), SizeIs(1));
  EXPECT_THAT(JournalEvents("event_page_pv"), Not(IsEmpty()));
  game.Shot("festival-page-spring");

  // Back on the feed; a later visit of the same day is not invited again, the next day's is.
  game.Tap(std::string(kSpringPage) + "/BackButton");
  game.WaitUntilGone(kSpringPage);
  EXPECT_TRUE(game.IsShown("GalleryPanel"));
  Arrive(false, Wheel::Seen, std::chrono::hours(2));
  game.Wait(2s);
  EXPECT_FALSE(game.IsShown(kSpringInvitation));
  Arrive(false, Wheel::Seen, std::chrono::hours(24));
  game.WaitFor(kSpringInvitation);
  // The journal runs on across both restarts: one showing on the first day, none two hours later,
  // and one the next day make 2.
  EXPECT_THAT(JournalEvents("event_popup_pv"), SizeIs(2));
}

TEST_F(Popups, TheWheelComesBeforeTheInvitation) {
  game.allowedErrors = {"The network is off"};
  game.options.now = DateTime(2022, 2, 10, 9, 0, 0);
  Arrive(false, Wheel::Due);
  game.Wait(0.5s);
  EXPECT_FALSE(game.IsShown("QingRenJie_2022_AutoPopup"));
  // While the wheel is still to come, nothing has been taken off the list. It also holds festivals
  // outside their days: spring starts on March 11, yet waits here on February 10.
  EXPECT_THAT(Queue().mWillDo, testing::ElementsAre("WanShengJie_2021_Action", "ShengDanJie_2021_Action",
                                                    "QingRenJie_2022_Action", "ChunJiJieRi_2022_Action"));

  // Offline, the wheel is passed over at once.
  game.options.offline = true;
  Arrive(false, Wheel::Due, std::chrono::hours(24));
  // The short limit is the point of the check: an invitation held up by the wheel would miss it.
  game.WaitFor("QingRenJie_2022_AutoPopup", 0.2s);
  game.Wait(0.5s);
  game.Tap("BGImage/CloseButton");
  EXPECT_FALSE(game.IsShown("QingRenJie_2022_AutoPopup"));
}

TEST_F(Popups, ANewPlayerPlaysTheTutorialBeforeAnyInvitation) {
  game.options.now = DateTime(2022, 3, 15, 10, 0, 0);
  Arrive(true, Wheel::Seen);
  game.Wait(2s);
  EXPECT_FALSE(game.Get<HomePanelControler>("Panel")->object->Parent()->FindChild("ChoosePanel")->IsActiveSelf());
  EXPECT_FALSE(game.IsShown(kSpringInvitation));
  // The journal also rules out an invitation that opened and closed again during the two seconds.
  EXPECT_THAT(JournalEvents("event_popup_pv"), IsEmpty());
}

TEST_F(Popups, NoInvitationOutsideTheDaysOrForAFinishedFestival) {
  game.options.now = DateTime(2022, 3, 10, 10, 0, 0);
  Arrive(false, Wheel::Seen);
  game.Wait(2s);
  EXPECT_FALSE(game.IsShown(kSpringInvitation));

  using enum Activity_type;
  game.SetClock(DateTime(2135, 3, 12, 10, 0, 0));
  // Asking the check directly opens no window, which is why the journal can still be empty at the
  // end.
  EXPECT_TRUE(Queue().CheckOpen_ChunJiJieRi_2022_Panel_AuToShow());
  GameConfiguration& model = GameConfiguration::Instance();
  for (const CategorysPtr& group : Activity_DataManger::Instance().Festival(ActivityName_ChunJiJieRi_2022)->Groups()) {
    for (const OneCategory& entry : group->oneCategorys) {
      BuildingPuzzleInfo played;
      played.puzzleName = entry.PuzzleSid;
      played.SetPiecesCount(PiecesCount::P_3X3);
      model.SaveFinish(played);
    }
  }
  model.GetFinishPuzzleInfo();
  EXPECT_TRUE(Activity_DataManger::Instance().IsAllFinish(ActivityName_ChunJiJieRi_2022));
  // The clock has not moved since the check above said yes, so only the finished puzzles can have
  // changed the answer.
  EXPECT_FALSE(Queue().CheckOpen_ChunJiJieRi_2022_Panel_AuToShow());
  EXPECT_THAT(JournalEvents("event_popup_pv"), IsEmpty());
}

TEST_F(Popups, AWheelStillToComeEndsWithTheHomeScreen) {
  game.options.now = DateTime(2022, 3, 15, 10, 0, 0);
  Arrive(false, Wheel::Due);
  // Leaves Home while the wheel is still pending; neither it nor the invitation behind it may turn
  // up in the game scene.
  JumpToNewGame({});
  game.WaitForScene("C_2JizsawGame_OVERALL");
  game.Wait(2s);
  EXPECT_FALSE(FindInScene("BigWheel"));
  EXPECT_THAT(JournalEvents("event_popup_pv"), IsEmpty());
}

TEST_F(Popups, TheNewPlayerGiftIsGivenOnlyOnce) {
  Arrive(false, Wheel::Seen);
  bool finished = false;
  Queue().GiveNewPlayerCoin(true, game.Get("Panel"), {game.Get("Panel"), [&] { finished = true; }}, true);
  // No frame is stepped after the call, so the callback has to run inside it.
  EXPECT_TRUE(finished) << "the gift was given at boot, so its panel does not open again";
  EXPECT_FALSE(Queue().isNewPlayer());
}

TEST_F(Popups, AnOpenInvitationCountsDownAsTheHoursPass) {
  game.options.now = DateTime(2022, 3, 23, 23, 30, 0);
  Arrive(false, Wheel::Seen);
  game.WaitFor(kSpringInvitation);
  EXPECT_EQ(game.TextOf("ShowGroup/NormalContent/InDay"), SpringDates());
  // March 23 is 8 days before the end and still shows the dates; March 24 leaves 31 - 24 = 7 and
  // shows the countdown. The window stays open throughout, so its line must change by itself.
  game.SetClock(DateTime(2022, 3, 24, 0, 30, 0));
  game.Step(2);
  EXPECT_EQ(game.TextOf("ShowGroup/NormalContent/InDay"),
            LocalisedCount("AutoPopup_EndInDays", 7, "End In {0} day", "End In {0} days"));
}

TEST_F(Popups, AWheelButtonWithNoFreeSpinLeftReportsTheLimitAndStillOpensTheWheel) {
  Arrive(false, Wheel::Seen);
  GameConfiguration& model = GameConfiguration::Instance();
  // Uses up however many free spins remain, so the test doesn't depend on the daily number.
  model.AddTurnTableData(model.GetTurnTableResidue_Free(), 0, 0);
  ASSERT_EQ(model.GetTurnTableResidue_Free(), 0);
  game.Tap("GalleryPanel/WheelButton");
  game.WaitFor("BigWheel", 0.5s);
  EXPECT_THAT(JournalEvents("daily_spin_limit"), SizeIs(1));
}

TEST_F(Popups, AnInvitationWaitsWhileTheFestivalPageIsOpen) {
  game.options.now = DateTime(2022, 3, 10, 10, 0, 0);
  // March 10 is a day too early, so arriving shows no invitation and leaves its last showing
  // unwritten before the clock moves into the festival.
  Arrive(false, Wheel::Seen);
  game.SetClock(DateTime(2022, 3, 12, 10, 0, 0));
  PlayerConfiguration::Text& lastShown = PlayerConfiguration::Instance().LastCloseChunJiJieRi_2022_panelTime;
  const std::string before = lastShown.Get();
  game.Get<HomePanelControler>("Panel")->ShowHomePanel(
      {.ShowChoosePanel = HomeTabId::Activity, .WhichCateor_Two = "ActivityName_ChunJiJieRi_2022", .SendEvent = true});
  game.WaitFor(kSpringPage);
  bool movedOn = false;
  Queue().ShowChunJiJieRi_2022({game.Get("Panel"), [&] { movedOn = true; }});
  EXPECT_TRUE(movedOn);
  EXPECT_FALSE(game.IsShown(kSpringInvitation));
  // A skipped invitation must not count as shown, or the day's showing would be lost once the page
  // closes.
  EXPECT_EQ(lastShown.Get(), before);

  // Later the same day, with the page closed, the invitation comes and the chain ends with it.
  game.Tap(std::string(kSpringPage) + "/BackButton");
  game.WaitUntilGone(kSpringPage);
  movedOn = false;
  Queue().ShowChunJiJieRi_2022({game.Get("Panel"), [&] { movedOn = true; }});
  game.WaitFor(kSpringInvitation);
  // The callback that moves the queue on stays uncalled while the window is up.
  EXPECT_FALSE(movedOn);
  EXPECT_NE(lastShown.Get(), before);
}

// Halloween and Christmas never open; the queue can still be asked to show their invitations.
TEST_F(Popups, EveryInvitationReadsWellInGerman) {
  game.options.locale = "de_DE";
  game.options.now = DateTime(2022, 6, 15, 10, 0, 0);
  Arrive(false, Wheel::Seen);
  using enum Activity_type;
  // The cases cover both forms of the line: a countdown, in plural for 5 days and singular for 1,
  // and a range of dates.
  const struct {
    Activity_type festival;
    DateTime now;
    const char* window;
    const char* dateLine;
    const char* text;
  } cases[] = {
      {ActivityName_WanShengJie_2021,
       {2021, 11, 3, 10, 0, 0},
       "WanShengJie_2021_AutoPopup",
       "BGImage/InDay",
       "Endet in 5 Tagen"},
      {ActivityName_ShengDanJie_2021,
       {2021, 12, 10, 10, 0, 0},
       "ShengDanJie_2021_AutoPopup",
       "BGImage/InDay",
       "ZEITRAUM:        10.–31. Dez. 2021"},
      {ActivityName_QingRenJie_2022,
       {2022, 2, 27, 23, 0, 0},
       "QingRenJie_2022_AutoPopup",
       "BGImage/InDay",
       "Endet in 1 Tag"},
      {ActivityName_ChunJiJieRi_2022,
       {2135, 3, 12, 10, 0, 0},
       "ChunJiJieRi_2022_AutoPopup",
       "ShowGroup/NormalContent/InDay",
       "ZEITRAUM:    11.–31. März 2135"},
  };
  for (const auto& [festival, now, window, dateLine, text] : cases) {
    game.SetClock(now);
    // Shows the window without asking whether the festival is open.
    Queue().ShowInvitation(festival);
    game.WaitFor(window);
    game.Wait(0.5s);
    EXPECT_EQ(game.TextOf(std::string(window) + "/" + dateLine), text);
    game.Shot(std::string("invitation-german-") + window);
    // The close button sits under the first part of the date line's path:
    // "ShowGroup/NormalContent/InDay" is cut at its first slash to "ShowGroup", giving
    // "ShowGroup/CloseButton" below the window.
    game.Tap(std::string(window) + "/" + std::string(dateLine).substr(0, std::string(dateLine).find('/')) +
             "/CloseButton");
    EXPECT_FALSE(game.IsShown(window));
  }
}

}  // namespace
}  // namespace devava
