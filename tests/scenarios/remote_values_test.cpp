#include "engine/scene/object.h"
#include "tests/support/scenario.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TestGroups : public Scenario {
 protected:
  /// Starts again with this fetch, and waits until the values are applied.
  void StartWith(std::string_view fetch, Json values) {
    game.platform["remote_config"] = {{"fetch", fetch}, {"values", std::move(values)}};
    game.Restart();
    game.WaitUntil([] { return !FindInScene("FireBaseABTest"); });
  }

  /// The values that a user property was given, in all runs.
  std::vector<std::string> Reported(std::string_view property) const {
    std::vector<std::string> values;
    for (const Json& entry : game.Journal("firebase", "property", property)) values.push_back(entry["params"]["value"]);
    return values;
  }

  std::map<std::string, Json> Stored(std::initializer_list<const char*> keys) const {
    std::map<std::string, Json> stored;
    for (const char* key : keys) stored[key] = game.Preference(key);
    return stored;
  }
};

TEST_F(TestGroups, EachPreferenceFollowsItsRuleAcrossRuns) {
  const auto keys = {"KEY_Game_BG_Test",     "KEY_Game_Collect_Test",  "KEY_Game_AutoAttach_Test",
                     "KEY_GameNotification", "KEY_GameStartAnimation", "KEY_Game_WinShare_Test"};
  StartWith("success",
            {{"exp_gamebg", "A"}, {"exp_collectable", "A"}, {"exp_alignment", "B"}, {"dailypush_v1", "8|20"}});
  EXPECT_EQ(Stored(keys), (std::map<std::string, Json>{{"KEY_Game_BG_Test", "A"},
                                                       {"KEY_Game_Collect_Test", "A"},
                                                       {"KEY_Game_AutoAttach_Test", "B"},
                                                       {"KEY_GameNotification", "8|20"},
                                                       {"KEY_GameStartAnimation", "B"},
                                                       {"KEY_Game_WinShare_Test", "B"}}));
  EXPECT_THAT(Reported("exp_4"), ElementsAre("A"));
  EXPECT_THAT(Reported("exp_6"), ElementsAre("A"));

  // A failed fetch stores only the held groups, from the values that the first run activated.
  StartWith("failure", {{"exp_gamebg", "C"}, {"exp_collectable", "C"}, {"exp_alignment", "C"}});
  EXPECT_EQ(game.Preference("KEY_Game_BG_Test"), "A");
  EXPECT_THAT(Reported("exp_4"), ElementsAre("A"));
  EXPECT_EQ(game.Preference("KEY_Game_Collect_Test"), "A");
  EXPECT_THAT(Reported("exp_6"), ElementsAre("A", "A"));
  EXPECT_EQ(game.Preference("KEY_Game_AutoAttach_Test"), "B");

  // A successful one moves nobody out of a held group.
  StartWith("success", {{"exp_gamebg", "C"}, {"exp_collectable", "C"}, {"exp_alignment", "C"}});
  EXPECT_EQ(game.Preference("KEY_Game_BG_Test"), "C");
  EXPECT_EQ(game.Preference("KEY_Game_Collect_Test"), "A");
  EXPECT_EQ(game.Preference("KEY_Game_AutoAttach_Test"), "B");
  EXPECT_THAT(Reported("exp_7"), ElementsAre("B", "B"));
  EXPECT_EQ(game.Preference("KEY_GameNotification"), "9|11|19") << "the default, once the remote value is gone";
}

// With the network off the fetch fails as a real one would, so the values of the last good fetch stay.
TEST_F(TestGroups, WithTheNetworkOffTheFetchFails) {
  StartWith("success", {{"dailypush_v1", "8|20"}});
  EXPECT_EQ(game.Preference("KEY_GameNotification"), "8|20");
  game.options.offline = true;
  StartWith("success", Json::object());
  EXPECT_EQ(game.Preference("KEY_GameNotification"), "8|20");
}

TEST_F(TestGroups, AdGroupsChooseTheFirstAdsToLoad) {
  StartWith("success", {{"devava_interstitial_cs_20220304", 1}, {"devava_reward_cs_20220304", 2}});
  game.Wait(2s);
  std::vector<std::string> loads;
  for (const Json& entry : game.Journal("ads", "load")) loads.push_back(entry["name"]);
  EXPECT_THAT(loads, testing::IsSupersetOf({"interstitial-a-unit", "rewarded-df-unit"}));

  // A group that is no whole number stops there, as an error: no ad is asked for but the banner.
  game.allowedErrors = {
      "FireBaseABTest: the remote configuration was not applied: The remote value \"\" is not a whole number"};
  StartWith("success", {{"devava_interstitial_cs_20220304", ""}});
  EXPECT_EQ(game.Journal("ads", "load").size(), loads.size() + 1);
}

}  // namespace
}  // namespace devava
