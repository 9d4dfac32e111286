/*
 * Reports how players earn and spend coins, unlock puzzles and use the spin wheel. Each method
 * turns its arguments into fields and hands them to Send under a fixed event name; nothing is kept
 * between calls. Paying with coins and watching an ad are separate events with the same result
 * field, so the event name tells the two apart.
 */
#include <fmt/format.h>

#include "analytics/fields.h"

namespace devava {

using namespace analytic;

namespace {

// Matching is exact. Any other origin, say "Shop", is still reported, as "error Shop", so a new
// way into the wheel needs its name added here.
std::string SpinOrigin(std::string_view from) {
  if (from == "EveryDay_Auto" || from == "Newplayer_Auto") return "auto";
  if (from == "GalleryPanel_Btn" || from == "CateoriesPanel_Btn") return "click";
  return fmt::format("error {}", from);
}

}  // namespace

// Earning

void Analytic::NewPlayerGetCoin_SkipOrOld_Claim(int willChange) { Send("first_coin_claim", {{"amount", willChange}}); }
void Analytic::GameWinGetCoin_Claim(int coin) { Send("game_win_coin_claim", {{"coin", coin}}); }
void Analytic::GameWinGetReward_Bonus(int process) { Send("game_win_bonus", {{"process", process}}); }
void Analytic::EveryDayGetCoin_PV(Text from) { Send("daily_coin_pv", {{"from", from}}); }
void Analytic::EveryDayGetCoin_Click(int count) { Send("daily_coin_click", {{"dailytime", Integer{count}}}); }

// Spending

void Analytic::GameWinrGetCoin_Hint_NoAD(bool isSuccess) { Send("game_hint_coin", {Result(isSuccess)}); }
void Analytic::GameWinrGetCoin_Hint_AD(bool isSuccess) { Send("game_hint_ad", {Result(isSuccess)}); }
void Analytic::GameWinrGetCoin_Preview_NoAD(bool isSuccess) { Send("game_preview_coin", {Result(isSuccess)}); }
void Analytic::GameWinrGetCoin_Preview_AD(bool isSuccess) { Send("game_preview_ad", {Result(isSuccess)}); }
// The sid goes out as given, without the GetSidString step that ShortSid applies.
void Analytic::UnLockPuzzle_Coin(bool isSuccess, Text sid) {
  Send("paid_item_coin", {Result(isSuccess), {"sid", sid}});
}
void Analytic::UnLockPuzzle_AD(bool isSuccess, Text sid) { Send("paid_item_ad", {Result(isSuccess), {"sid", sid}}); }
void Analytic::UnLockPuzzle_Success(Text sid) { Send("paid_item_success", {{"sid", sid}}); }

// Spin wheel

void Analytic::Spin_Pv(Text from) { Send("daily_spin_pv", {{"from", SpinOrigin(from)}}); }
void Analytic::Spin_Spin(int isenougth) { Send("daily_spin_spin", {{"puzzle", isenougth}}); }
void Analytic::Spin_SpinClaim(int boxid) { Send("daily_spin_claim", {{"boxid", boxid}}); }
void Analytic::Spin_SpinClaimDouble(int boxid) { Send("daily_spin_double", {{"boxid", boxid}}); }
// A missing type goes out empty; without TextOrEmpty, Field would write "null".
void Analytic::Spin_Success(bool isAd, Text type) {
  Send("daily_spin_success", {{"result", isAd ? "double" : "claim"}, {"type", TextOrEmpty(type)}});
}
// Boxes 1, 4 and 7 become the one text "1,4,7". An empty list still sends the event, with an empty
// boxid.
void Analytic::Spin_BonusClaim(const std::vector<int>& boxids) {
  Send("spin_bonus_claim", {{"boxid", fmt::to_string(fmt::join(boxids, ","))}});
}

}  // namespace devava
