/*
 * Reports what players do with daily pictures, from the click to the win. Events about a given
 * picture name it by its date instead of its sid: Day passes the sid to GetSendDate, which asks
 * the installed AnalyticSources on each call.
 */
#include "analytics/analytic_sources.h"
#include "analytics/fields.h"
#include "app/game_times.h"

namespace devava {

using namespace analytic;

namespace {

Field Day(std::string_view sid) { return {"day", Analytic::GetSendDate(sid)}; }

}  // namespace

std::string Analytic::GetSendDate(Text sid) {
  const AnalyticSources* sources = analytic::Sources();
  // With nothing installed, the empty array gives three zeros, the same answer as for a picture
  // that is no daily one, so the event still goes out. An installed dailyDate must hold a
  // function, because calling an empty std::function throws.
  const auto [year, month, day] = sources ? sources->dailyDate(sid) : std::array<int, 3>{};
  // The year is written without padding; month and day go through FillDate with width 2.
  return std::to_string(year) + GameTimes::FillDate(month, 2) + GameTimes::FillDate(day, 2);
}

void Analytic::Daily_Item_Click(Text sid) { Send("daily_item_click", {Day(sid)}); }
void Analytic::Daily_HomeBanner(Text sid) { Send("home_banner_daily_click", {Day(sid)}); }
void Analytic::Daily_GameSelect_Pv(Text from) { Send("game_select_daily_pv", {{"from", from}}); }
void Analytic::Daily_GamePlay_Pv(Text sid, int number, int rotate, Text type) {
  Send("game_play_daily_pv", {Day(sid), {"number", number}, {"rotate", rotate}, {"type", type}});
}
void Analytic::Daily_GameStart(double imagetime, double loadtime, Text sid, int number, int rotate, Text from) {
  Send("game_start_daily", {{"imagetime", Dec1(imagetime)},
                            {"loadtime", Dec1(loadtime)},
                            Day(sid),
                            {"number", number},
                            {"rotate", rotate},
                            {"from", from}});
}
void Analytic::Daily_GameWin_Pv(Text sid, int playcount, double inGameTime, int number, int rotate) {
  Send("game_win_daily_pv",
       {Day(sid), {"playcount", playcount}, {"playtime", Dec1(inGameTime)}, {"number", number}, {"rotate", rotate}});
}

}  // namespace devava
