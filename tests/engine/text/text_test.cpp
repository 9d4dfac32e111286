#include "engine/ui/text.h"

#include "engine/text/shaped_text.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;

class TextLayout : public EngineTest {
 protected:
  Handle<ui::Text> text = Object::Create("Label")->Add<ui::Text>();
};

TEST_F(TextLayout, WrapsAtBlanksLineFeedsAndInsideOverlongWords) {
  text->object->SetWidth(text->WidthOf("one two"));
  EXPECT_THAT(text->LineStartsOf("one two   one\n\nä two"), ElementsAre(0, 10, 14, 15));
  EXPECT_THAT(text->LineStartsOf("<b>one</b> two one"), ElementsAre(0, 15));
  EXPECT_THAT(text->LineStartsOf(""), ElementsAre(0));
  text->object->SetWidth(text->WidthOf("mmm"));
  EXPECT_THAT(text->LineStartsOf("mmmmmmm"), ElementsAre(0, 3, 6));
  text->object->SetWidth(0);
  EXPECT_THAT(text->LineStartsOf("ab"), ElementsAre(0, 1));
  text->wrap = false;
  EXPECT_THAT(text->LineStartsOf("one two"), ElementsAre(0));
}

TEST_F(TextLayout, ShrinksUntilItFitsWithItsWordsWhole) {
  text->SetText("Congratulations");
  text->object->SetSize({text->PreferredWidth() * 0.75f, 60});
  EXPECT_TRUE(text->Overflows());
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 2 * 1.25f * 42);

  text->minSize = 20;
  text->object->SetHeight(500);
  EXPECT_EQ(text->FittedSize(), 31);
  EXPECT_FALSE(text->Overflows());

  text->object->SetSize({30, 30});
  EXPECT_EQ(text->FittedSize(), 20);
  EXPECT_TRUE(text->Overflows());
}

TEST_F(TextLayout, OnlyKnownTagsAreTags) {
  const float plain = text->WidthOf("HH");
  EXPECT_FLOAT_EQ(text->WidthOf("<color=#FF0000>H</color>H"), plain);
  EXPECT_FLOAT_EQ(text->WidthOf("<size=84>H</size>H"), plain * 1.5f);
  for (const char* literal : {"<i>HH", "HH</b>", "<size=x>HH", "<color=#F>HH", "HH<", "HH\xFF"}) {
    EXPECT_GT(text->WidthOf(literal), plain) << literal;
  }
  text->rich = false;
  EXPECT_GT(text->WidthOf("<b>HH</b>"), plain);
}

TEST_F(TextLayout, ArabicIsJoinedAndItsLinesRunFromTheRight) {
  EXPECT_LT(text->WidthOf("ببب"), 2.5f * text->WidthOf("ب"));

  // The colours mark the first and the second word; the third wraps.
  const ShapedText shaped("<color=#FF0000>لغز</color> <color=#0000FF>12</color> جديد", true, true);
  const ShapedText::Format format{.size = 42, .wrapWidth = text->WidthOf("لغز 12") + 1};
  const std::vector<PlacedGlyph> glyphs = shaped.Place(shaped.Break(format), format, {}, {0, 1});
  const auto find = [&](std::optional<Color> color) { return *std::ranges::find(glyphs, color, &PlacedGlyph::color); };
  EXPECT_GT(find(Color::Hex(0xFF0000)).pen.x, find(Color::Hex(0x0000FF)).pen.x);
  EXPECT_LT(find(std::nullopt).pen.y, find(Color::Hex(0x0000FF)).pen.y - 30);
}

TEST_F(TextLayout, EveryDigitTakesTheRoomOfAZero) {
  for (const bool bold : {false, true}) {
    text->weight = bold ? ui::Text::Weight::Bold : ui::Text::Weight::Medium;
    const float zero = text->WidthOf("0");
    for (const char* number : {"1", "4", "7", "11", "14", "44"}) {
      EXPECT_FLOAT_EQ(text->WidthOf(number), zero * std::strlen(number)) << number << (bold ? " bold" : "");
    }
    EXPECT_FLOAT_EQ(text->WidthOf("14 4"), text->WidthOf("88 8")) << "kerning goes too";
    EXPECT_FLOAT_EQ(text->WidthOf("\u0661\u0664"), 2 * text->WidthOf("\u0660")) << "Arabic-Indic digits";
  }
  // Each figure stands in the middle of its room.
  const ShapedText shaped("1", true, false);
  const ShapedText::Format format{.size = 100, .wrapWidth = 9999};
  const PlacedGlyph one = shaped.Place(shaped.Break(format), format, {}, {}).front();
  EXPECT_GT(one.pen.x, 5);
}

TEST_F(TextLayout, FallbackFontsSupplyWhatTheTypefaceLacks) {
  const ShapedText shaped("Añß لغز Яλ 拼图 ★✓", false, false);
  const ShapedText::Format format{.size = 42, .wrapWidth = 9999};
  for (const PlacedGlyph& glyph : shaped.Place(shaped.Break(format), format, {}, {})) EXPECT_NE(glyph.id.index, 0u);
}

}  // namespace
}  // namespace devava
