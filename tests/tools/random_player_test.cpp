#include "tools/abuse/random_player.h"

#include <gmock/gmock.h>

#include "engine/scene/layout.h"
#include "store/devava_database.h"
#include "tests/support/scenario.h"

namespace devava::abuse {
namespace {

using testing::HasSubstr;

class RandomPlayerChecks : public testing::Test {
 protected:
  DriverOptions Options() {
    DriverOptions options;
    options.dataFolder = data.Path();
    options.now = DateTime(2026, 1, 20, 9, 30, 0);
    options.seed = 5;
    return options;
  }

  TempFolder data;
  const logging::Redirect quiet{[](logging::Level, std::string_view) {}};
};

struct Trap {
  const char* name;
  const char* sheet;
  const char* failure;
};

void PrintTo(const Trap& trap, std::ostream* out) { *out << trap.name; }

class ShutIn : public RandomPlayerChecks, public testing::WithParamInterface<Trap> {};

TEST_P(ShutIn, APlayerWhoCannotLeaveTheScreenIsReported) {
  // Over everything.
  Driver driver(Options(), [] {
    InstantiateXml(fmt::format(R"(<Object name="Trap"><Canvas sortOrder="1000000"/>{}</Object>)", GetParam().sheet))
        ->KeepAcrossScenes();
  });
  RandomPlayer player({.seed = 3, .stuckFrames = 1500, .untouchableFrames = 3000, .quitting = 0});
  const auto failure = player.Play(driver, 30'000);
  ASSERT_TRUE(failure.has_value());
  EXPECT_THAT(*failure, HasSubstr(GetParam().failure));
  EXPECT_LT(player.Frames(), 30'000);
  EXPECT_FALSE(player.LastActions().empty());
  driver.Close();
}

constexpr char kCloseThatDoesNothing[] = R"(
  <Object name="Sheet" stretch="0">
    <Image color="#202020"/>
    <Object name="CloseButton" anchor="top-right" at="-100 -100" size="120"><Image/><Button/></Object>
  </Object>)";
constexpr char kNothingToTouch[] = R"(<Object name="Sheet" stretch="0"><Image color="#202020"/></Object>)";

INSTANTIATE_TEST_SUITE_P(RandomPlayer, ShutIn,
                         testing::Values(Trap{"ACloseButtonThatDoesNothing", kCloseThatDoesNothing, "stuck: "},
                                         Trap{"NothingToTouch", kNothingToTouch, "no tap has reached"}),
                         [](const testing::TestParamInfo<Trap>& trap) { return std::string(trap.param.name); });

TEST_F(RandomPlayerChecks, ACoinBalanceBelowZeroIsCaught) {
  Driver driver(Options());
  RandomPlayer player({.seed = 4, .quitting = 0});
  ASSERT_EQ(player.Play(driver, 300), std::nullopt);
  ASSERT_TRUE(DevavaDatabase::Instance().CostCoin(-100'000, "Test", ""));
  const auto failure = player.Play(driver, player.Frames() + 300);
  ASSERT_TRUE(failure.has_value());
  EXPECT_THAT(*failure, HasSubstr("coin balance is -"));
  driver.Close();
}

}  // namespace
}  // namespace devava::abuse
