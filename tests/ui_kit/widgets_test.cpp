/*
 * Exercises the UI kit's widgets as a running game would: a test builds a small scene from XML,
 * lets frames pass or feeds finger movements, and reads back what the components did to their
 * objects. Show and Gesture carry much of this, on top of the frame stepping that the fixture
 * inherits. Much of the components' work happens during a frame, so a test usually steps before it
 * looks; an expectation with no step before it checks an immediate effect. Fingers and world
 * bounds are in screen pixels with y upwards, and an unplaced object sits mid-screen, at (540,
 * 960) on 1080 by 1920.
 */
#include "config/player_configuration.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"
#include "ui_kit/au_to_fade.h"
#include "ui_kit/bezier_tool.h"
#include "ui_kit/button_my.h"
#include "ui_kit/components.h"
#include "ui_kit/fits_room.h"
#include "ui_kit/my_on_point.h"
#include "ui_kit/rect_transform_ext.h"
#include "ui_kit/slider_toggle.h"
#include "ui_kit/small_widgets.h"
#include "ui_kit/two_point_text.h"
#include "ui_kit/under_line_text.h"

namespace devava {
namespace {

using testing::ElementsAre;

class UiKit : public EngineTest {
 protected:
  // GoogleTest builds a new fixture for each TEST_F, so this runs again before each of them on the
  // one shared registry. It has to come before the first Show, whose XML names the components by
  // their tags.
  UiKit() { RegisterUiKitComponents(ComponentRegistry::Instance()); }

