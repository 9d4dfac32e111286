/*
 * Reports a game from the tutorial and the start dialogs through play to the win screen. The
 * methods format their arguments as fields and pass them to Send, and they keep no state, so
 * counts such as newGameCount and winCount must come from the caller. A player's early starts and
 * wins are sent twice, once under the general name and once under a numbered one. Progress steps
 * take another path: Game_Progress picks one of five sibling methods by index.
 */
#include <array>

#include <fmt/format.h>

#include "analytics/fields.h"

namespace devava {

using namespace analytic;

namespace {

/// A player's first starts and wins also have events of their own, such as "game_start3".
constexpr int kNumberedGames = 5;

}  // namespace

// First start and tutorial

void Analytic::TutorialStartWin(double spendTime) { Send("guide_tutorial_win_pv", {{"playtime", Dec1(spendTime)}}); }
void Analytic::TutorialStartEnd(Text scene, double spendTime) {
  Send("guide_tutorial_end", {{"type", scene}, {"playtime", Dec1(spendTime)}});
}
void Analytic::TutorialStartSkip(double spendTime) { Send("guide_tutorial_skip", {{"playtime", Dec1(spendTime)}}); }

// Start and continue dialogs

void Analytic::GameSelect_Pv(Text from) { Send("game_select_pv", {{"from", from}}); }
void Analytic::GameSelect_Start(double imagetime, Text sid, int number, int rotate, int round, Text from) {
  Send("game_select_start", {{"imagetime", Dec1(imagetime)},
                             ShortSid(sid),
                             {"number", number},
                             {"rotate", rotate},
                             {"round", round},
                             {"from", from}});
}
void Analytic::GameContinue_Pv(Text from) { Send("game_continue_pv", {{"from", from}}); }

// Game screen

void Analytic::GameStart(double imagetime, double loadtime, Text sid, int number, int rotate, Text from,
                         int newGameCount, GameMode gameMode) {
  // Built once so that the general and the numbered event carry the same values. The keys are
  // views of string literals, so the list can safely outlive this statement.
  const Fields fields{{"imagetime", Dec1(imagetime)},
                      {"loadtime", Dec1(loadtime)},
                      ShortSid(sid),
                      {"number", number},
                      {"rotate", rotate},
                      {"from", from},
                      Mode(number, gameMode)};
  Send("game_start", fields);
  // A third game sends "game_start" and "game_start3"; a sixth sends "game_start" alone. Only the
  // upper end is tested, so the suffix is whatever count the caller passes.
  if (newGameCount <= kNumberedGames) Send(fmt::format("game_start{}", newGameCount), fields);
}

void Analytic::GamePlay(double imagetime, double loadtime, Text sid, int number, int rotate, Text type, int round,
                        Text from, GameMode gameMode) {
  Send("game_play", {{"imagetime", Dec1(imagetime)},
                     {"loadtime", Dec1(loadtime)},
                     ShortSid(sid),
                     {"number", number},
                     {"rotate", rotate},
                     {"type", type},
                     {"round", round},
                     {"from", from},
                     Mode(number, gameMode)});
}
void Analytic::GamePlay_Pv(Text sid, int number, int rotate, Text type, GameMode gameMode) {
  Send("game_play_pv", {ShortSid(sid), {"number", number}, {"rotate", rotate}, {"type", type}, Mode(number, gameMode)});
}
// OnOff writes its value under the key "mode", which in game_start and game_play holds the game
// mode instead. What "mode" means therefore depends on the event.
void Analytic::Game_Edge(bool isOpen) { Send("game_edge", {OnOff(isOpen)}); }
void Analytic::Game_Preview(bool isOpen) { Send("game_preview", {OnOff(isOpen)}); }
void Analytic::Game_Preview_Off_ByFrom(Text back) { Send("game_preview_continue", {{"back", back}}); }
void Analytic::Game_Hint(int edge, Text from, Text type) {
  Send("game_hint", {{"edge", edge}, {"from", from}, {"type", type}});
}
void Analytic::Game_Sound(bool isOpen, Text from) { Send("game_sound", {OnOff(isOpen), {"from", from}}); }
void Analytic::Game_Theme(int styleId, Text from) { Send("game_theme", {{"id", styleId}, {"from", from}}); }
void Analytic::Game_Theme_UnLock(int styleId) { Send("theme_unlock", {{"id", styleId}}); }
void Analytic::Game_Group1(Text sid, double time) { Send("game_group1", {ShortSid(sid), {"playtime", Dec1(time)}}); }

// The sid and the time are turned into text here, so the chosen method gets finished values. A
// step outside 0 to 4 reports nothing.
void Analytic::Game_Progress(int step, Text sid, double time, bool isfirst) {
  // The position in this array is the step number: step 0 calls Game_Progress1 and step 2 calls
  // Game_Progress25. Reordering the entries would report progress under the wrong event.
  constexpr std::array kSteps{Game_Progress1, Game_Progress10, Game_Progress25, Game_Progress50, Game_Progress75};
  // std::ssize is signed, so comparing it with step mixes no signed and unsigned values.
  if (step >= 0 && step < std::ssize(kSteps)) kSteps[step](GetSidString(sid), Dec1(time), isfirst);
}

void Analytic::GameLoadLeave(float progress) { Send("game_load_leave", {{"progress", Dec2(progress)}}); }
// Waiting and loading progress carry two decimals, while the play times in this file carry one.
void Analytic::GameLoadClose(double time) { Send("loading_close", {{"waittime", Dec2(time)}}); }
void Analytic::GameSaveFail(Text message) { Send("game_save_fail", {{"message", message}}); }
void Analytic::GameReadFail(Text message) { Send("game_read_fail", {{"message", message}}); }
void Analytic::GamePiecesUnmatch(Text message) { Send("game_pieces_unmatch", {{"message", message}}); }

// Win screen

void Analytic::GameWin_Pv(Text sid, int playcount, double inGameTime, int number, int rotate, int winCount,
                          double winTime, GameMode gameMode) {
  // Mode has to stay the last field, because the win time is later inserted just before the last
  // one.
  Fields fields{ShortSid(sid),      {"playcount", playcount}, {"playtime", Dec1(inGameTime)},
                {"number", number}, {"rotate", rotate},       Mode(number, gameMode)};
  // Sent before the list is extended, so game_win_pv never carries a wintime.
  Send("game_win_pv", fields);
  // The fifth win is the last with an event of its own; from the sixth on, only game_win_pv goes
  // out.
  if (winCount > kNumberedGames) return;
  // The fields then run sid, playcount, playtime, number, rotate, wintime, mode. A second win
  // sends them as "game_win2".
  fields.insert(fields.end() - 1, Field("wintime", Dec1(winTime)));
  Send(fmt::format("game_win{}", winCount), fields);
}

void Analytic::GameWin_Segment(Text sid, int number, int nowSegment, double inGameTime) {
  Send("game_segment_win",
       {ShortSid(sid), {"number", number}, {"segment", nowSegment}, {"playtime", Dec1(inGameTime)}});
}
void Analytic::Recommend_Click(Text type, Text sid, int rank) {
  Send("recommend_click", {{"type", type}, ShortSid(sid), {"rank", rank}});
}
void Analytic::GameWin_Evaluate(int value) { Send("game_win_comment_sub", {{"value", value}}); }
// The photo events send the sid as given, unlike GameWin_Pv, which sends it through ShortSid.
void Analytic::Win_SharePhotoPanel_PV(Text sid) { Send("game_win_save_pv", {{"sid", sid}}); }
void Analytic::Win_SavePhoto(int permission, int pieceCount, Text sid) {
  Send("game_win_save", {{"permission", permission}, {"number", pieceCount}, {"sid", sid}});
}
// A missing sid goes out empty here, but as "null" in Win_SavePhoto.
void Analytic::Win_SharePhoto(int permission, int pieceCount, Text sid) {
  Send("game_win_share", {{"permission", permission}, {"number", pieceCount}, {"sid", TextOrEmpty(sid)}});
}

}  // namespace devava
