#include "engine/ui/text.h"

#include <map>

#include "engine/core/strings.h"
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

TEST_F(TextLayout, ABalancedTextSharesItsWordsOutOverAsManyLinesAsItNeeds) {
  text->object->SetWidth(text->WidthOf("one two three"));
  EXPECT_THAT(text->LineStartsOf("one two three four"), ElementsAre(0, 14));
  text->balanced = true;
  EXPECT_THAT(text->LineStartsOf("one two three four"), ElementsAre(0, 8));
  EXPECT_THAT(text->LineStartsOf("one two three"), ElementsAre(0)) << "a line that fits stays whole";
  EXPECT_THAT(text->LineStartsOf("one two three four five"), ElementsAre(0, 14)) << "no more lines than it needs";
  text->object->SetWidth(text->WidthOf("one two three."));
  EXPECT_THAT(text->LineStartsOf("one two three. Four!"), ElementsAre(0, 15)) << "each sentence keeps its line";
  EXPECT_THAT(text->LineStartsOf("one two three four!"), ElementsAre(0, 8));
  text->SetText("one two three four");
  EXPECT_LT(text->DrawnRect().Width(), text->WidthOf("one two three"));
  text->object->SetWidth(text->WidthOf("mmm"));
  EXPECT_THAT(text->LineStartsOf("mmmmmmm"), ElementsAre(0, 3, 6)) << "an overlong word is cut as before";
}

TEST_F(TextLayout, ACompoundBreaksAtItsHyphenOnlyWhereTheLineHoldsNoBlank) {
  // "ganhar quebra-" fits, but the compound goes down whole.
  text->object->SetWidth(text->WidthOf("ganhar quebra-cabe"));
  EXPECT_THAT(text->LineStartsOf("ganhar quebra-cabeças"), ElementsAre(0, 7));
  text->object->SetWidth(text->WidthOf("quebra-cabe"));
  EXPECT_THAT(text->LineStartsOf("quebra-cabeças"), ElementsAre(0, 7));
}

TEST_F(TextLayout, JapaneseLinesNeitherStartWithAClosingMarkNorEndWithAnOpeningOne) {
  text->object->SetWidth(text->WidthOf("パズル"));
  // Each character is three bytes.
  EXPECT_THAT(text->LineStartsOf("パズルパズル"), ElementsAre(0, 9));
  EXPECT_THAT(text->LineStartsOf("パズルー"), ElementsAre(0, 6));
  EXPECT_THAT(text->LineStartsOf("ゲット。"), ElementsAre(0, 6));
  EXPECT_THAT(text->LineStartsOf("ああ「あ」"), ElementsAre(0, 6));
  EXPECT_THAT(text->LineStartsOf("パズル!"), ElementsAre(0, 6));
  // A number and the counter after it share a line: "集滿120" fits, but "120" goes down with "片".
  text->object->SetWidth(text->WidthOf("集滿120"));
  EXPECT_THAT(text->LineStartsOf("集滿120片葉子"), ElementsAre(0, 6, 15));
  // Japanese breaks between its phrases, "葉っぱを" and "集めよう。", where "集めよ" would still fit.
  text->object->SetWidth(text->WidthOf("葉っぱを集めよ"));
  EXPECT_THAT(text->LineStartsOf("葉っぱを集めよう。"), ElementsAre(0, 12));
  // The polite prefix begins the phrase of its word, and "ください" stays whole.
  text->object->SetWidth(text->WidthOf("もう一度お試"));
  EXPECT_THAT(text->LineStartsOf("もう一度お試しください。"), ElementsAre(0, 12, 21));
  text->object->SetWidth(text->WidthOf("お試しくださ"));
  EXPECT_THAT(text->LineStartsOf("お試しください。"), ElementsAre(0, 9));
  // A phrase longer than the line breaks between its characters.
  text->object->SetWidth(text->WidthOf("ルーレッ"));
  EXPECT_THAT(text->LineStartsOf("ルーレット"), ElementsAre(0, 12));
}