  /// Puts objects on a canvas, and gives the first.
  Handle<Object> Show(std::string_view xml) {
    // The Canvas is a component of the outer object and not a child, so ChildAt(0) is the first
    // object in the XML, which must therefore hold at least one. Each call makes a further canvas
    // beside those of earlier calls.
    return InstantiateXml(fmt::format("<Object><Canvas/>{}</Object>", xml))->ChildAt(0);
  }
  // Presses at the first point, visits each point in a frame of its own and lifts at the last. A
  // single point makes a tap, since the only move then goes to where the finger already is. The
  // list must not be empty, because front() and back() are read unchecked.
  void Gesture(std::vector<Vec2> points) {
    Input::Instance().FeedDown(0, points.front());
    for (const Vec2& point : points) {
      Step();
      Input::Instance().FeedMove(0, point);
    }
    // The last move needs a frame to be seen before the finger lifts; without it a drag could end
    // before its final position had counted. The steps after the lift let the release and what
    // follows from it reach the components.
    Step(2);
    Input::Instance().FeedUp(0, points.back());
    Step(2);
  }
};

TEST_F(UiKit, ANoticeHoldsThenFadesEvenlyAndHides) {
  const auto notice = Show("<Object><Image/><AuToFade/></Object>");
  const auto fade = notice->Get<AuToFade>();
  Step();
  EXPECT_FALSE(notice->IsActive());

  // The arguments are the first alpha, the last alpha, the seconds of fading and the seconds of
  // holding before it. Here the hold ends at 1.5 s and the fade at 2 s, so the looks at 1.4, 1.75
  // and 2.05 s fall in the hold, halfway down the fade and just after its end.
  fade->StartFade(1, 0, 0.5f, 1.5f);
  StepSeconds(1.4);
  EXPECT_EQ(notice->Get<ui::Image>()->color.a, 1);
  StepSeconds(0.35);
  EXPECT_NEAR(notice->Get<ui::Image>()->color.a, 0.5, 0.05);
  StepSeconds(0.3);
  EXPECT_FALSE(notice->IsActive() || fade->IsFading());

  // A fade of no length is no fade at all: the notice takes its first alpha and stays, rather than
  // jumping to the last one and hiding.
  fade->StartFade(0.8f, 0, 0, 0);
  StepSeconds(1);
  EXPECT_TRUE(notice->IsActive());
  EXPECT_EQ(notice->Get<ui::Image>()->color.a, 0.8f);
}

TEST_F(UiKit, ACaptionMakesWayForTheNoticeOverItAndComesBackAsItFades) {
  const auto card = Show(R"(
      <Object>
        <Object name="Caption"><Text text="What to do"/><MakesWayForNotice notice="../Notice"/></Object>
        <Object name="Notice"><Image/><AuToFade/></Object>
      </Object>)");
  // GetOrAdd lets the caption be read even if nothing has given it a CanvasGroup yet; a group
  // added here would simply answer its own starting alpha.
  const auto caption = [&] { return card->Child("Caption")->GetOrAdd<ui::CanvasGroup>()->alpha; };
  const auto fade = card->Child<AuToFade>("Notice");
  Step();
  EXPECT_EQ(caption(), 1) << "no notice";
  fade->StartFade(1, 0, 1, 1);
  Step();
  EXPECT_EQ(caption(), 0) << "held";
  // The hold and the fade take a second each, so at about 1.9 s the notice still has a tenth of
  // its alpha, and the caption must not yet show through it.
  StepSeconds(1.9);
  EXPECT_EQ(caption(), 0) << "nearly faded";
  StepSeconds(0.2);
  EXPECT_GT(caption(), 0) << "gone, coming back";
  StepSeconds(0.3);
  EXPECT_EQ(caption(), 1) << "back";
  fade->StartFade(1, 0, 1, 1);
  Step();
  // A notice stopped this way stays active with alpha 0, so the caption cannot go by the notice's
  // being active; it has to notice that nothing of it can be seen.
  fade->StopFade(0);
  StepSeconds(0.3);
  EXPECT_EQ(caption(), 1) << "stopped out of sight";
}

TEST_F(UiKit, TheRelayTellsTapsFromDrags) {
  const auto relay = Show("<Object size='800'><Image/><MyOnPoint/></Object>")->Get<MyOnPoint>();
  std::string heard;
  // The handler is bound to the relay and writes into a local string, so it must not be called
  // after the test body ends.
  const auto note = [&](char letter) { return MyOnPoint::Handler(relay, [&, letter](auto&) { heard += letter; }); };
  relay->clickAction = note('c');
  relay->endDragAction = note('e');
  relay->SetOutAction(false, true, note('o'));
  // Only click, end of drag and the shared callback are set, so the other events leave no letter
  // of their own. The first o is the shared callback hearing of the lift, which comes before the
  // click; the click then adds c and, because of the second flag, an o behind it.
  Gesture({{540, 960}});
  EXPECT_EQ(std::exchange(heard, ""), "ocoo");
  Gesture({{540, 960}, {540, 1100}});
  EXPECT_THAT(heard, testing::HasSubstr("eo"));
  EXPECT_THAT(heard, testing::Not(testing::HasSubstr("c")));
}

TEST_F(UiKit, TheSoundSwitchTakesNoTapWhileItsKnobMoves) {
  const auto toggle = Show(R"(<Object><Image/><Toggle/><SliderToggle/>
    <Object name="SoundOnground"><Image/></Object><Object name="Ball"/></Object>)");
  std::vector<bool> told;
  toggle->Get<SliderToggle>()->onToggleChange = {toggle, [&](bool on) { told.push_back(on); }};
  // Sets the switch without telling the listener, and starts the knob on its way. The tap that
  // follows at once must be lost: had it counted, the sound would be on again and the listener
  // would have heard of it.
  toggle->Get<SliderToggle>()->ToggleIsOn_NotIfty(false);
  Gesture({{540, 960}});
  StepSeconds(0.2);
  EXPECT_EQ(PlayerConfiguration::Instance().SoundOnOff.Get(), 0);
  EXPECT_EQ(toggle->Child("Ball")->LocalPosition().x, -23);

  // By now the knob has come to rest, so the same tap counts. The listener has heard one value in
  // all, which also shows that neither the silent setting nor the lost tap reached it.
  Gesture({{540, 960}});
  StepSeconds(0.2);
  EXPECT_THAT(told, ElementsAre(true));
  EXPECT_EQ(toggle->Child<ui::Image>("SoundOnground")->fillAmount, 1);
}

TEST_F(UiKit, AnUnderlineIsAsLongAsItsTextAndBreaksWithIt) {
  const auto line = [&](int width) {
    const auto link = Show(fmt::format(
        "<Object size='{} 200'><Text text='Privacy Policies'/><UnderLineText linkText='.'/></Object>", width));
    Step();
    return link->Child<ui::Text>("Underline");
  };
  const auto whole = line(900);
  // The line is made of whole strokes, so it can miss the text's width by a part of one; the width
  // of a single underscore is the tolerance.
  EXPECT_NEAR(whole->PreferredWidth(), whole->WidthOf("Privacy Policies"), whole->WidthOf("_"));
  EXPECT_EQ(std::ranges::count(whole->GetText(), ' '), 0);
  // At 220 the two words no longer share a line. A blank in the underline is where it wraps, so
  // one blank means two lines.
  EXPECT_EQ(std::ranges::count(line(220)->GetText(), ' '), 1);
}

TEST_F(UiKit, AnUnderlineLiesBelowTheLowestInkOfItsWordsInEveryScript) {
  Screen::SetSize(1080, 1920);
  // The lowest and the highest rows of the screen, counted from the bottom, that hold ink.
  const auto inkRows = [] {
    const Bitmap shot = Renderer::Instance().Snapshot(1080);
    // The range starts inside out, lowest at the height and highest at -1, so that the first row
    // with ink replaces both ends. Only the red channel is read, which is why the words are drawn
    // in pure red, and faint edge pixels below 96 do not count.
    std::pair rows(shot.Height(), -1);
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        if (shot.Get(x, y).r < 96) continue;
        rows = {std::min(rows.first, y), std::max(rows.second, y)};
      }
    }
    return rows;
  };
  const char* links[] = {"プライバシーポリシー", "개인정보 처리방침", "Chính sách bảo mật",
                         "سياسة الخصوصية",       "Privacy Policy",    "Política de privacidad"};
  for (const char* words : links) {
    const auto link = Show(fmt::format(
        "<Object size='1000 200'><Text text='{}' color='#FF0000'/><UnderLineText linkText='.'/></Object>", words));
    Step();
    const auto line = link->Child<ui::Text>("Underline");
    // The words and their line are measured one at a time: first the line is hidden, then the
    // words are made transparent. Hiding the words' object instead would take the underline with
    // it, since that is its child.
    line->object->SetActive(false);
    const int lowestInk = inkRows().first;
    line->object->SetActive(true);
    link->Get<ui::Text>()->color = Color::Hex(0xFF0000, 0);
    const auto [bottom, top] = inkRows();
    // Rows count upwards, so below means smaller. With the lowest ink at row 900 the line's top
    // may be 898 at most, which leaves row 899 empty between them.
    EXPECT_LT(top, lowestInk - 1) << words;
    EXPECT_GT(bottom, lowestInk - 20) << words << ": and close under them";
    // Earlier scenes stay on the screen, so without this the next words would be photographed
    // together with these.
    link->DestroyNow();
  }
}

