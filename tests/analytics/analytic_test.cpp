/*
 * Checks the analytics calls by the events they leave in the services' journal, comparing names
 * and parameters as exact text. Most tests start the services, run calls through Sent and match
 * the list it returns, so a changed key, order or number format fails them. The rounding and
 * text-cleaning helpers are tested directly, without the journal.
 */
#include "catalogue/client/attempt.h"
#include "engine/core/clock.h"
#include "tests/services/services_test.h"

namespace devava {
namespace {

class AnalyticEvents : public ServicesTest {
 protected:
  /// What the call sends, each event as its name and parameters.
  std::vector<std::string> Sent(const std::function<void()>& call) {
    // The journal keeps earlier events too, so only the entries past this count belong to the
    // call.
    const size_t before = JournalEntries("firebase", "event").size();
    call();
    const auto entries = JournalEntries("firebase", "event");
    std::vector<std::string> sent;
    for (size_t i = before; i < entries.size(); ++i) {
      sent.push_back(json::Get<std::string>(entries[i], "name") + json::Write(entries[i]["params"]));
    }
    return sent;
  }
};

// 0.25 is an exact tie, which rounding to even would turn into 0.2. 1.005 is stored slightly below
// its decimal value, so rounding the stored number would give 1.00 where 1.01 is wanted. A
// negative number that rounds to zero loses its sign.
TEST_F(AnalyticEvents, DecimalsRoundHalvesAwayFromZero) {
  const std::tuple<double, int, std::string> cases[] = {{1.5, 2, "1.50"},   {12.34, 1, "12.3"}, {0.25, 1, "0.3"},
                                                        {-0.25, 1, "-0.3"}, {1.005, 2, "1.01"}, {-0.01, 1, "0.0"},
                                                        {9.96, 1, "10.0"}};
  for (const auto& [number, decimals, text] : cases) EXPECT_EQ(Analytic::GetSureNumber_String(number, decimals), text);
}

// The forms differ from event to event, so they can't be unified without changing what is sent:
// the same "1043_2_b" is cut to "1043" in one click and stays whole in the next, the category 3 is
// padded to "03", and `dailytime` is a bare number while the other values are strings. An unknown
// source is sent with "error " before it, and a day that can't be read becomes "00000".
TEST_F(AnalyticEvents, ValuesKeepTheirWireForms) {
  StartServices();
  EXPECT_THAT(Sent([] {
                Analytic::HomeItem_Click(4, "1043_2_b", "free");
                Analytic::UnLockPuzzle_HomeClick("1043_2_b", 4);
                Analytic::ListItem_Click(3, 17);
                Analytic::EveryDayGetCoin_Click(3);
                Analytic::Spin_Pv("Newplayer_Auto");
                Analytic::Spin_Pv("Other");
                Analytic::Spin_BonusClaim({2, 5, 7});
                Analytic::GamePlay_Pv("7_1", 36, 0, "new", GameMode::OVERALL);
                Analytic::Daily_Item_Click("not-daily");
              }),
              ElementsAre(R"(home_item_click{"rank":"4","sid":"1043","type":"free"})",
                          R"(paid_home_item_click{"sid":"1043_2_b","rank":"4"})",
                          R"(list_item_click{"category":"03","tagid":"17"})", R"(daily_coin_click{"dailytime":3})",
                          R"(daily_spin_pv{"from":"auto"})", R"(daily_spin_pv{"from":"error Other"})",
                          R"(spin_bonus_claim{"boxid":"2,5,7"})",
                          R"(game_play_pv{"sid":"7","number":"36","rotate":"0","type":"new","mode":"none"})",
                          R"(daily_item_click{"day":"00000"})"));
}

// A default string_view has a null data pointer. Some keys send the word "null" for it and others
// an empty string, while the spin's source keeps its "error " prefix with nothing after it. The
// pattern for the push time leaves the seconds open, as they depend on when the call runs.
TEST_F(AnalyticEvents, MissingTextsReadNullOrEmptyAsEachKeyWants) {
  StartServices();
  const std::string_view missing;
  EXPECT_THAT(Sent([&] {
                Analytic::GameSelect_Pv(missing);
                Analytic::ReportSafely("pair", false, "key", missing);
                Analytic::Banner_Click(missing);
                Analytic::NetError(missing);
                Analytic::Spin_Pv(missing);
                Analytic::Spin_Success(true, missing);
                Analytic::Notification_Push_Click(7);
              }),
              ElementsAre(R"(game_select_pv{"from":"null"})", R"(pair{"key":"null"})",
                          R"(home_banner_click{"name":""})", R"(net_error{"value":""})",
                          R"(daily_spin_pv{"from":"error "})", R"(daily_spin_success{"result":"double","type":""})",
                          testing::MatchesRegex(R"(push_click\{"time":"2022 06 15 10 00 [0-9]{2}","textid":"7"\})")));
}

// Follows one failed request through its three effects: the event, the caller's answer and the
// closed gate. In the event each punctuation mark becomes one space, so "://" leaves three between
// "https" and "host".
TEST_F(AnalyticEvents, AFailedRequestReportsItsTextCleanedAndClosesItsGate) {
  StartServices();
  CoolDownTable gate("refused {0} {1}", "failed {0} {1}");
  std::vector<GetNetDateType> answers;
  const Attempt attempt{
      gate, "tag 7", "GetTag", "Test", {Owner::Forever(), [&](GetNetDateType answer) { answers.push_back(answer); }}};
  ASSERT_TRUE(attempt.Admit());
  EXPECT_THAT(Sent([&] { attempt.Fail(2, "code:404 https://host/get_tag.php?id=7", "GetTag {}"); }),
              ElementsAre(R"(net_error{"value":"code 404 https   host get tag php id 7"})"));
  EXPECT_THAT(answers, ElementsAre(GetNetDateType::Error));
  EXPECT_FALSE(attempt.Admit()) << "a failed key waits for its cool-down";
}

// The fifth start sends a numbered copy with the same parameters, and the sixth only the plain
// event. The numbered win also carries `wintime`, and its 61.25 s of play is sent as "61.3".
TEST_F(AnalyticEvents, OnlyTheFirstGamesHaveNumberedEvents) {
  StartServices();
  // The inner lambda copies `count`, since it runs after `start` has returned.
  const auto start = [](int count) {
    return [=] { Analytic::GameStart(1, 2, "7_1", 100, 1, "home", count, GameMode::BLOKE); };
  };
  const std::string started =
      R"({"imagetime":"1.0","loadtime":"2.0","sid":"7","number":"100","rotate":"1","from":"home","mode":"segment"})";
  EXPECT_THAT(Sent(start(5)), ElementsAre("game_start" + started, "game_start5" + started));
  EXPECT_THAT(Sent(start(6)), SizeIs(1));

  EXPECT_THAT(
      Sent([] { Analytic::GameWin_Pv("7_1", 3, 61.25, 9, 0, 2, 70, GameMode::OVERALL); }),
      ElementsAre(
          R"(game_win_pv{"sid":"7","playcount":"3","playtime":"61.3","number":"9","rotate":"0","mode":"scale"})",
          R"(game_win2{"sid":"7","playcount":"3","playtime":"61.3","number":"9","rotate":"0","wintime":"70.0","mode":"scale"})"));

  // 90 seconds since the install read as 1.5 minutes. With one decimal, a second or two passing
  // before the call doesn't change the text.
  Player().InstallDay.Set(Clock::Now().AddSeconds(-90));
  EXPECT_THAT(Sent([] { Analytic::Game_Progress(2, "7_1", 8, true); }),
              ElementsAre(R"(game_progress25{"sid":"7","playtime":"8.0"})",
                          R"(game1_progress25{"sid":"7","time":"1.5","playtime":"8.0"})"));
  // Not every progress value has an event: 2 gives the names ending in 25, while 5 sends nothing.
  EXPECT_THAT(Sent([] { Analytic::Game_Progress(5, "7_1", 8, true); }), IsEmpty());
}

// A report made before the services start is dropped, not queued, so it is still absent once they
// run. The first open is remembered across Restart, which is why the second run sends `app_open`
// alone.
TEST_F(AnalyticEvents, EarlyReportsAreLostAndTheFirstOpenIsSentOnce) {
  Analytic::SettingsPv();
  StartServices();
  EXPECT_THAT(JournalEvents("settings_pv"), IsEmpty());
  EXPECT_THAT(Sent(Analytic::Open_APP), ElementsAre("app_first_open{}", "app_open{}"));
  Restart();
  StartServices();
  EXPECT_THAT(Sent(Analytic::Open_APP), ElementsAre("app_open{}"));
}

}  // namespace
// Each listed mark is replaced by a space, not removed, so neighbouring marks leave a run of
// spaces and the words stay apart. The apostrophe, the backslash and letters such as ü are kept.
TEST(AnalyticsText, LosesItsPunctuation) {
  const std::pair<const char*, const char*> cases[] = {
      {"a:/b`'\\ü_", "a  b '\\ü "},
      {"Cats & Dogs", "Cats   Dogs"},
      {"Black/White-Art", "Black White Art"},
      {"~!@#$%^&*()`{}[]|:;<>?/,.-_=+", "                             "},
      {"Tiere", "Tiere"},
      {"", ""},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ReplaceSpicaleString(text), value) << text;
}

}  // namespace devava