TEST_F(TextLayout, ThaiWrapsBetweenItsWordsThoughItWritesNoBlanks) {
  // "ปลดล็อก" (unlock) and "จิ๊กซอว์" (jigsaw): a line fits the first word and a part of the next syllable.
  text->object->SetWidth(text->WidthOf("ปลดล็อกจิ๊"));
  EXPECT_THAT(text->LineStartsOf("ปลดล็อกจิ๊กซอว์"), ElementsAre(0, 21));
  EXPECT_THAT(text->LineStartsOf("ปลดล็อก จิ๊กซอว์"), ElementsAre(0, 22));
}

/// The lines that a text would take in the label, without the blanks at which they wrap.
std::vector<std::string> LinesOf(ui::Text& label, std::string_view text) {
  std::vector<size_t> starts = label.LineStartsOf(text);
  starts.push_back(text.size());
  std::vector<std::string> lines;
  for (size_t line = 0; line + 1 < starts.size(); ++line) {
    std::string_view shown = text.substr(starts[line], starts[line + 1] - starts[line]);
    while (shown.ends_with(' ') || shown.ends_with("\u00A0")) shown.remove_suffix(shown.ends_with(' ') ? 1 : 2);
    lines.emplace_back(shown);
  }
  return lines;
}

TEST_F(TextLayout, LinesKeepTogetherWhatAReaderReadsAsOne) {
  struct Case {
    const char* why;
    const char* text;
    /// The label is as wide as the widest of these.
    std::vector<const char*> widths;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a figure keeps the word it counts",
       "Termine des puzzles pour 120 feuilles.",
       {"Termine des puzzles pour 120"},
       {"Termine des puzzles pour", "120 feuilles."}},
      {"in any script", "Собери 120 листьев", {"Собери 120", "120 листьев"}, {"Собери", "120 листьев"}},
      {"and in any digits", "اجمع ١٢٠ ورقة", {"اجمع ١٢٠", "١٢٠ ورقة"}, {"اجمع", "١٢٠ ورقة"}},
      {"a name joined by no-break spaces goes down whole",
       "Joue à la Fête\u00A0du\u00A0Printemps",
       {"Joue à la Fête du", "Fête du Printemps"},
       {"Joue à la", "Fête\u00A0du\u00A0Printemps"}},
      {"and breaks there before inside a word",
       "Fête\u00A0du\u00A0Printemps",
       {"Fête du Print"},
       {"Fête\u00A0du", "Printemps"}},
      {"a short word that opens a sentence goes down with it",
       "Hier staan nog geen puzzels. Kies een afbeelding.",
       {"Hier staan nog geen puzzels. Kies"},
       {"Hier staan nog geen puzzels.", "Kies een afbeelding."}},
      {"in Vietnamese too",
       "Không tải được tranh. Hãy kiểm tra kết nối.",
       {"Không tải được tranh. Hãy"},
       {"Không tải được tranh.", "Hãy kiểm tra kết nối."}},
      {"a short word that closes one stays with the word before",
       "Je hebt je eerste puzzel af. Hier is een cadeautje.",
       {"Je hebt je eerste puzzel af"},
       {"Je hebt je eerste", "puzzel af. Hier is een", "cadeautje."}},
      {"a Chinese clause keeps its first two characters",
       "獲得葉子。集滿120片葉子",
       {"獲得葉子。集滿"},
       {"獲得葉子。", "集滿120片葉子"}},
      {"and its last two", "完成拼圖獲得葉子。", {"完成拼圖獲得葉"}, {"完成拼圖獲", "得葉子。"}},
      {"a Thai clause too, after the blank that opens it",
       "เพื่อรับใบไม้ สะสมครบ 120 ใบ",
       {"เพื่อรับใบไม้ สะสม"},
       {"เพื่อรับใบไม้", "สะสมครบ 120 ใบ"}},
      {"Korean breaks at its blanks only", "퍼즐을 완성했어요", {"퍼즐을 완성"}, {"퍼즐을", "완성했어요"}},
      {"a character beyond sixteen bits is one", "😀😀 one two", {"😀😀 one"}, {"😀😀 one", "two"}},
  };
  for (const Case& c : cases) {
    float width = 0;
    for (const char* fits : c.widths) width = std::max(width, text->WidthOf(fits));
    text->object->SetWidth(width);
    EXPECT_EQ(LinesOf(*text, c.text), c.lines) << c.why;
  }
}