TEST_F(UiKit, LinksSideBySideAreUnderlinedAtOneDepthWhetherOrNotTheirWordsHaveDescenders) {
  const auto underline = [&](const char* words) {
    const auto link = Show(fmt::format(
        "<Object size='600 100'><Text text='{}' wrap='false'/><UnderLineText linkText='.'/></Object>", words));
    Step();
    // The lower edge is read as an offset from the parent. The two links have the same box, so
    // equal offsets mean lines at the same depth on the screen.
    return link->Child("Underline")->OffsetMin().y;
  };
  const float plain = underline("Datenschutz");
  EXPECT_LT(plain, 0) << "below the descenders that the face can have";
  // The first word has no letter that reaches below the baseline, the second has several g's.
  // Equal depths show that the line is placed by the face and not by the letters in use.
  EXPECT_FLOAT_EQ(plain, underline("Nutzungsbedingungen"));
}

TEST_F(UiKit, JustifiedLinesFillTheWidthButForTheLast) {
  const std::vector<std::string> words{"a", "b", "c", "d", "e"};
  // The numbers are the blanks that each gap gets and the extra ones to spread over the gaps. Five
  // words have four gaps: with 1 extra they are 2, 1, 1, 1 blanks wide, with 2 they are 1, 2, 1, 2
  // and with 3 they are 2, 1, 2, 2. Each word, the last included, is followed by at least one
  // blank.
  EXPECT_EQ(TwoPointText::JoinWords(words, 1, 1), "a  b c d e ");
  EXPECT_EQ(TwoPointText::JoinWords(words, 1, 2), "a b  c d  e ");
  EXPECT_EQ(TwoPointText::JoinWords(words, 1, 3), "a  b c  d  e ");

  const auto text = Show("<Object size='400 600'><TwoPointText text='one two three extraordinary end'/></Object>")
                        ->Get<TwoPointText>();
  const std::string shown = text->ShownText();
  const std::vector<size_t> starts = text->LineStartsOf(shown);
  ASSERT_EQ(starts.size(), 2u);
  // Justifying adds whole blanks, so the first line can only come near to 400. It is trimmed first
  // because the blank behind its last word takes no visible room.
  EXPECT_NEAR(text->WidthOf(strings::Trim(shown.substr(0, starts[1]))), 400, 2 * text->WidthOf("i i"));
  EXPECT_EQ(shown.substr(starts[1]), "extraordinary end");

  // With no width there is nothing to fill and no line to break, so the text has to come through
  // unchanged.
  text->object->SetWidth(0);
  text->SetText("no room at all");
  EXPECT_EQ(text->ShownText(), "no room at all");
}

TEST_F(UiKit, LoadingDotsSwellInTurnAndWrap) {
  const auto dots = Instantiate("Prefabs/Loading/Dots");
  // Turns the scale back into the share of the swelling that a dot has: 0.5 is a dot at rest,
  // weight 0, and 1 a full one, weight 1. A weight of 0.75 is thus a scale of 0.875.
  const auto weight = [&](int dot) { return dots->ChildAt(dot)->Scale().x * 2 - 1; };
  StepSeconds(0.25);
  EXPECT_NEAR(weight(0), 0.75, 0.01);
  EXPECT_NEAR(weight(1), 0.25, 0.01);
  StepSeconds(2);
  // The first dot now shares the swelling with the third instead of the second, so the turn passes
  // between the two ends of the row.
  EXPECT_NEAR(weight(0), 0.75, 0.03);
  EXPECT_NEAR(weight(2), 0.25, 0.03);
}

