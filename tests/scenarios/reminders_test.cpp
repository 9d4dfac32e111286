/*
 * These tests run the game with hours given by the remote configuration and read back what it
 * asked the notification platform to schedule. A start stores the hours, and leaving the game, by
 * losing the focus or by quitting, turns them into a week of reminders. The tests then check how
 * many there are, their delays, request codes and titles. The notification journal goes on growing
 * over focus losses and restarts within a test, so later counts are sums or are compared with a
 * count taken just before.
 */
#include "app/debug_my.h"
#include "engine/scene/object.h"
#include "i18n/mulit_language_manager_text.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class DailyReminders : public Scenario {
 protected:
  // The hours go into the fake platform before the boot, because the start is what fetches them.
  // Waiting for the FireBaseABTest object to leave the scene makes sure they are applied; a focus
  // loss before that could still schedule at earlier hours.
  void StartWithHours(std::string_view hours) {
    game.platform["remote_config"]["values"]["dailypush_v1"] = hours;
    BootToHome(game);
    game.WaitUntil([] { return !FindInScene("FireBaseABTest"); });
  }
  std::vector<Json> Scheduled() const { return game.Journal("notifications", "schedule"); }
};

TEST_F(DailyReminders, LosingTheFocusSchedulesAWeekAtTheRemoteHours) {
  game.prepare = [] { DeBug_My::ForceShow(); };
  StartWithHours("10|20");
  EXPECT_THAT(game.Journal("notifications", "channel", "devava_game"), SizeIs(1));
  EXPECT_THAT(Scheduled(), IsEmpty()) << "nothing before the game first goes to the background";
  EXPECT_THAT(game.logLines, testing::Not(testing::Contains(testing::HasSubstr("RescheduleOneWeek Over"))));

  game.SetFocus(false);
  EXPECT_THAT(game.logLines, testing::Contains(testing::HasSubstr("RescheduleOneWeek Over  2022-06-15 10:00:")));
  const std::vector<Json> week = Scheduled();
  // Two hours a day for seven days make 14.
  ASSERT_THAT(week, SizeIs(14));
  const std::set<std::string> dailyIds{"3", "4", "10", "13"};
  std::vector<int64_t> delays;
  for (int i = 0; i < 14; ++i) {
    const Json& reminder = week[i]["params"];
    EXPECT_EQ(reminder["request_code"], i);
    // Even positions are the 10 o'clock reminders and odd ones those at 20, so the daily texts
    // belong to the first reminder of a day.
    EXPECT_EQ(dailyIds.contains(reminder["extra"]), i % 2 == 0) << i;
    delays.push_back(reminder["delay_seconds"]);
  }
  // The current hour's reminder comes an hour from now; the others at their hours.
  EXPECT_NEAR(delays[0], 3600, 1);
  // The clock stands just after 10:00, so 20:00 is a little under ten hours away. The wider
  // tolerance takes in the seconds the boot used up.
  EXPECT_NEAR(delays[1], 10 * 3600, 60);
  // From 20:00 today to 10:00 tomorrow.
  EXPECT_NEAR(delays[2] - delays[1], 14 * 3600, 1);
  // The last reminder is at 20:00 six days on, 154 hours from 10:00 today, and the third is 24
  // hours away: 154 - 24 = 130 = 6 * 24 - 14.
  EXPECT_NEAR(delays[13] - delays[2], 6 * 24 * 3600 - 14 * 3600, 1);

  // Coming back schedules nothing; the next focus loss replaces the week.
  game.SetFocus(true);
  EXPECT_THAT(Scheduled(), SizeIs(14));
  game.SetFocus(false);
  EXPECT_THAT(Scheduled(), SizeIs(28));
  // Codes start at 0 again with the second batch, so its reminders take the codes of the first
  // rather than new ones.
  EXPECT_EQ(Scheduled()[14]["params"]["request_code"], 0);
}

// Closing the game is leaving it. Left just before, it has its week already, and closing adds none.
TEST_F(DailyReminders, ClosingTheGameSchedulesTheWeekOnce) {
  StartWithHours("10|20");
  game.Quit();
  ASSERT_THAT(Scheduled(), SizeIs(14));
  EXPECT_EQ(Scheduled()[13]["params"]["request_code"], 13);

  StartWithHours("10|20");
  game.SetFocus(false);
  game.Quit();
  // 14 from the first run and 14 from this focus loss; a quit that scheduled again would make it
  // 42.
  EXPECT_THAT(Scheduled(), SizeIs(28));
}