TEST_F(TextLayout, ANameShrinksRatherThanBreakAndPlainWordsWrapAtTheirSize) {
  text->minSize = 30;
  text->object->SetSize({text->WidthOf("Fête du Printemps") - 10, 500});
  text->SetText("Fête\u00A0du\u00A0Printemps");
  EXPECT_LT(text->FittedSize(), 42);
  EXPECT_THAT(text->LineStartsOf(text->GetText()), ElementsAre(0));
  text->SetText("Fête du Printemps");
  EXPECT_EQ(text->FittedSize(), 42);
  EXPECT_THAT(text->LineStartsOf(text->GetText()), ElementsAre(0, 9));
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
  const ShapedText shaped("<color=#FF0000>لغز</color> <color=#0000FF>12،</color> جديد", true, true);
  const ShapedText::Format format{.size = 42, .wrapWidth = text->WidthOf("لغز 12،") + 1};
  const std::vector<PlacedGlyph> glyphs = shaped.Place(shaped.Break(format), format, {}, {0, 1});
  const auto find = [&](std::optional<Color> color) { return *std::ranges::find(glyphs, color, &PlacedGlyph::color); };
  EXPECT_GT(find(Color::Hex(0xFF0000)).pen.x, find(Color::Hex(0x0000FF)).pen.x);
  EXPECT_LT(find(std::nullopt).pen.y, find(Color::Hex(0x0000FF)).pen.y - 30);
}

TEST_F(TextLayout, AMarkOfDirectionHoldsAsBidiSaysIt) {
  // In a right-to-left line, a left-to-right mark keeps the dot at the start of a path on its left.
  for (const float width : {2000.0f, 960.0f, 700.0f}) {
    const ShapedText shaped(
        "احذف مجلد البيانات، فتبدأ اللعبة من جديد. وهو المجلد devava-puzzle داخل "
        "‎<color=#FF0000>.</color><color=#0000FF>local</color>/share في مجلد المنزل،",
        true, true);
    const ShapedText::Format format{.size = 42, .wrapWidth = width};
    const std::vector<PlacedGlyph> glyphs = shaped.Place(shaped.Break(format), format, {}, {0, 1});
    const auto find = [&](std::optional<Color> color) {
      return *std::ranges::find(glyphs, color, &PlacedGlyph::color);
    };
    EXPECT_LT(find(Color::Hex(0xFF0000)).pen.x, find(Color::Hex(0x0000FF)).pen.x) << width;
  }
}

TEST_F(TextLayout, AParagraphReadsTheWayItIsSetThoughItOpensWithAWordOfTheOtherWay) {
  // Whether the Latin name stands right of the Arabic word.
  struct Case {
    std::string_view text;
    TextDirection direction;
    bool latinOnTheRight;
  };
  const Case cases[] = {
      {"Devava لغز", TextDirection::Auto, false},          {"Devava لغز", TextDirection::RightToLeft, true},
      {"12 Devava لغز", TextDirection::RightToLeft, true}, {"لغز Devava", TextDirection::Auto, false},
      {"لغز Devava", TextDirection::LeftToRight, true},
  };
  text->object->SetWidth(2000);
  const auto xOf = [&](std::string_view needle) {
    const size_t offset = text->GetText().find(needle);
    return std::ranges::find(text->DrawnGlyphs(), offset, &PlacedGlyph::offset)->pen.x;
  };
  for (const Case& c : cases) {
    text->direction = c.direction;
    text->SetText(std::string(c.text));
    EXPECT_EQ(xOf("D") > xOf("ل"), c.latinOnTheRight) << c.text << " as " << EnumName(c.direction);
  }
  text->SetText("Devava لغز 12");
  text->direction = TextDirection::RightToLeft;
  EXPECT_GT(xOf("ل"), xOf("1")) << "the figure that ends it stands at the left";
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
    EXPECT_FLOAT_EQ(text->WidthOf("Этап 14"), text->WidthOf("Этап 88")) << "in the face of a Cyrillic line";
  }
  // Each figure stands in the middle of its room.
  const ShapedText shaped("1", true, false);
  const ShapedText::Format format{.size = 100, .wrapWidth = 9999};
  const PlacedGlyph one = shaped.Place(shaped.Break(format), format, {}, {}).front();
  EXPECT_GT(one.pen.x, 5);
}