TEST_F(UiKit, APanelIsPinchedAboutTheFingersAndSurvivesTheirMeeting) {
  const auto panel = Show("<Object stretch='0'><Image/><UiPanelZoom/></Object>");
  Input& input = Input::Instance();
  // Both fingers land on one point, so their distance starts at 0 and cannot serve as the base of
  // a ratio.
  input.FeedDown(0, {540, 960});
  input.FeedDown(1, {540, 960});
  Step(2);
  for (const float reach : {50.0f, 100.0f}) {
    input.FeedMove(0, {540 - reach, 960});
    input.FeedMove(1, {540 + reach, 960});
    Step();
  }
  // The fingers are 100 apart after the first move and 200 after the second, which doubles the
  // panel. Opening from 0 to 100 adds nothing to the scale. Their midpoint never leaves x = 540,
  // so the panel's centre stays there too.
  EXPECT_EQ(panel->Scale(), Vec2(2, 2));
  EXPECT_EQ(panel->Position().x, 540);
}

TEST_F(UiKit, ACardSettlesOnTheCellThatItMet) {
  const auto card = Show(R"(
    <Object><Image/><MyDrag panel=".."/><Object><Object><BoxCollider isTrigger="true"/><coll/></Object></Object></Object>
    <Object name="Cell" at="0 400" layer="9"><BoxCollider/></Object>)");
  // The cell's centre is 400 above the middle of the screen, at (540, 1360). The card is let go at
  // (560, 1330), off by 20 and 30, so ending exactly on the centre shows that it was drawn there
  // and not merely dropped.
  Gesture({{540, 960}, {540, 1100}, {560, 1330}});
  StepSeconds(0.5);
  EXPECT_EQ(card->Parent()->Name(), "Cell");
  EXPECT_EQ(card->Position(), Vec2(540, 1360));
}

TEST_F(UiKit, ACardThatMetNoCellStaysWhereItWasDropped) {
  const auto card = Show(R"(
    <Object><Image/><MyDrag panel=".."/><Object><Object><BoxCollider isTrigger="true"/><coll/></Object></Object></Object>)");
  Gesture({{540, 960}, {500, 900}, {300, 700}});
  StepSeconds(0.5);
  EXPECT_EQ(card->Position(), Vec2(300, 700));
}

TEST_F(UiKit, APanelMakesRoomForANotchOnce) {
  Screen::SetUnsafeBands({.top = 80});
  const auto panel = Show("<Object stretch='0'><SafeAreaAdapt/></Object>");
  // Several frames pass so that an inset applied in each of them would show: once gives 1920 - 80
  // = 1840, twice would give 1760.
  Step(3);
  EXPECT_EQ(panel->WorldBounds().max.y, 1840);
}

TEST_F(UiKit, ARectanglesEdgesFollowItsPivotSizeAndScale) {
  struct Case {
    const char* placement;
    Rect edges;
  };
  // In the last case the pivot is the top left corner, placed at (10, 20), so left and top are the
  // position itself. The right edge is 10 + 200 * 2 = 410 and the bottom one 20 - 100 * 3 = -280.
  for (const auto& [placement, edges] :
       {Case{"size='200 100'", {{-100, -50}, {100, 50}}}, Case{"size='200 100' scale='2'", {{-200, -100}, {200, 100}}},
        Case{"size='200 100' pivot='0 1' at='10 20' scale='2 3'", {{10, -280}, {410, 20}}}}) {
    const auto panel = Show(fmt::format("<Object {}/>", placement));
    EXPECT_EQ(RectTransformExt::GetAnchoredPositionLeft(*panel), edges.min.x) << placement;
    EXPECT_EQ(RectTransformExt::GetAnchoredPositionBottom(*panel), edges.min.y) << placement;
    EXPECT_EQ(RectTransformExt::GetAnchoredPositionRight(*panel), edges.max.x) << placement;
    EXPECT_EQ(RectTransformExt::GetAnchoredPositionTop(*panel), edges.max.y) << placement;
  }
}

TEST(BezierTool, APathLeavesOutItsStartAndEndsAtItsEnd) {
  // Two steps give the points at t = 1/2 and t = 1. For the quadratic curve the middle is a
  // quarter of the start, half of the control point and a quarter of the end: (0 + 0 + 2, 0 + 4 +
  // 2) = (2, 6). The cubic one weighs its four points 1/8, 3/8, 3/8, 1/8 and gives (4, 6).
  EXPECT_THAT(BezierTool::Bezier2Path(2, {0, 0}, {0, 8}, {8, 8}), ElementsAre(Vec2(2, 6), Vec2(8, 8)));
  EXPECT_THAT(BezierTool::Bezier3Path(2, {0, 0}, {0, 8}, {8, 8}, {8, 0}), ElementsAre(Vec2(4, 6), Vec2(8, 0)));
  EXPECT_THAT(BezierTool::Bezier2Path(0, {0, 0}, {0, 8}, {8, 8}), testing::IsEmpty());
  EXPECT_THAT(BezierTool::Bezier2Path(1, {3, 3}, {3, 3}, {3, 3}), ElementsAre(Vec2(3, 3)));
}