TEST_F(DailyReminders, RemoteValueMinusOneStopsThemButShownOnesAreStillCleared) {
  StartWithHours("-1");
  const size_t clearedBefore = game.Journal("notifications", "clear").size();
  game.SetFocus(false);
  EXPECT_THAT(Scheduled(), IsEmpty());
  // Exactly one more clear: the focus loss still takes down shown reminders although it schedules
  // none.
  EXPECT_EQ(game.Journal("notifications", "clear").size(), clearedBefore + 1);

  // A later start that brings the hours back schedules at them.
  game.SetFocus(true);
  StartWithHours("");
  game.SetFocus(false);
  EXPECT_THAT(Scheduled(), SizeIs(testing::AllOf(testing::Ge(18u), testing::Le(21u))));
}

TEST_F(DailyReminders, TextsAreThoseOfTheDeviceLanguage) {
  game.options.locale = "de_DE";
  StartWithHours("9");
  game.SetFocus(false);
  const std::set<std::string> dailyTitles{"📆 Neuer Tag, neues Puzzle!", "Spannende neue Puzzles gratis!",
                                          "📆 Gratis-Tagespuzzle", "🧩 Juhu! Neue Puzzles sind da!"};
  // One hour a day gives seven, less today's 9:00, which has passed.
  ASSERT_THAT(Scheduled(), SizeIs(6)) << "none today, at 10:00";
  for (const Json& reminder : Scheduled()) EXPECT_TRUE(dailyTitles.contains(reminder["name"])) << reminder;
}

TEST_F(DailyReminders, AFocusLossWhileTheGameStartsLeavesLaterTextsInTheDeviceLanguage) {
  game.options.locale = "de_DE";
  game.platform["remote_config"]["values"]["dailypush_v1"] = "9";
  for (const char* shown : {"confirm_privacy", "KEY_ShowNewPlayer", "KEY_ShowFirstRoutation"}) {
    game.preferences[shown] = 1;
  }
  // Started by hand, since StartWithHours returns only after loading, and the focus has to change
  // during it.
  game.Start();
  // The player leaves and comes back again and again while the game loads its languages.
  for (int frame = 0; frame < 120; ++frame) {
    game.SetFocus(false);
    game.SetFocus(true);
    game.Step();
  }
  WaitForHome(game);
  // Reminders scheduled during the loading are left out of the check; just the batch after it must
  // be in German.
  const size_t before = Scheduled().size();
  game.SetFocus(false);
  const std::vector<Json> week = Scheduled();
  const std::set<std::string> dailyTitles{"📆 Neuer Tag, neues Puzzle!", "Spannende neue Puzzles gratis!",
                                          "📆 Gratis-Tagespuzzle", "🧩 Juhu! Neue Puzzles sind da!"};
  ASSERT_GT(week.size(), before);
  for (size_t i = before; i < week.size(); ++i) EXPECT_TRUE(dailyTitles.contains(week[i]["name"])) << week[i];
}

TEST_F(DailyReminders, AGameClosedWithinItsFirstSecondWordsThemInTheDeviceLanguage) {
  game.options.locale = "de_DE";
  for (const char* shown : {"confirm_privacy", "KEY_ShowNewPlayer", "KEY_ShowFirstRoutation"}) {
    game.preferences[shown] = 1;
  }
  // The preference that holds the applied hours is filled in advance, as three frames may end
  // before a fetch is applied.
  game.preferences["KEY_GameNotification"] = "9";
  game.platform["remote_config"]["values"]["dailypush_v1"] = "9";
  const std::set<std::string> germanTitles{"📆 Neuer Tag, neues Puzzle!", "Spannende neue Puzzles gratis!",
                                           "📆 Gratis-Tagespuzzle", "🧩 Juhu! Neue Puzzles sind da!"};
  // On the first start and on a later one, when the data folder holds last run's tables.
  for (int start = 0; start < 2; ++start) {
    game.Start();
    game.Step(3);
    ASSERT_FALSE(MulitLanguageManagerText::Instance().FinishInit) << "the start has not loaded its tables yet";
    // Counted anew on each pass, because the full run between the two passes adds reminders of its
    // own.
    const size_t before = Scheduled().size();
    game.Quit();
    const std::vector<Json> week = Scheduled();
    ASSERT_THAT(week, SizeIs(before + 6)) << start;
    for (size_t i = before; i < week.size(); ++i) EXPECT_TRUE(germanTitles.contains(week[i]["name"])) << week[i];
    if (start == 0) {
      // A full run up to the home screen, so that the second pass starts from a data folder that a
      // finished start has left.
      game.Start();
      WaitForHome(game);
      game.Quit();
    }
  }
}

}  // namespace
}  // namespace devava