TEST_F(TextLayout, FallbackFontsSupplyWhatTheTypefaceLacks) {
  const char* samples[] = {
      "Añß لغز Яλ 拼图 ★✓",     "Ещё їжак, ґанок",    "Tiếp tục, ơn trời, Đường", "Zażółć gęślą jaźń",
      "İğne, şık, ıslak",       "ที่นี่ น้ำใส ปลดล็อก",     "क्षमा, हिंदी पज़ल",           "퍼즐을 완성했어요",
      "パズル完成！ステージー", "拼圖完成！繼續收集",
  };
  const ShapedText::Format format{.size = 42, .wrapWidth = 9999};
  for (const char* sample : samples) {
    for (const bool bold : {false, true}) {
      const ShapedText shaped(sample, bold, false);
      const std::vector<PlacedGlyph> glyphs = shaped.Place(shaped.Break(format), format, {}, {});
      EXPECT_FALSE(glyphs.empty()) << sample;
      for (const PlacedGlyph& glyph : glyphs) EXPECT_NE(glyph.id.index, 0u) << sample << (bold ? " in bold" : "");
    }
  }
}

/// The faces of a line's glyphs, in order.
std::vector<uint8_t> FacesOf(std::string_view text) {
  std::vector<uint8_t> faces;
  std::vector<Fonts::Character> characters;
  for (const char32_t code : strings::ToCodePoints(text)) characters.push_back({code, true});
  for (const Fonts::ShapedGlyph& glyph : Fonts::Instance().Shape(characters)) faces.push_back(glyph.id.font);
  return faces;
}

uint8_t FaceOf(std::string_view text) { return FacesOf(text).at(0); }

TEST_F(TextLayout, EachRunOfAScriptIsSetInOneFaceWithTheDigitsAndPunctuationAroundIt) {
  // The face of each glyph, from the left: Latin, Cyrillic, Arabic or Japanese, as each sets its own letters.
  const std::map<char, uint8_t> faces{{'L', FaceOf("a")}, {'C', FaceOf("я")}, {'A', FaceOf("ب")}, {'J', FaceOf("あ")}};
  EXPECT_NE(faces.at('C'), faces.at('L'));
  const auto expect = [&](std::string_view text, std::string_view letters) {
    std::vector<uint8_t> expected;
    for (const char letter : letters) expected.push_back(faces.at(letter));
    EXPECT_EQ(FacesOf(text), expected) << text;
  };
  // The Latin x and the figures belong to the Cyrillic line, whose face has them.
  expect("Монеты x100", "CCCCCCCCCCC");
  expect("Этап 2", "CCCCCC");
  expect("Задание (3/3)", "CCCCCCCCCCCCC");
  expect("«Ґанок», їжак, єнот, пʼять", std::string(26, 'C'));
  // A Cyrillic word in a Latin line takes the face that has it, and the blank and figure after it.
  expect("Level Этап 3", "LLLLLLCCCCCC");
  expect("ステージ 2。", "JJJJJJJ");
  expect("Tiếp tục 12", "LLLLLLLLLLL");
  // Arabic lacks Latin letters, so the Latin word keeps the house face; the figures go with the Arabic before them.
  // The glyphs run from the left, so the Arabic word comes last.
  expect("لغز 12 Puzzle", "LLLLLLAAAAAAA");
  // Thai's and Arabic's faces lack some figures, signs and stops, which come from the face of their own design, not the
  // rounded house face.
  for (const std::string_view line : {"7 วัน 12 ชม.", "เหรียญ 100", "تلميحات ×2", "اكتمل 25% (3/3)…"}) {
    for (const uint8_t face : FacesOf(line)) EXPECT_NE(face, faces.at('L')) << line;
  }
  // Figures alone are set in the face of the language's script.
  expect("(3/3)", "LLLLL");
  Fonts::Instance().SetLanguage("ru");
  expect("(3/3)", "CCCCC");
  Fonts::Instance().SetLanguage("ja");
  expect("100", "JJJ");
  Fonts::Instance().SetLanguage("");
}