TEST_F(UiKit, ANoticeStoppedMidwayStaysActiveUntilItStartsAgain) {
  const auto notice = Show("<Object><Image/><AuToFade/></Object>");
  const auto fade = notice->Get<AuToFade>();
  fade->StartFade(1, 0, 1, 0);
  StepSeconds(0.5);
  // Stopping sets the alpha but does not finish the fade: nothing hides the notice afterwards,
  // however long it waits, and it goes on calling itself fading.
  fade->StopFade(0);
  StepSeconds(2);
  EXPECT_TRUE(notice->IsActive() && fade->IsFading());
  EXPECT_EQ(notice->Get<ui::Image>()->color.a, 0);

  // The first alpha is set by the call itself, before a frame has passed. The notice also hides at
  // the end of a fade to 0.5, so hiding depends on the fade being over and not on reaching 0.
  fade->StartFade(1, 0.5f, 1, 0);
  EXPECT_EQ(notice->Get<ui::Image>()->color.a, 1);
  StepSeconds(0.5);
  EXPECT_NEAR(notice->Get<ui::Image>()->color.a, 0.75, 0.02);
  StepSeconds(0.6);
  EXPECT_FALSE(notice->IsActive());
}

TEST_F(UiKit, TheRelayTellsEachEventToItsOwnCallbackAndSomeToTheSharedOne) {
  // The events are handed straight to the relay below, so it needs neither an Image nor fingers.
  const auto relay = Show("<Object><MyOnPoint/></Object>")->Get<MyOnPoint>();
  std::string heard;
  const auto note = [&](char letter) { return MyOnPoint::Handler(relay, [&, letter](auto&) { heard += letter; }); };
  relay->SetClickAction(note('c'));
  relay->SetEnterAction(note('n'));
  relay->SetExitAction(note('x'));
  relay->SetDownAction(note('d'));
  relay->SetUpAction(note('u'));
  relay->SetBeginDragAction(note('b'));
  relay->SetDragAction(note('g'));
  relay->SetEndDragAction(note('e'));
  relay->SetDropAction(note('p'));
  relay->SetSelectAction(note('s'));
  relay->SetDeselectAction(note('l'));
  using Event = void (MyOnPoint::*)(const PointerEvent&);
  struct Case {
    Event deliver;
    bool outAfterDragAndClick;
    std::string heard;
  };
  // The rows run in order on one relay and depend on each other. A drag makes the next click go
  // unheard, even by the shared callback, and that click uses up the effect, so the one after it
  // is heard. An end of drag clears it as well, which is why the last click counts.
  const std::vector<Case> cases{
      {&MyOnPoint::OnPointerClick, false, "c"}, {&MyOnPoint::OnPointerClick, true, "co"},
      {&MyOnPoint::OnPointerDown, true, "d"},   {&MyOnPoint::OnPointerEnter, true, "n"},
      {&MyOnPoint::OnPointerExit, false, "xo"}, {&MyOnPoint::OnPointerUp, false, "uo"},
      {&MyOnPoint::OnDrop, false, "po"},        {&MyOnPoint::OnSelect, true, "s"},
      {&MyOnPoint::OnDeselect, false, "lo"},    {&MyOnPoint::OnBeginDrag, true, "b"},
      {&MyOnPoint::OnDrag, false, "g"},         {&MyOnPoint::OnPointerClick, true, ""},  // ends the drag's click
      {&MyOnPoint::OnPointerClick, false, "c"}, {&MyOnPoint::OnDrag, true, "go"},
      {&MyOnPoint::OnEndDrag, false, "eo"},     {&MyOnPoint::OnPointerClick, false, "c"},
  };
  for (const Case& test : cases) {
    // One value serves for both flags, and they matter only to drag and click: the other events
    // tell the shared callback, or do not, whatever the flags are.
    relay->SetOutAction(test.outAfterDragAndClick, test.outAfterDragAndClick, note('o'));
    ((*relay).*test.deliver)(PointerEvent{});
    EXPECT_EQ(std::exchange(heard, ""), test.heard) << &test - cases.data();
  }
}

