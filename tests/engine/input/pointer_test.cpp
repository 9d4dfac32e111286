/*
 * Plays taps, drags and releases on a small tree of images and compares the callbacks that arrive,
 * in order, with expected text. Recording components placed on chosen objects write into one list
 * owned by the fixture, so the order across objects is checked as well. The last tests query the
 * hit test directly, for draw order and for clipping.
 */
#include "engine/input/hit_test.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"
#include "tests/support/touch_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Writes to a list it does not own. The list must be set before the first event, since Note uses
// the pointer as it is.
struct Recorder : Component {
  void Note(std::string_view what) { lines->push_back(fmt::format("{} {}", object->Name(), what)); }
  Lines* lines = nullptr;
};

struct Clicks : Recorder, IPointerDown, IPointerUp, IPointerClick {
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Drags : Recorder, IBeginDrag, IDrag, IEndDrag, IDrop {
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnDrop(const PointerEvent&) override { Note("drop"); }
};

struct Hovers : Recorder, IPointerEnter, IPointerExit {
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

class Pointer : public TouchTest {
 protected:
  Pointer() {
    Build(R"(<Object name="Outer" size="800"><Image/><Object name="Inner" size="200"><Image/></Object></Object>)");
    outer = canvas->Child("Outer");
    inner = outer->Child("Inner");
  }

  // Adds one component for each type named, in that order, and points it at the fixture's list.
  // Naming a type twice adds two, which is how one object gets two click handlers.
  template <class... Recorders>
  void Listen(Handle<Object> object) {
    ((object->Add<Recorders>()->lines = &lines), ...);
  }

  Handle<Object> outer, inner;
  Lines lines;
};

// Inner has no press handler, so the press climbs to Outer, where both Clicks hear it, and the
// canvas above hears nothing. Enter and exit do not stop at the nearest handler: Inner and Outer
// both get them, Inner first.
TEST_F(Pointer, ATapBubblesToEveryComponentOfTheNearestHandler) {
  Listen<Clicks>(canvas);
  Listen<Clicks, Clicks, Hovers>(outer);
  Listen<Hovers>(inner);
  Tap(kCentre);
  EXPECT_THAT(lines, ElementsAre("Inner enter", "Outer enter", "Outer down", "Outer down", "Outer up", "Outer up",
                                 "Outer click", "Outer click", "Inner exit", "Outer exit"));
}

TEST_F(Pointer, AnAncestorsDragBeginsAfterTheThresholdAndCancelsTheClick) {
  Listen<Drags>(outer);
  Listen<Clicks, Hovers>(inner);
  Down(kCentre);
  // Five units are too few to begin a drag, so Outer stays silent until the move to 30.
  Move(kCentre + Vec2(5, 0));
  EXPECT_THAT(std::exchange(lines, {}), ElementsAre("Inner enter", "Inner down"));
  Move(kCentre + Vec2(30, 0));
  Step(3);
  Up();
  // The pointer is still over Inner at 30, as Inner reaches 100 from the centre, yet no click
  // follows because a drag has begun. The three idle steps add no drag lines.
  EXPECT_THAT(lines, ElementsAre("Outer begin", "Outer drag", "Outer drop", "Outer end", "Inner up", "Inner exit"));
}

TEST_F(Pointer, WithoutADragOnlyThePlaceOfReleaseDecidesTheClick) {
  Listen<Clicks>(inner);
  // Inner reaches 100 from the centre, so a release at 60 is still on it and clicks, while one at
  // 300 is not and gives only the up.
  for (const float travel : {60, 300}) {
    Down(kCentre);
    Move(kCentre + Vec2(travel, 0));
    Up();
  }
  EXPECT_THAT(lines, ElementsAre("Inner down", "Inner up", "Inner click", "Inner down", "Inner up"));
}

TEST_F(Pointer, ThePressedObjectKeepsThePointerThroughReparentingAndHiding) {
  Listen<Clicks, Drags>(inner);
  Down(kCentre);
  inner->SetParent(canvas);
  // At 300 the pointer has left Inner, and from the next line on Inner is hidden too. It still
  // gets the drags, the end and the up, but neither a drop nor a click, as the release is not over
  // it.
  Move(kCentre + Vec2(300, 0));
  inner->SetActive(false);
  Move(kCentre + Vec2(320, 0));
  Up();
  EXPECT_THAT(lines, ElementsAre("Inner down", "Inner begin", "Inner drag", "Inner drag", "Inner end", "Inner up"));
}

TEST_F(Pointer, APressedObjectThatIsDestroyedHandsNothingOn) {
  Listen<Clicks, Drags>(inner);
  Listen<Clicks>(outer);
  Down(kCentre);
  // Outer lies under the pointer and listens for clicks, but must not inherit the press: it gets
  // no up and no click.
  inner->DestroyNow();
  Move(kCentre + Vec2(50, 0));
  Up();
  EXPECT_THAT(lines, ElementsAre("Inner down"));
}

Lines HitsAt(Vec2 point) {
  Lines names;
  for (const Hit& hit : HitTest(point)) names.push_back(fmt::format("{}:{}", hit.object->Name(), hit.layer));
  return names;
}

using HitTesting = TouchTest;

// The raised canvas comes first through its sort order, then later siblings before earlier ones
// and a child before its parent. An image of zero alpha is still hit. A disabled image, one scaled
// flat, one in a group that takes no hits and one outside any canvas are not.
TEST_F(HitTesting, ListsHitsInReverseDrawOrder) {
  Build(R"(<Object name="Raised" layer="14"><Canvas sortOrder="1"/><Image/></Object>
           <Object name="Clear" layer="15"><Image color="#FFFFFF 0"/><Object name="Child"><Image/></Object></Object>
           <Object name="Disabled"><Image enabled="false"/></Object>
           <Object name="Flat" scale="0 1"><Image/></Object>
           <Object name="Group"><CanvasGroup takesHits="false"/><Object><Image/></Object></Object>
           <Object name="Last"><Image/></Object>)");
  InstantiateXml("<Object name='Pooled' size='9000'><Image/></Object>");
  EXPECT_THAT(HitsAt(kCentre), ElementsAre("Raised:14", "Last:0", "Child:15", "Clear:15"));
}

TEST_F(HitTesting, ClipsAndMasksBoundWhatLiesBelowThem) {
  // The fourth padding value moves the clip's top edge from 50 out to 150 above the centre, so 120
  // above is inside and 120 below is not. The mask keeps its 50 on both sides, which shuts Masked
  // out at both points.
  Build(R"(<Object><RectClip padding="0 0 0 -100"/><Object name="Clipped" size="900"><Image/></Object></Object>
           <Object><Image/><ImageMask/><Object name="Masked" size="900"><Image/></Object></Object>)");
  EXPECT_THAT(HitsAt(kCentre + Vec2(0, 120)), ElementsAre("Clipped:0"));
  EXPECT_THAT(HitsAt(kCentre - Vec2(0, 120)), IsEmpty());
}

}  // namespace
}  // namespace devava
