/*
 * Builds object trees from XML, steps frames and compares what happened with what the layout
 * promised. Probe components write their life-cycle calls into the shared Diary, and Take empties
 * it as it reads, so an expectation covers just the calls since the last one. A Probe's attributes
 * make it hide, destroy or throw at a chosen step, which changes the tree while the engine walks
 * it.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/layout.h"
#include "engine/scene/layout_library.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Diary : Singleton<Diary> {
  static std::vector<std::string> Take() { return std::exchange(Instance().lines, {}); }
  std::vector<std::string> lines;
};

/// Writes down its life cycle, and can misbehave at one step of it.
struct Probe : Component {
  void Describe(Properties& properties) override {
    properties.Add("hideAt", hideAt);
    properties.Add("destroyAt", destroyAt);
    properties.Add("throwAt", throwAt);
    properties.Add("other", other);
    properties.Add("tint", tint);
  }
  // Writes the line before acting on it, so a step that destroys its object or throws is still on
  // record.
  void Note(const std::string& step) {
    Diary::Instance().lines.push_back(object->Name() + " " + step);
    if (step == hideAt) object->SetActive(false);
    if (step == destroyAt) (other ? other : object)->DestroyNow();
    if (step == throwAt) throw std::runtime_error("spilt");
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string hideAt, destroyAt, throwAt;
  Handle<Object> other;
  Color tint;
  // Left out of Describe, so it is no authored value and a clone starts again from 0.
  int scriptState = 0;
};

MATCHER_P2(Near, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

class ObjectTest : public EngineTest {
 protected:
  // A layout can name Probe only once the type is registered.
  ObjectTest() { ComponentRegistry::Instance().Add<Probe>(); }
};

TEST_F(ObjectTest, LifeCycleRunsParentsFirstAndSkipsTheInactive) {
  const auto a = InstantiateXml(R"(
    <Object name="A"><Probe/>
      <Object name="Shy"><Probe hideAt="wake"/><Object name="Under"><Probe/></Object></Object>
      <Object name="Off"><Probe enabled="false"/></Object>
      <Object name="B"><Probe/></Object>
    </Object>)");
  // Shy hides itself while waking, so it is never enabled and Under below it never wakes. Off
  // wakes because its object is active, but its disabled component gets no enable.
  EXPECT_THAT(Diary::Take(), ElementsAre("A wake", "A enable", "Shy wake", "Off wake", "B wake", "B enable"));
  Step();
  EXPECT_THAT(Diary::Take(), ElementsAre("A start", "B start", "A update", "B update"));

  a->SetActive(false);
  Step();
  a->SetActive(true);
  // Coming back brings no second wake or start, and the step in between updated nothing.
  EXPECT_THAT(Diary::Take(), ElementsAre("A disable", "B disable", "A enable", "B enable"));

  const auto b = a->Child<Probe>("B");
  a->Destroy();
  a->Destroy();
  EXPECT_TRUE(b);
  Step();
  // The doomed tree still gets its update, then is disabled as a whole before anything is
  // destroyed. Shy and Off were never enabled, so they get no disable; Under never woke, so it
  // gets no destroy.
  EXPECT_THAT(Diary::Take(), ElementsAre("A update", "B update", "A disable", "B disable", "A destroy", "Shy destroy",
                                         "Off destroy", "B destroy"));
  EXPECT_FALSE(b);
  EXPECT_THROW(a->Name(), DeadHandle);
}

TEST_F(ObjectTest, AnyStepMayDestroyTheWholeTreeAtOnce) {
  for (const char* step : {"wake", "enable", "start", "update", "disable", "destroy"}) {
    SCOPED_TRACE(step);
    // The path ".." points other at Root, so A's probe takes down its own parent and sibling in
    // the middle of the walk.
    InstantiateXml(fmt::format(R"(<Object name="Root"><Probe/>
        <Object name="A"><Probe destroyAt="{}" other=".."/></Object><Object name="B"><Probe/></Object></Object>)",
                               step));
    Step();
    // Disable and destroy do not come by themselves in a quiet frame, so those two rounds need
    // this push; in the others the tree is already gone.
    if (const auto a = FindInScene("A")) a->Destroy();
    Step(2);
    EXPECT_FALSE(FindInScene("Root"));
    const auto lines = Diary::Take();
    EXPECT_EQ(std::ranges::count(lines, "A destroy"), 1);
    EXPECT_EQ(std::ranges::count(lines, "Root destroy"), 1);
  }
}

TEST_F(ObjectTest, AThrowingUpdateSparesTheOthers) {
  InstantiateXml(R"(<Object name="A"><Object name="B"><Probe throwAt="update"/></Object>
                    <Object name="C"><Probe/></Object></Object>)");
  Step();
  // C follows B in the tree, so its update as the last line shows that the walk went on past the
  // exception.
  EXPECT_EQ(Diary::Take().back(), "C update");
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(logLines, ElementsAre("A/B (Probe): spilt"));
}

TEST_F(ObjectTest, RectanglesFollowTheirParentsAtOnce) {
  const auto page = InstantiateXml(R"(
    <Object name="Page" anchor="bottom-left" size="1000 2000">
      <Object name="Bar" anchor="top" stretchX="50 150" height="200" y="-10">
        <Object name="Icon" anchor="right" at="-20 0" size="100"/>
      </Object>
      <Object name="Body" stretch="0 390 0 200" pivot="bottom"/>
    </Object>)");
  // Bar runs from 50 to 1000 - 150 = 850. Its top hangs 10 below 2000, at 1990, and a height of
  // 200 puts its bottom at 1790.
  EXPECT_EQ(page->Child("Bar")->WorldBounds(), (Rect{{50, 1790}, {850, 1990}}));
  // The stretch insets run left, bottom, right, top: 390 up from 0 and 200 down from 2000.
  EXPECT_EQ(page->Child("Body")->WorldBounds(), (Rect{{0, 390}, {1000, 1800}}));
  EXPECT_THAT(page->Child("Body")->Position(), Near(500, 390));

  page->SetWidth(500);
  // Page now ends at 500, so Bar ends at 350 and Icon 20 before that. Bar's middle is (1790 +
  // 1990) / 2 = 1890.
  EXPECT_THAT(page->Child("Bar/Icon")->Position(), Near(330, 1890));
  page->Child("Body")->SetOffsetMax({-100, 0});
  EXPECT_EQ(page->Child("Body")->WorldBounds(), (Rect{{0, 390}, {400, 2000}}));

  // A new pivot moves the rectangle about the anchored position, which stays.
  const auto icon = page->Child("Bar/Icon");
  icon->SetPivot({1, 1});
  EXPECT_THAT(icon->AnchoredPosition(), Near(-20, 0));
  EXPECT_EQ(icon->WorldBounds(), (Rect{{230, 1790}, {330, 1890}}));

  EXPECT_TRUE(page->Contains({0, 0}));
  // A scale of 0 flattens the page, so the point it held a moment ago must now lie outside.
  page->SetScale({0, 1});
  EXPECT_FALSE(page->Contains({0, 0}));
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPose) {
  const auto root = InstantiateXml(R"(
    <Object name="Root">
      <Object name="From" at="100 0" scale="2"><Object name="Piece" anchor="top-left" angle="30"/><Object name="Last"/></Object>
      <Object name="To" at="-70 40" size="300" angle="90" scale="0.5"/>
    </Object>)");
  const auto piece = root->Child("From/Piece");
  // Setting the parent it already has must not send the child to the end of the row.
  piece->SetParent(piece->Parent());
  EXPECT_EQ(piece->SiblingIndex(), 0);
  // An index past the end is clamped; with two children the last is 1.
  piece->SetSiblingIndex(99);
  EXPECT_EQ(piece->SiblingIndex(), 1);

  piece->SetParent(root->Child("To"));
  EXPECT_THAT(piece->Position(), Near(0, 100));
  // Under To, with scale 0.5 and angle 90, the same pose takes a local scale of 4 and a local
  // angle of -60.
  EXPECT_THAT(piece->WorldScale(), Near(2, 2));
  EXPECT_FLOAT_EQ(piece->WorldAngle(), 30);
  EXPECT_THROW(root->SetParent(piece), std::invalid_argument);
}

TEST_F(ObjectTest, LookUpSeesInactiveObjectsOnlyAlongAPath) {
  const auto root = InstantiateXml(R"(<Object name="A"><Object name="B" active="false"><Probe/></Object></Object>)");
  EXPECT_FALSE(FindInScene("B"));
  EXPECT_TRUE(FindInScene<Probe>("A/B"));
  EXPECT_THAT([&] { root->Child("B/C"); }, ThrowsMessage<MissingPart>(HasSubstr("A/B/C")));
  // The object itself is counted, so 1 is A alone.
  EXPECT_EQ(root->Descendants().size(), 1u);
  EXPECT_EQ(root->Descendants(Inactive::Include).size(), 2u);
}

TEST_F(ObjectTest, ACloneHasTheAuthoredValuesAndPointsAtItsOwnParts) {
  const auto original =
      InstantiateXml(R"(<Object name="A"><Probe other="B" throwAt="never"/><Object name="B"/></Object>)");
  original->Get<Probe>()->scriptState = 5;
  const auto clone = original->Clone(original);
  const auto probe = clone->Get<Probe>();
  EXPECT_EQ(clone->ChildCount(), 1);
  // A handle to a part inside the copied tree is redirected to the clone's own B.
  EXPECT_EQ(probe->other, clone->Child("B"));
  EXPECT_EQ(probe->throwAt, "never");
  EXPECT_EQ(probe->scriptState, 0);
}

TEST_F(ObjectTest, StylesAndChangesAreLaidOverOneAnother) {
  LayoutLibrary::Instance().AddStyles(ParseXml(R"(<Styles>
      <Colour name="testRed" value="#FF0000"/>
      <Probe name="red" tint="testRed 0.5" throwAt="style"/>
      <Object name="testBox" size="10 20" layer="14"><Probe style="red"/><Object name="Kept"/><Object name="Gone"/></Object>
    </Styles>)",
                                               "styles"));
  const auto box = InstantiateXml(R"(
    <Object name="Box" style="testBox" width="30">
      <Probe throwAt="own"/>
      <Remove path="Gone"/>
      <Change path="Kept" name="Renamed" active="false"/>
      <Object name="First" before="Renamed"/>
    </Object>)");
  // The style's size of 10 by 20 loses only its width to Box's own attribute.
  EXPECT_THAT(box->Size(), Near(30, 20));
  // The Probe element edits the one that testBox brought instead of adding a second, so the tint
  // of the red style survives beside the new throwAt.
  ASSERT_EQ(box->GetAll<Probe>().size(), 1u);
  EXPECT_EQ(box->Get<Probe>()->tint, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(box->Get<Probe>()->throwAt, "own");
  // Gone is removed and Kept renamed before First looks for Renamed, which leaves First and
  // Renamed in that order.
  ASSERT_EQ(box->ChildCount(), 2);
  EXPECT_EQ(box->ChildAt(0)->Name(), "First");
  EXPECT_EQ(box->ChildAt(0)->layer, 14);
  EXPECT_FALSE(box->Child("Renamed")->IsActiveSelf());
}

TEST_F(ObjectTest, ABrokenLayoutNamesLineAndReasonAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Nonesuch/>", "no component Nonesuch"},
      {"<Probe speed='1'/>", "speed=\"1\": Probe has no such attribute"},
      {"<Probe other='Absent'/>", "Broken/Absent"},
      {"<Probe tint='mauve'/>", "no colour is named"},
      {"<Probe style='nonesuch'/>", "no Probe style"},
      {"<Object size='1 2 3'/>", "needs 1 or 2 numbers"},
      {"<Object colour='1'/>", "no such attribute"},
      {"<Object from='No/Such'/>", "no template No/Such"},
      {"<Change path='Absent'/>", "no child"},
      {"<Probe></Object>", "mismatch"},
  };
  for (const auto& [inner, reason] : cases) {
    EXPECT_THAT([&] { InstantiateXml(fmt::format("<Object name='Broken'>\n{}</Object>", inner)); },
                ThrowsMessage<LayoutError>(testing::AllOf(testing::StartsWith("text:2: "), HasSubstr(reason))));
  }
  EXPECT_FALSE(FindInScene("Broken"));
  EXPECT_THAT(Diary::Take(), IsEmpty());
  // Asked for by name, a missing template gives an empty handle and one fault instead of an
  // exception.
  EXPECT_FALSE(Instantiate("No/Such"));
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(ObjectTest, ASceneWaitsForItsActivationAndSparesKeptObjects) {
  LayoutLibrary::Instance().Define(
      "Scenes/Next",
      ParseXml(R"(<Scene><Object name="X"><Probe/></Object><Object name="Y"><Probe/></Object></Scene>)", "Next"));
  const auto old = Object::Create("Old");
  const auto kept = Object::Create("Kept", old);
  // Kept is a child of Old, which dies with its scene, so keeping it has to free it from that
  // parent.
  kept->KeepAcrossScenes();

  const auto load = Scenes::Instance().Load("Next");
  // Set before the first step, or the new scene could take over as soon as it is loaded.
  load->allowActivation = false;
  Step(10);
  EXPECT_EQ(load->progress, SceneLoad::kLoaded);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  Step(2);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(old);
  EXPECT_EQ(FindInScene("Kept"), kept);
  // Both objects wake and are enabled before either starts, and both start before either updates.
  EXPECT_THAT(Diary::Take(),
              ElementsAre("X wake", "X enable", "Y wake", "Y enable", "X start", "Y start", "X update", "Y update"));

  EXPECT_FALSE(Scenes::Instance().Load("Nowhere"));
  EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
}  // namespace devava