// The line is as long as the text, and breaks where the text's words, added up without the blanks between them,
// reach the width; words that each fill a line give it a blank at each wrap.
TEST_F(UiKit, AnUnderlineBreaksWhereItsTextWrapsAndStrikesWithDashes) {
  const std::string words = "Wonderful Beautiful Marvelous";
  const auto probe = Show(fmt::format("<Object size='900 400'><Text text='{}'/></Object>", words))->Get<ui::Text>();
  // The width of the narrow case comes from the widest word, so that it holds in whatever face is
  // loaded: at 1.3 times that width each word fits, but no two of them do.
  const float widest =
      std::max({probe->WidthOf("Wonderful"), probe->WidthOf("Beautiful"), probe->WidthOf("Marvelous")});
  struct Case {
    int width;
    const char* type;
    char stroke;
    std::vector<std::string> segments;
  };
  for (const Case& test :
       {Case{900, "Bottom", '_', {words}}, Case{900, "Center", '-', {words}},
        Case{static_cast<int>(widest * 1.3f), "Center", '-', {"Wonderful", "Beautiful", "Marvelous"}},
        Case{0, "Bottom", '_', {}}}) {
    const auto link =
        Show(fmt::format("<Object size='{} 400'><Text text='{}'/><UnderLineText linkText='.' "
                         "underLineType='{}'/></Object>",
                         test.width, words, test.type));
    Step(2);
    SCOPED_TRACE(test.width);
    const auto line = link->Child<ui::Text>("Underline");
    const std::string drawn = line->GetText();
    // Only strokes and blanks may be drawn. An empty line passes as well, which is what the case
    // without width relies on, as it goes no further than the checks on the copy.
    EXPECT_EQ(drawn.find_first_not_of(std::string(" ") + test.stroke), std::string::npos);
    EXPECT_FALSE(line->takesHits);
    EXPECT_FALSE(line->object->Get<UnderLineText>()->autoLink) << "the copy carries the text's components";
    EXPECT_EQ(line->object->ChildCount(), 0) << "and does not underline itself";
    if (test.segments.empty()) continue;
    const std::vector<std::string> pieces = strings::Split(drawn, ' ');
    ASSERT_EQ(pieces.size(), test.segments.size()) << drawn;
    const float stroke = line->WidthOf(std::string(1, test.stroke));
    // The last piece is not measured. The whole line is as long as the text with its blanks, while
    // the breaks go by the words alone, so what is left for the end need not match the last word.
    for (size_t k = 0; k + 1 < pieces.size(); ++k) {
      EXPECT_NEAR(line->WidthOf(pieces[k]), probe->WidthOf(test.segments[k]), stroke) << k;
    }
    if (pieces.size() == 1) EXPECT_NEAR(line->WidthOf(drawn), probe->WidthOf(words), stroke / 2 + 0.5f);
  }
}

// Pressed by a tap; highlighted when a finger pressed elsewhere comes over it; normal again when it leaves.
TEST_F(UiKit, AButtonTellsEachChangeOfItsLook) {
  const auto root = Show(R"(<Object stretch="0">
      <Object name="Pad" x="-300" size="200"><Image/></Object>
      <Object name="Key" x="300" size="200"><Image/><Button_My/></Object>
    </Object>)");
  const auto button = root->Child<Button_My>("Key");
  std::string told;
  const auto note = [&](char look) { return Action{root, [&told, look] { told += look; }}; };
  button->OnNormal = note('n');
  button->OnHighlighted = note('h');
  button->OnPressed = note('p');
  button->OnDisabled = note('d');
  Step();
  // The keys are centred at x = 240 and x = 840 and are 200 wide, so 400 and 600 lie in the gap
  // between them and the finger reaches Key only with its last point.
  Gesture({{840, 960}});
  Gesture({{240, 960}, {400, 960}, {600, 960}, {840, 960}});
  button->interactable = false;
  Step();
  // In order: n before anything is touched, p and n for the tap, h and n for the finger that
  // slides in and lifts, d for the loss of interactable.
  EXPECT_EQ(told, "npnhnd");
}

TEST_F(UiKit, AFlipBookTurnsAtItsRateAndStandsStillWithoutOne) {
  for (const int rate : {10, 0}) {
    const auto book =
        Show(fmt::format("<Object><Image sprite='Icons/puzzle'/><ChangeAnimationTexture mChangeRate='{}' "
                         "mChangeSprite='Icons/puzzle, Icons/wifi-off, Icons/help-circle'/></Object>",
                         rate));
    std::vector<std::string> seen;
    for (int frame = 0; frame < 27; ++frame) {
      Step();
      const std::string& name = book->Get<ui::Image>()->sprite.name;
      // Only changes are noted, so the list shows the order of the pictures and not how long each
      // stood.
      if (seen.empty() || seen.back() != name) seen.push_back(name);
    }
    // Four turns fit into the 27 frames. The third has to go from the last picture back to the
    // first, so the wrap is covered too.
    const std::vector<std::string> turning{"Icons/puzzle", "Icons/wifi-off", "Icons/help-circle", "Icons/puzzle",
                                           "Icons/wifi-off"};
    EXPECT_EQ(seen, rate ? turning : std::vector<std::string>{"Icons/puzzle"}) << rate;
  }
}

TEST_F(UiKit, ARotationTurnsAFullCircleIn18Seconds) {
  const auto turning = Show("<Object><SelfRotation/></Object>");
  StepSeconds(4.5);
  EXPECT_NEAR(WrapDegrees(turning->WorldAngle()), 90, 0.5);
  StepSeconds(13.5);
  // After a full circle the angle may lie just below 360 or just above 0. The shortest turn from 0
  // is small in both cases, where a plain comparison would fail in one.
  EXPECT_NEAR(ShortestTurn(0, turning->WorldAngle()), 0, 0.5);
}

