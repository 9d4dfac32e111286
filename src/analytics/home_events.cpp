/*
 * Reports clicks and loading in the home feed, the categories, the player's own puzzles, the daily
 * list and the festivals, as well as network errors and push messages. Methods format their
 * arguments and pass them to Send; the two chest events have no fields and go to ReportSafely by
 * name alone. Loads and failed loads are separate events, the first with a time and the second
 * with a type. No state is shared, so the calls can come in any order.
 */
#include <fmt/format.h>

#include "analytics/fields.h"
#include "app/game_times.h"
#include "engine/core/clock.h"

namespace devava {

using namespace analytic;

namespace {

// Pads to two digits: rank 7 gives "07" and rank 12 gives "12".
Field Category(int rank) { return {"category", fmt::format("{}{}", rank < 10 ? "0" : "", rank)}; }
// Reads the clock when the event is built, so the time is that of the report, not one carried by
// the message.
Field PushTime() { return {"time", GameTimes::GetTime_NoSgin(Clock::Now())}; }

}  // namespace

// Home feed

void Analytic::HomeItem_Click(int rank, Text sid, Text type) {
  Send("home_item_click", {{"rank", rank}, ShortSid(sid), {"type", type}});
}
// Sends the sid as given, while HomeItem_Click sends it through ShortSid.
void Analytic::UnLockPuzzle_HomeClick(Text sid, int rank) {
  Send("paid_home_item_click", {{"sid", sid}, {"rank", rank}});
}
void Analytic::Banner_Click(Text name) { Send("home_banner_click", {{"name", TextOrEmpty(name)}}); }
void Analytic::Banner_LoadFinish(Text id) { Send("main_banner_load", {{"id", TextOrEmpty(id)}}); }
void Analytic::HomeRefreshStop(int day) { Send("home_refresh_stop", {{"day", day}}); }
void Analytic::HomeRefreshLoopStop(int day) { Send("home_loop_stop", {{"day", day}}); }
void Analytic::MainHomeLoad(double time) { Send("main_home_load", {{"loadtime", Dec2(time)}}); }
void Analytic::MainHomeLoadFail(Text type) { Send("main_home_load_fail", {{"type", type}}); }

// Categories and my puzzles

void Analytic::ListItem_Click(int categoryRank, int tagid) {
  Send("list_item_click", {Category(categoryRank), {"tagid", tagid}});
}
// Only the category is padded: category 3 and rank 5 go out as "03" and "5".
void Analytic::ListSubItem_Click(int categoryRank, int rank, Text sid) {
  Send("list_subitem_click", {Category(categoryRank), {"rank", rank}, ShortSid(sid)});
}
void Analytic::UnLockPuzzle_SublistClick(Text sid, int rank) {
  Send("paid_sublist_item_click", {{"sid", sid}, {"rank", rank}});
}
void Analytic::MainListLoad(double time) { Send("main_list_load", {{"loadtime", Dec2(time)}}); }
void Analytic::MainListLoadFail(Text type) { Send("main_list_load_fail", {{"type", type}}); }
// The category travels under the key "type" here. In SubListLoadFail it has the key "category",
// and "type" holds that method's own type argument.
void Analytic::SubListLoad(Text category, double time) {
  Send("sublist_load", {{"type", category}, {"loadtime", Dec2(time)}});
}
void Analytic::SubListLoadFail(Text category, Text type) {
  Send("sublist_load_fail", {{"category", category}, {"type", type}});
}
void Analytic::MyItem_Click(Text sid, Text type) { Send("my_item_click", {ShortSid(sid), {"type", type}}); }

// The daily tab's list

void Analytic::DailyListLoad(double time) { Send("main_daily_load", {{"loadtime", Dec2(time)}}); }
void Analytic::DailyLoadFail(Text type) { Send("main_daily_load_fail", {{"type", type}}); }

// Festivals

void Analytic::Activity_Item_Click(Text sid) { Send("event_item_click", {{"sid", TextOrEmpty(sid)}}); }
void Analytic::Activity_Game_Win(int finishGroups, int finishPieces) {
  Send("event_game_win", {{"group", finishGroups}, {"progress", finishPieces}});
}
void Analytic::EventList_pv(int groupIndex) { Send("event_list_pv", {{"group", groupIndex}}); }
// The box number is part of the event name, so box 2 reports "event_chest2_open" and each box
// counts as a separate event.
void Analytic::BoxRewardUnLock(int boxIndex) { ReportSafely(fmt::format("event_chest{}_open", boxIndex)); }
void Analytic::BoxReward(int boxIndex) { ReportSafely(fmt::format("event_chest{}_active", boxIndex)); }
// Integer keeps the amount a number, while the total, a plain int, goes out as text.
void Analytic::Get_ChunJiHuoDong_Chip(int nowChange, int afterChange) {
  Send("event_collectable_get", {{"amount", Integer{nowChange}}, {"total", afterChange}});
}

// Network and push messages

void Analytic::NetError(Text value) { Send("net_error", {{"value", TextOrEmpty(value)}}); }
void Analytic::Notification_Push_Deliver(Text id) { Send("push_deliver", {PushTime(), {"textid", TextOrEmpty(id)}}); }
// The int id becomes text, so textid has the same form as in push_deliver.
void Analytic::Notification_Push_Click(int id) { Send("push_click", {PushTime(), {"textid", id}}); }

}  // namespace devava