TEST_F(TextLayout, CyrillicStemsAreAsThickAsLatinOnes) {
  // The ink of a bare upright stroke, Latin I or Cyrillic І, over its height is the width of its stem.
  const auto stem = [](char32_t letter, bool bold) {
    const Fonts::Ink ink = Fonts::Instance().Rasterise(Fonts::Instance().Shape({{letter, bold}}).at(0).id, 200, 0);
    float alpha = 0;
    for (int y = 0; y < ink.pixels.Height(); ++y) {
      for (int x = 0; x < ink.pixels.Width(); ++x) alpha += ink.pixels.Get(x, y).a / 255.0f;
    }
    return alpha / (ink.pixels.Height() - 2);
  };
  for (const bool bold : {false, true}) EXPECT_NEAR(stem(U'І', bold), stem(U'I', bold), 1.5f) << bold;
}

TEST_F(TextLayout, ALineHoldsTheInkOfEveryScript) {
  const ShapedText::Format format{.size = 100, .wrapWidth = 9999};
  const char* samples[] = {"عيد الربيع", "عيد الحب", "Ế ậ ợ", "Йї ДУ", "ฎุ ปู่", "कुछ मिलि", "プライバシー", "개인정보"};
  for (const char* sample : samples) {
    const ShapedText shaped(sample, true, false);
    const ShapedText::Block block = shaped.Break(format);
    const InkExtent ink = shaped.InkOf(block, format);
    EXPECT_LE(block.lines[0].baseline, block.size.y);
    EXPECT_LE(ink.above, block.lines[0].baseline) << sample;
    EXPECT_LE(ink.below, block.size.y - block.lines[0].baseline) << sample;
  }
  // Latin and Arabic lines are as tall, for the Arabic tails take the room that Latin capitals leave free above; and
  // the lines of a paragraph keep one spacing.
  const ShapedText latin("Hg\nHg", true, false);
  EXPECT_FLOAT_EQ(latin.Break(format).size.y, 2 * 1.25f * 100);
  const ShapedText title("عيد الربيع", true, false);
  EXPECT_FLOAT_EQ(title.Break(format).size.y, 1.25f * 100);
  const ShapedText arabic("عيد\nالحب", true, false);
  const ShapedText::Block lines = arabic.Break(format);
  EXPECT_FLOAT_EQ(lines.lines[1].baseline - lines.lines[0].baseline, lines.size.y / 2);
}

TEST_F(TextLayout, ThaiMarksStackOnTheirLetterAndDevanagariJoinsItsConjuncts) {
  // Vowel and tone marks above and below a Thai consonant take no room of their own.
  EXPECT_NEAR(text->WidthOf("ที่"), text->WidthOf("ท"), 0.5f);
  EXPECT_NEAR(text->WidthOf("กุ้ง"), text->WidthOf("กง"), 0.5f);
  // Ka, virama and ssa make one conjunct: fewer glyphs than characters, and no visible virama.
  EXPECT_LT(Fonts::Instance().Shape({{U'क'}, {U'्'}, {U'ष'}}).size(), 3u);
  EXPECT_LT(text->WidthOf("क्ष"), text->WidthOf("क्") + text->WidthOf("ष") - 1);
}

TEST_F(TextLayout, TheLanguagePicksTheLocalFormsOfSharedCharacters) {
  const auto glyphOf = [](std::string_view language, char32_t code) {
    Fonts::Instance().SetLanguage(language);
    return Fonts::Instance().Shape({{code}}).at(0).id.index;
  };
  // The same character is drawn differently in Japan, Korea, and in Simplified and Traditional Chinese.
  EXPECT_NE(glyphOf("ja", U'直'), glyphOf("zh-Hans", U'直'));
  EXPECT_NE(glyphOf("zh-Hans", U'骨'), glyphOf("zh-Hant", U'骨'));
  EXPECT_NE(glyphOf("ja", U'次'), glyphOf("ko", U'次'));
  EXPECT_EQ(glyphOf("", U'直'), glyphOf("ja", U'直'));
}

}  // namespace
}  // namespace devava
