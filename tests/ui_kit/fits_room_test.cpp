#include "ui_kit/fits_room.h"

#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "tests/support/engine_test.h"
#include "ui_kit/components.h"

namespace devava {
namespace {

class FitsRoomTest : public EngineTest {
 protected:
  FitsRoomTest() { RegisterUiKitComponents(ComponentRegistry::Instance()); }

  /// Puts objects on a 1080 by 1920 canvas, and gives the canvas.
  Handle<Object> Show(std::string_view xml) {
    Screen::SetSize(1080, 1920);
    const Handle<Object> root = InstantiateXml(fmt::format("<Object><Canvas/>{}</Object>", xml));
    Step(2);
    return root;
  }
};

TEST_F(FitsRoomTest, GivenPlacementKeepsWhatWasGivenApartFromWhatItSet) {
  const Handle<Object> part = Show(R"(<Object anchor="top" pivot="0.5 1" at="0 -100" size="400 300"/>)")->ChildAt(0);
  GivenPlacement given;
  const Rect asGiven = given.Take(*part);
  EXPECT_EQ(asGiven.Size(), Vec2(400, 300));

  const struct {
    const char* what;
    Rect rect;
  } cases[] = {
      {"smaller, in place", {asGiven.min + Vec2(50, 100), asGiven.max - Vec2(50, 0)}},
      {"moved down", {asGiven.min - Vec2(0, 500), asGiven.max - Vec2(0, 500)}},
      {"larger", {asGiven.min - Vec2(10, 10), asGiven.max + Vec2(10, 10)}},
  };
  for (const auto& [what, rect] : cases) {
    SCOPED_TRACE(what);
    given.Set(*part, rect);
    Step();
    const Rect placed = GivenPlacement().Take(*part);
    EXPECT_NEAR(glm::distance(placed.min, rect.min), 0, 0.01f);
    EXPECT_NEAR(glm::distance(placed.max, rect.max), 0, 0.01f);
    EXPECT_NEAR(glm::distance(given.Take(*part).min, asGiven.min), 0, 0.01f) << "setting never builds on itself";
    EXPECT_EQ(part->Pivot(), Vec2(0.5f, 1)) << "anchors and pivot are kept";
  }

  // A placement that the screen's code gives later is taken as the new one.
  part->SetSizeDelta({600, 200});
  EXPECT_EQ(given.Take(*part).Size(), Vec2(600, 200));
}

TEST_F(FitsRoomTest, APartThatGivesWayShrinksIntoWhatItsNeighboursLeave) {
  // A card 1000 square at the screen's bottom left; the art is given 400 square, 100 below its top, and gives way to
  // the title, whose top is at `titleTop`, less a gap of 24.
  const struct {
    const char* what;
    float titleTop;
    bool crops;
    float share;
    Rect art;  // in the card's space, its bottom-left at (0, 0)
  } cases[] = {
      {"room enough: it keeps its place", 300, false, 1, {{300, 500}, {700, 900}}},
      {"squeezed: it shrinks keeping its shape and column", 776, false, 0.5f, {{400, 800}, {600, 1000}}},
      {"squeezed and cropping: only its height", 776, true, 0.5f, {{300, 800}, {700, 1000}}},
      {"no room at all", 1100, false, 0, {{500, 1124}, {500, 1124}}},
  };
  for (const auto& [what, titleTop, crops, share, art] : cases) {
    SCOPED_TRACE(what);
    const Handle<Object> card = Show(fmt::format(R"(
        <Object name="Card" anchor="bottom-left" pivot="0 0" size="1000 1000">
          <Object name="Art" anchor="top" pivot="0.5 1" at="0 -100" size="400 400">
            <GivesWay below="../Title" gaps="24 0" crops="{}"/>
          </Object>
          <Object name="Glow" anchor="top" pivot="0.5 1" at="0 -50" size="600 500"><GivesWay like="../Art"/></Object>
          <Object name="Title" anchor="bottom-left" pivot="0 1" at="0 {}" size="1000 100"/>
        </Object>)",
                                                 crops ? "true" : "false", titleTop))
                                    ->ChildAt(0);
    const Handle<GivesWay> way = card->Child<GivesWay>("Art");
    EXPECT_NEAR(way->Share(), share, 1e-3f);
    const Rect placed = card->Child("Art")->WorldBounds();
    EXPECT_NEAR(glm::distance(placed.min, art.min), 0, 0.5f);
    EXPECT_NEAR(glm::distance(placed.max, art.max), 0, 0.5f);
    EXPECT_NEAR(card->Child<GivesWay>("Glow")->Share(), share, 1e-3f) << "a glow follows its art";
  }
}

TEST_F(FitsRoomTest, ACardKeepsItsPlaceWhereItFitsAndElseMovesAndShrinksIntoItsRoom) {
  // The room is the screen less 36 on each side: 36 to 1884.
  const struct {
    const char* what;
    float y, height;
    float bottom, top;
  } cases[] = {
      {"fits where it is", 0, 1000, 460, 1460},
      {"runs off the top: moves down", 600, 1000, 884, 1884},
      {"runs off the bottom: moves up", -600, 1000, 36, 1036},
      {"taller than the room: takes its height", 0, 2000, 36, 1884},
  };
  for (const auto& [what, y, height, bottom, top] : cases) {
    SCOPED_TRACE(what);
    const Handle<Object> card =
        Show(fmt::format(R"(<Object size="900 {}" y="{}"><FitsRoom/></Object>)", height, y))->ChildAt(0);
    EXPECT_NEAR(card->WorldBounds().min.y, bottom, 0.5f);
    EXPECT_NEAR(card->WorldBounds().max.y, top, 0.5f);
  }

  // A sibling named above or below, where it shows, narrows the room.
  const Handle<Object> root = Show(R"(
      <Object name="Card" size="900 1600"><FitsRoom above="../Title" below="../Bar"/></Object>
      <Object name="Title" anchor="top" pivot="0.5 1" size="900 200"/>
      <Object name="Bar" anchor="bottom" pivot="0.5 0" size="900 180"/>)");
  EXPECT_NEAR(root->Child("Card")->WorldBounds().max.y, 1920 - 200 - 36, 0.5f);
  EXPECT_NEAR(root->Child("Card")->WorldBounds().min.y, 180 + 36, 0.5f);
  root->Child("Bar")->SetActive(false);
  Step(2);
  EXPECT_NEAR(root->Child("Card")->WorldBounds().min.y, 1920 - 200 - 36 - 1600, 0.5f) << "a hidden sibling leaves room";
}

}  // namespace
}  // namespace devava
