/*
 * Checks box colliders on canvases built from inline XML. Point queries are made straight after a
 * change with no frame stepped, so they must read current transforms. Trigger callbacks are
 * gathered as text while frames are stepped, and each read empties that text for the next.
 */
#include "engine/input/box_collider.h"

#include "tests/support/touch_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BoxColliders = TouchTest;

TEST_F(BoxColliders, ThePointQuerySeesThisFramesTransforms) {
  Build(R"(<Object name="Cell" layer="9"><BoxCollider/></Object>
           <Object name="Slot" layer="10"><BoxCollider size="216 500" offset="0 -142"/></Object>)");
  const auto cell = canvas->Child<BoxCollider>("Cell");
  const auto slot = canvas->Child<BoxCollider>("Slot");
  EXPECT_THAT(CollidersAt(kCentre), ElementsAre(cell, slot));
  EXPECT_THAT(CollidersAt(kCentre, 10), ElementsAre(slot));
  // The slot's box is centred 142 below and is 500 high, so it ends 392 below the centre and just
  // holds this point.
  EXPECT_THAT(CollidersAt(kCentre - Vec2(0, 390)), ElementsAre(slot));

  cell->object->SetSize({800, 100});
  // Turned by 90 degrees, the 800 by 100 box reaches 400 up and down but only 50 sideways.
  cell->object->SetAngle(90);
  slot->SetEnabled(false);
  EXPECT_THAT(CollidersAt(kCentre - Vec2(0, 390)), ElementsAre(cell));
  EXPECT_THAT(CollidersAt(kCentre - Vec2(390, 0)), IsEmpty());
}

TEST_F(BoxColliders, TriggersReportEachOverlapOnce) {
  Build(R"(<Object name="Probe" x="-300"><BoxCollider isTrigger="true"/></Object>
           <Object name="A"><BoxCollider/></Object>
           <Object name="B" x="100"><BoxCollider/></Object>
           <Object name="Above" y="200"><BoxCollider/></Object>)");
  const auto probe = canvas->Child<BoxCollider>("Probe");
  std::string story;
  probe->onTriggerEnter.Add(probe, [&](Handle<BoxCollider> other) { story += "+" + other->object->Name(); });
  probe->onTriggerExit.Add(probe,
                           [&](Handle<BoxCollider> other) { story += "-" + (other ? other->object->Name() : "?"); });
  const auto next = [&] {
    Step(2);
    return std::exchange(story, "");
  };

  EXPECT_EQ(next(), "");
  probe->object->SetAnchoredPosition({50, 0});
  // From 50 the probe spans 0 to 100 and overlaps A (-50 to 50) and B (50 to 150).
  EXPECT_EQ(next(), "+A+B");
  probe->object->SetAnchoredPosition({130, 0});
  EXPECT_EQ(next(), "-A");
  canvas->Child<BoxCollider>("B")->SetEnabled(false);
  EXPECT_EQ(next(), "-B");
  probe->object->SetAnchoredPosition({0, 0});
  EXPECT_EQ(next(), "+A");
  canvas->Child("A")->DestroyNow();
  // The handle passed on exit is already empty here, because A is gone by the time the exit is
  // reported.
  EXPECT_EQ(next(), "-?");
}

}  // namespace
}  // namespace devava