TEST_F(UiKit, TwoLinksAreCentredAsAPairEvenWhenOneWraps) {
  const auto pair = [&](int termsWidth) {
    const auto links = Show(fmt::format(R"(<Object size='10 10'><LineToMidPos/>
      <Object name="PrivacyPolicy" size="900 80"><Text text="Privacy Policy"/></Object>
      <Object name="TermsOfService" size="{} 80"><Text text="Terms of Service"/></Object></Object>)",
                                        termsWidth));
    Step();
    return std::pair(links->AnchoredPosition().x, links->Child<ui::Text>("PrivacyPolicy")->PreferredWidth());
  };
  const auto terms = Show("<Object size='900 80'><Text text='Terms of Service'/></Object>")->Get<ui::Text>();
  const auto [wide, privacy] = pair(900);
  // The parent is moved by half the difference of the widths. With 300 and 200 the pair reaches
  // from -300 to 200 about the parent, so a shift of 50 makes it -250 to 250.
  EXPECT_FLOAT_EQ(wide, (privacy - terms->PreferredWidth()) / 2);
  const float widestWord = std::max({terms->WidthOf("Terms"), terms->WidthOf("of"), terms->WidthOf("Service")});
  // At 100 wide the second link puts each word on its own line, so its room is that of its widest
  // word and not of its box or its whole text.
  EXPECT_FLOAT_EQ(pair(100).first, (privacy - widestWord) / 2);

  // A link that shrinks to hold its name on one line takes the room of its smaller size, and the other link, which
  // fits as it is, takes that size too.
  const auto links = Show(R"(<Object size='10 10'><LineToMidPos/>
      <Object name="PrivacyPolicy" size="900 80"><Text text="Privacy Policy" size="40"/></Object>
      <Object name="TermsOfService" size="200 80"><Text text="Terms of Service" size="40" wrap="false" minSize="10"/>
      </Object></Object>)");
  Step();
  const auto policy = links->Child<ui::Text>("PrivacyPolicy");
  const auto shrunk = links->Child<ui::Text>("TermsOfService");
  // Guards the rest of the test: if the name fitted at 40, nothing would have shrunk and the equal
  // sizes would prove nothing.
  ASSERT_LT(shrunk->FittedSize(), 40);
  EXPECT_FLOAT_EQ(policy->FittedSize(), shrunk->FittedSize());
  EXPECT_NEAR(links->AnchoredPosition().x, (policy->DrawnRect().Width() - shrunk->DrawnRect().Width()) / 2, 1);
}

TEST_F(UiKit, APageThatFitsItsHeightShowsItsTopAndBottomWholeOnAShortScreenAndIsLeftAloneOnATallOne) {
  // The page is shrunk only when the screen is shorter than its 1600, and never enlarged. On the
  // short screen the title's top, 740 + 50 = 790 above the middle, would pass the edge at 675;
  // scaled by 0.84375 it comes to about 667.
  const struct {
    glm::ivec2 screen;
    float scale;
  } cases[] = {{{1080, 1920}, 1}, {{1080, 2400}, 1}, {{1080, 1350}, 1350.0f / 1600}};
  for (const auto& [screen, scale] : cases) {
    Screen::SetSize(screen.x, screen.y);
    const Handle<Object> page = Show(R"(
        <Object name="Page" stretch="0">
          <FitsHeight height="1600"/>
          <Object name="Backdrop" stretch="0"/>
          <Object name="Title" size="900 100" y="740"/>
          <Object name="Button" size="600 100" y="-740"/>
        </Object>)");
    Step();
    const std::string name = fmt::format("{}x{}", screen.x, screen.y);
    EXPECT_FLOAT_EQ(page->Scale().y, scale) << name;
    // A stretched child of a shrunk page would leave a border, so the page itself has to grow in
    // its own units: 1080 / 0.84375 = 1280 wide and 1600 high.
    const Rect backdrop = page->Child("Backdrop")->WorldBounds();
    EXPECT_NEAR(backdrop.min.y, 0, 0.5f) << name << ": the backdrop still fills the screen";
    EXPECT_NEAR(backdrop.max.y, screen.y, 0.5f) << name;
    EXPECT_NEAR(backdrop.max.x, screen.x, 0.5f) << name;
    EXPECT_LE(page->Child("Title")->WorldBounds().max.y, screen.y + 0.5f) << name;
    EXPECT_GE(page->Child("Button")->WorldBounds().min.y, -0.5f) << name;
  }
}

