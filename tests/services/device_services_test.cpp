/*
 * Sets up the outside world and the clock, calls the reminder, permission and mail services, and
 * compares what reached the device with a journal. The journal grows through a test, so later
 * counts include earlier entries. Permission requests are spread over time, so these tests step
 * the clock forward before reading results.
 */
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/net/http.h"
#include "services/android_permission_mgr.h"
#include "services/e_mail_manger.h"
#include "services/reminder_schedule.h"
#include "tests/services/services_test.h"

namespace devava {
namespace {

using DeviceServices = ServicesTest;

TEST_F(DeviceServices, FaultyReminderHoursFallBack) {
  EXPECT_THAT(ReminderHours("20|8|8"), ElementsAre(20, 8, 8));
  // One bad part rejects the whole text: the 7 of "7|25" is not kept, and the default hours 9, 11
  // and 19 apply.
  for (const char* text : {"", " ", "7|25", "9|x", "9|", "-2"})
    EXPECT_THAT(ReminderHours(text), ElementsAre(9, 11, 19)) << text;
  // Three hours over seven days make 21 reminders; at 23:10 the three of the first day are past,
  // which leaves 18.
  EXPECT_THAT(WeekOfReminders(DateTime(2022, 6, 15, 23, 10), {9, 11, 19}), SizeIs(18));
}

TEST_F(DeviceServices, FocusLossSchedulesAWeekOfReminders) {
  Outside().remoteValues = {{"dailypush_v1", "8|20"}};
  StartServices();
  EXPECT_THAT(JournalEntries("notifications", "schedule"), IsEmpty());
  Clock::Set(DateTime(2022, 6, 16, 8, 30));
  Device::Instance().SetFocus(false);
  Device::Instance().SetFocus(true);

  const auto week = JournalEntries("notifications", "schedule");
  ASSERT_THAT(week, SizeIs(14));
  // At 8:30 the hour 8 has passed, so the first reminder comes one hour later instead. Then follow
  // 20:00 (11.5 hours away), 8:00 the next day (23.5) and 20:00 again (35.5).
  const double firstHours[] = {1, 11.5, 23.5, 35.5};
  const std::set<std::string> dailyIds{"3", "4", "10", "13"};
  for (int i = 0; i < 14; ++i) {
    const Json& reminder = week[i]["params"];
    EXPECT_EQ(reminder["request_code"], i);
    EXPECT_EQ(dailyIds.contains(reminder["extra"]), i % 2 == 0) << i;
    if (i < 4) EXPECT_EQ(reminder["delay_seconds"], firstHours[i] * 3600);
  }

  // A stored "-1" turns reminders off: the next focus loss adds nothing to the 14 already in the
  // journal.
  Player().GameNotification.Set("-1");
  Device::Instance().SetFocus(false);
  EXPECT_THAT(JournalEntries("notifications", "schedule"), SizeIs(14));
  EXPECT_THAT(JournalEntries("notifications", "clear"), SizeIs(3));
}

TEST_F(DeviceServices, NewPermissionRequestStopsTheOneBefore) {
  Outside().permissionsGranted = false;
  AndroidPermissionMgr::Instance().GetAll({"a", "b"});
  StepSeconds(0.1);
  AndroidPermissionMgr::Instance().GetAll({"c", "d"});
  // The second request comes before "b" was asked for, so "b" never appears; "d" follows "c" only
  // after some time.
  EXPECT_THAT(JournalNames("system", "permission"), ElementsAre("a", "c"));
  StepSeconds(1);
  EXPECT_THAT(JournalNames("system", "permission"), ElementsAre("a", "c", "d"));
}

TEST_F(DeviceServices, PermissionCallbacksTellFirstRefusalAndGrant) {
  std::string calls;
  const auto ask = [&] {
    AndroidPermissionMgr::Instance().Get("a", {Owner::Forever(), [&] { calls += "granted "; }},
                                         {Owner::Forever(), [&] { calls += "first "; }});
    // Lets the request end, since a new one would stop it before its callbacks ran.
    StepSeconds(1);
  };
  Outside().permissionsGranted = false;
  ask();
  ask();
  Outside().permissionsGranted = true;
  ask();
  // Of the refusal, the second refusal and the grant, the second refusal calls nothing back.
  EXPECT_EQ(calls, "first granted ");
  EXPECT_THAT(JournalNames("system", "permission"), SizeIs(4));
}

TEST_F(DeviceServices, MailTextCannotAddFields) {
  // Unescaped, the & would start a new mail field and the # would cut off the rest of the link.
  EMailManger::OpenEmail("help@example.invalid", "A&cc=x", "1\n#2");
  Clock::Set(DateTime(2022, 3, 7, 9, 5, 3));
  EMailManger::OpenDefalutEmail();
  const auto mails = JournalNames("system", "open_url");
  ASSERT_THAT(mails, SizeIs(2));
  EXPECT_EQ(mails[0], "mailto:help@example.invalid?subject=A%26cc%3Dx&body=1%0A%232");
  // Date and time parts carry no leading zeros.
  EXPECT_THAT(PercentDecode(mails[1]), testing::EndsWith("\nSystem Time:2022-3-7 9:5:3\n"));
}

}  // namespace
}  // namespace devava
