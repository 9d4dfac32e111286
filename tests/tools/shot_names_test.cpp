/*
 * Checks that a picture name used twice in a run is noted in shot-names.txt beside the pictures,
 * while a name used once is not.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/files.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace devava {
namespace {

using ShotNames = Scenario;

TEST_F(ShotNames, APictureWrittenTwiceInARunIsListedWithTheTestThatWroteIt) {
  const TempFolder shots;
  const char* before = std::getenv("DEVAVA_SHOTS");
  // Copied, since setenv below may invalidate the pointer that getenv gave.
  const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
  setenv("DEVAVA_SHOTS", shots.Path().c_str(), /*replace=*/1);
  game.Start();
  game.Shot("first");
  game.Shot("second");
  game.Shot("first");
  // Put back before the checks, so that later tests in this process write their pictures where
  // they should.
  kept ? setenv("DEVAVA_SHOTS", kept->c_str(), 1) : unsetenv("DEVAVA_SHOTS");

  EXPECT_EQ(files::Read(shots.Path() / "shot-names.txt").value_or(""),
            "first.png: written again by ShotNames.APictureWrittenTwiceInARunIsListedWithTheTestThatWroteIt\n");
  EXPECT_TRUE(std::filesystem::exists(shots.Path() / "second.png"));
}

}  // namespace
}  // namespace devava