TEST_F(UiKit, AShrunkPageKeepsItsTextsAtTheCaptionsSizeAndAScrollingListAtTheScreensScaleAsSoonAsItShows) {
  Screen::SetSize(1080, 1350);
  const Handle<Object> page = Show(R"(
      <Object name="Page" stretch="0">
        <FitsHeight height="1600"/>
        <Object name="Caption" size="900 200" y="300"><Text size="32" text="Small words"/></Object>
        <Object name="Title" size="900 200" y="600"><Text size="64" text="Large words"/></Object>
        <Object name="List" stretch="0" active="false">
          <KeepsScreenScale/>
          <Object name="Cell" size="900 200"><Text size="32" text="A cell"/></Object>
        </Object>
      </Object>)");
  const float scale = 1350.0f / 1600;
  ASSERT_FLOAT_EQ(page->Scale().y, scale) << "fitted as it wakes";
  Step();
  const Handle<ui::Text> caption = page->Child<ui::Text>("Caption");
  // A size of 32 would appear as 27 on this page, so the text's own size is raised until it
  // appears at the least size. The title's 64 appears as 54 and is left as it is.
  EXPECT_NEAR(caption->FittedSize() * scale, FitsHeight::kLeastTextSize, 0.01f) << "shown at the caption's size";
  EXPECT_FLOAT_EQ(page->Child<ui::Text>("Title")->size, 64) << "large enough already";

  const Handle<Object> list = page->Child("List");
  list->SetActive(true);
  EXPECT_NEAR(list->WorldBounds().Width(), 1080, 0.5f) << "at the screen's scale before the next layout";
  Step();
  EXPECT_FLOAT_EQ(list->Child<ui::Text>("Cell")->size, 32) << "the list's texts are not shrunk, nor raised";

  // A size that the screen's code gives later is its own; a text that shows later is raised as it shows.
  caption->size = 30;
  const Handle<Object> later =
      InstantiateXml(R"(<Object size="900 200"><Text size="24" text="Later"/></Object>)", page);
  Step(2);
  EXPECT_FLOAT_EQ(caption->size, 30);
  EXPECT_NEAR(later->Get<ui::Text>()->size, FitsHeight::kLeastTextSize / scale, 0.01f);
}

TEST_F(UiKit, AHeaderKeepsToTheColumnAlsoWhereCodeMovesIt) {
  Screen::SetSize(1440, 1920);
  const Handle<Object> title = Show(R"(<Object anchor="top" stretchX="54 54" height="120"><KeepsToColumn/></Object>)");
  Step();
  // The column is 1080 wide and centred, so on 1440 it leaves 180 at each side, which comes on top
  // of the header's own 54.
  EXPECT_NEAR(title->WorldBounds().min.x, 54 + 180, 0.5f);
  EXPECT_NEAR(title->WorldBounds().max.x, 1440 - 54 - 180, 0.5f);
  title->SetOffsetMin({150, title->OffsetMin().y});
  // Three frames, so that a margin added again in each of them would show as more than one 180.
  Step(3);
  EXPECT_NEAR(title->WorldBounds().min.x, 150 + 180, 0.5f) << "moved, and kept to the column once";
  EXPECT_NEAR(title->WorldBounds().max.x, 1440 - 54 - 180, 0.5f);
}

TEST_F(UiKit, ACardKeepsClearOfItsPagesBarsAndItsSceneGivesWayInHeightAlone) {
  Screen::SetSize(1080, 1350);
  const Handle<Object> page = InstantiateXml(R"(
      <Object><Canvas/>
        <Object name="Top" anchor="top" stretchX="0 0" height="200"><ScreenBar/></Object>
        <Object name="Tabs" anchor="bottom" stretchX="0 0" height="180"><ScreenBar/></Object>
        <Object name="Card" size="900 1240">
          <FitsRoom/>
          <Object name="Art" anchor="top" size="900 520"><GivesWay below="../Title" crops="true"/></Object>
          <Object name="Title" anchor="bottom" stretchX="0 0" height="100" y="600"/>
        </Object>
      </Object>)");
  // A card over everything, in a canvas of its own, takes no notice of the page's bars.
  const Handle<Object> over =
      InstantiateXml(R"(<Object><Canvas/><Object size="900 1240"><FitsRoom/></Object></Object>)");
  Step(2);
  // The bars leave the card 216 to 1114, which is 898 for a height of 1240, so it has to shrink.
  // The 36 is the gap kept to a bar, or to the edge of the screen where there is none.
  const Rect card = page->Child("Card")->WorldBounds();
  EXPECT_NEAR(card.min.y, 180 + 36, 0.5f);
  EXPECT_NEAR(card.max.y, 1350 - 200 - 36, 0.5f);
  const Rect art = page->Child("Card/Art")->WorldBounds();
  // The picture gives up height only, which is why its width is checked beside the 24 that it
  // keeps above and below.
  EXPECT_NEAR(art.Width(), 900, 0.5f);
  EXPECT_NEAR(art.max.y, card.max.y - 24, 0.5f);
  EXPECT_NEAR(art.min.y, page->Child("Card/Title")->WorldBounds().max.y + 24, 0.5f);
  EXPECT_NEAR(over->ChildAt(0)->WorldBounds().min.y, (1350 - 1240) / 2, 0.5f) << "it fits the screen as it is";

  page->Child("Tabs")->SetActive(false);
  Step(2);
  EXPECT_NEAR(page->Child("Card")->WorldBounds().min.y, 36, 0.5f) << "a hidden bar leaves its room to the card";
}

}  // namespace
}  // namespace devava
