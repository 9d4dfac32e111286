/*
 * Hands a week of local reminders to the phone's message server when the game loses the focus.
 * OnFocusChanged words the two message lists, clears the notifications on show and calls
 * SendOneWeakMessage. That turns the stored hours into times through ReminderHours and
 * WeekOfReminders, and picks a random text for each reminder. FireBaseABTest calls
 * SendOneWeakMessage as well when the remote hours change, and OnQuit takes the focus-loss path if
 * the focus was still held.
 */
#include "services/notification_control.h"

#include <span>

#include "app/debug_my.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "i18n/mulit_language_manager_text.h"
#include "platform/app_settings.h"
#include "platform/message_server.h"
#include "services/reminder_schedule.h"

namespace devava {
namespace {

using platform::MessageServer;
using Message = NotificationControl::NotificationMessage;

constexpr std::string_view kNoReminders = "-1";

// A reminder's text before translation. The id selects the language keys and travels with the
// notification as its extra, so it must stay unique across both tables: 3 is in kDaily, 1 in
// kNormal.
struct Wording {
  int id;
  std::string_view title;
  std::string_view content;
};

constexpr Wording kDaily[] = {
    {3, "📆 New day - new puzzle! ", "A daily puzzle is already available!"},
    {4, "New exciting puzzles for Free!", "Today only! New exciting puzzles for Free! check'em now! 💥"},
    {10, "📆 Free Daily Puzzle", "New Free Daily Puzzle is available! Play now!"},
    {13, "🧩 Yay! New puzzles are available! ", "Start to solve now! "},
};

constexpr Wording kNormal[] = {
    {1, "☕ It's time for a Puzzle break! 🍰", "Come and play!"},
    {2, "🧩 It's time to play a Puzzle!", "Don't miss new wonderful content for Free! 🖼️"},
    {5, "🎁 Tap here to get a new puzzle!", "Start to solve now! "},
    {6, "Don't miss new wonderful content for Free! ", "Play now! Put puzzle pieces together!💖"},
    {7, "🧩 It's time to play a Puzzle!", "Don't forget to complete your unfinished Puzzle! 🥺"},
    {8, "How's everything going?", "Don't miss out this amazing pic 🥰"},
    {9, "How are you feeling today?", "Come and complete some puzzles to relax. ⛱️  "},
    {11, "It's time to Sharpen your Mind! 🥰", "Put puzzle pieces together!"},
    {12, "☕ Don't Miss! ", "😌 Calm yourself with a new puzzle!"},
};

// Id 3 asks for the keys Notification_ID_Title_3 and Notification_ID_Content_3, with the English
// text passed along beside each key.
std::vector<Message> Localise(std::string_view category, std::span<const Wording> wordings) {
  std::vector<Message> messages;
  for (const auto& [id, title, content] : wordings) {
    messages.push_back({id, std::string(category), Localised(fmt::format("Notification_ID_Title_{}", id), title),
                        Localised(fmt::format("Notification_ID_Content_{}", id), content)});
  }
  return messages;
}

}  // namespace

void NotificationControl::OnWake() {
  object->KeepAcrossScenes();
  SetUp();
  Device::Instance().onFocusChanged.Add(this, [this](bool focused) { OnFocusChanged(focused); });
  Device::Instance().onQuit.Add(this, [this] { OnQuit(); });
}

// Closing is leaving, unless the game has left already: a focus loss since the last gain set the week up then.
void NotificationControl::OnQuit() {
  if (Device::Instance().HasFocus()) OnFocusChanged(false);
}

// Called on waking and again at each focus change; the flag lets only the first call through.
void NotificationControl::SetUp() {
  if (serverReady) return;
  serverReady = true;
  appname = platform::AppSettings::Get("app_id");
  MessageServer::Instance().InitMessageServer("devava_game", "DevavaGame Notification", "Generic notifications");
  MessageServer::Instance().ClearShowingNotifications();
}

void NotificationControl::OnFocusChanged(bool focused) {
  SetUp();
  if (focused) return;
  // Worded afresh each time: the languages may not have been loaded at an earlier loss, while the game started. One
  // that closes before then words them in the player's language all the same.
  MulitLanguageManagerText::Instance().ReadTableBeforeTheStart();
  DailMessage = Localise("daily", kDaily);
  NormalMessage = Localise("normal", kNormal);
  MessageServer::Instance().ClearShowingNotifications();
  SendOneWeakMessage();
}

void NotificationControl::SendOneWeakMessage() {
  // Read afresh at each call, so hours stored since the last week take effect without a restart.
  WillSendTime = PlayerConfiguration::Instance().GameNotification.Get();
  // Must come before ReminderHours, which would find -1 outside 0 to 23 and answer with the
  // default hours, so that reminders would be scheduled after all.
  if (WillSendTime == kNoReminders) return;
  // One reading of the clock serves both the times and the delays, so they agree: at 10:15:00 a
  // reminder for 11 gets a delay of 2700 seconds.
  const DateTime now = Clock::Now();
  mRequestCode = 0;
  for (const Reminder& reminder : WeekOfReminders(now, ReminderHours(WillSendTime))) {
    const std::vector<Message>& messages = reminder.daily ? DailMessage : NormalMessage;
    // Before the first focus loss there are no texts yet, and that ends the week.
    if (messages.empty()) return;
    const Message& message = messages[Random::Int(0, std::ssize(messages))];
    MessageServer::Instance().ShowNotification(
        {.appId = appname,
         .title = message.Title,
         .content = message.Content,
         .delaySeconds = static_cast<int64_t>((reminder.time - now).TotalSeconds()),
         .requestCode = mRequestCode++,
         .extra = std::to_string(message.Id)});
  }
  DeBug_My::Log("RescheduleOneWeek Over  {} ", now.Format("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace devava
