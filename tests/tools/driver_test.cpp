/*
 * Tests the driver at two levels: the line-by-line JSON protocol, fed from a string stream, and
 * the scenario helpers built for tests. Both put the same sheet over the game, so that positions,
 * hits and clicks are known beforehand. A click is counted in the preferences, where a test can
 * read it without touching the sheet.
 */
#include <sstream>

#include <gtest/gtest-spi.h>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/render/image_codec.h"
#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "tests/support/scenario.h"
#include "tools/drive/protocol.h"

namespace devava {
namespace {

/// A sheet over whatever the game shows. Its button counts its clicks in a preference.
void PutUpSheet() {
  // Count is 200 by 100 at twice its size with its corner at (100, 200), so it covers 400 by 200
  // around (300, 300), the point the protocol test taps. Cover comes after Count and therefore
  // lies over it once made active.
  const Handle<Object> sheet = InstantiateXml(R"(
    <Object name="Sheet">
      <Canvas sortOrder="1000000"/>
      <Object name="Box" stretch="0">
        <Image color="#FF0000"/>
        <Object name="Count" anchor="bottom-left" at="100 200" size="200 100" scale="2">
          <Image color="#00FF00"/>
          <Button/>
          <Object name="Label" anchor="left" size="60"><Text text="Add"/></Object>
        </Object>
        <Object name="Cover" stretch="0" active="false"><Image/></Object>
        <Object name="List" anchor="top" size="600 800">
          <Image/>
          <ScrollView content="Content" horizontal="false"/>
          <Object name="Content" anchor="top" size="600 5000">
            <Object name="Last" anchor="bottom"><Image/></Object>
          </Object>
        </Object>
      </Object>
    </Object>)");
  // Without this the sheet would go with the scene that was showing when it was made.
  sheet->KeepAcrossScenes();
  sheet->Child<ui::Button>("Box/Count")->onClick.Add(sheet, [] {
    Preferences::Instance().SetInt("clicks", Preferences::Instance().GetInt("clicks") + 1);
  });
}

TEST(DriverProtocol, DescribesTapsAndPicturesTheScene) {
  const TempFolder data;
  const logging::Redirect quiet([](logging::Level, std::string_view) {});
  DriverOptions options;
  options.dataFolder = data.Path();
  Driver driver(options, PutUpSheet);
  const auto shot = data.Path() / "shot.png";
  std::stringstream answers, requests(R"({"do":"get","path":"Box/Count"}
    {"do":"get","path":"Cover"}
    {"do":"tree","path":"Count"}
    {"do":"tap","x":300,"y":300}
    {"do":"measure","frames":2,"width":108}
    {"do":"shot","file":")" + shot.string() +
                                      "\"}");
  ServeRequests(driver, requests, answers);

  Json count, cover, tree, tap, measure;
  // The sixth answer, to the shot, is left unread; the picture itself is checked below.
  answers >> count >> cover >> tree >> tap >> measure;
  EXPECT_EQ(count, Json::parse(R"({"ok":true,"frame":0,"scene":"FirstPage","errors":0,"found":true,"name":"Count",
    "path":"Sheet/Box/Count","active":true,"x":300,"y":300,"w":400,"h":200,"angle":0,"components":["Image","Button"],
    "children":["Label"],"sprite":"","interactable":true})"));
  // Cover is part of the sheet but inactive, and `get` does not find it.
  EXPECT_EQ(cover["found"], false);
  EXPECT_EQ(tree["objects"][1]["text"], "Add");
  // The two `get` requests and the tree ran no frame, so these three belong to the tap.
  EXPECT_EQ(tap["frame"], 3);
  EXPECT_EQ(Preferences::Instance().GetInt("clicks"), 1);
  EXPECT_GE(measure["draw_calls"], 1);
  const Bitmap screen = DecodeImage(files::Read(shot).value());
  EXPECT_EQ(screen.Get(10, 10), (Pixel{255, 0, 0, 255}));
  EXPECT_GT(screen.Get(450, 300).g, 150);
}

using ScenarioFixture = Scenario;

TEST_F(ScenarioFixture, ATapReachesItsTargetOrSaysWhatIsInTheWay) {
  game.prepare = PutUpSheet;
  game.Start();
  game.Tap("Sheet/Count");
  game.Tap(Labelled("Add"));
  EXPECT_EQ(game.Preference("clicks"), 2);

  // Last sits at the foot of a 5000 high content in an 800 high list, out of sight until scrolled
  // to.
  EXPECT_FALSE(game.IsShown("Sheet/Last"));
  game.ScrollTo("Sheet/Last");
  EXPECT_TRUE(game.CanTap("Sheet/Last"));

  game.Get("Box/Cover")->SetActive(true);
  const auto tap = [&] {
    // A blocked tap records its failure and then throws. The exception is swallowed here so that
    // EXPECT_NONFATAL_FAILURE can go on to compare the recorded message.
    try {
      game.Tap("Sheet/Count");
    } catch (const testing::AssertionException&) {
    }
  };
  EXPECT_NONFATAL_FAILURE(tap(), "Sheet/Box/Cover takes the tap");
}

TEST_F(ScenarioFixture, QuittingSavesAndAKillDoesNot) {
  game.prepare = [] {
    Device::Instance().onQuit.Add(Owner::Forever(), [] { Preferences::Instance().SetInt("closed", 1); });
  };
  game.preferences["given"] = 7;
  game.Start();
  // Changed in memory alone: the kill must leave the 7 that the game started with.
  Preferences::Instance().SetInt("given", 8);
  game.Kill();
  EXPECT_EQ(game.Preference("given"), 7);
  EXPECT_EQ(game.Preference("closed"), nullptr);

  game.Start();
  game.Wait(1s);
  game.Restart(24h);
  EXPECT_EQ(game.Preference("closed"), 1);
  // The clock has moved on by the second played and the 24 hours away.
  EXPECT_EQ(Clock::Now().Format(), "2022/06/16 10:00:01");
}

}  // namespace
}  // namespace devava
