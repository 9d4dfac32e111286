/*
 * Compares the packaged privacy and terms pages across languages, and checks how `ReadPageText`
 * turns a page into blocks. Each page is read twice: as strict XML for its elements and
 * attributes, and through `ReadPageText` for the text that the game would show. The English page
 * is the measure for the others, in its outline as well as in its blocks. Two shorter tests cover
 * the shared stylesheet and the reading direction.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/text/fonts.h"
#include "i18n/device_language.h"
#include "i18n/mulit_language_manager_text.h"
#include "platform/local/page_text.h"
#include "tests/support/engine_test.h"

namespace devava::platform {
namespace {

using PolicyPages = EngineTest;

/// The names of the elements of a page's body, in order.
std::vector<std::string> OutlineOf(const pugi::xml_node body) {
  // The names alone are kept, without text or nesting, so translated pages can be compared with
  // the English one.
  std::vector<std::string> elements;
  for (const pugi::xpath_node& match : body.select_nodes(".//*")) elements.emplace_back(match.node().name());
  return elements;
}

TEST_F(PolicyPages, EachLanguageOfTheTablesHasBothPagesInTheShapeOfTheEnglishOnes) {
  const auto languages = MulitLanguageManagerText::ReadLanguageList(Folders::Packaged() / "Language");
  // Guards against an empty or shortened language list, with which the loop below would pass
  // without checking much.
  ASSERT_GE(languages.size(), 25u);
  for (const std::string page : {"privacy", "terms"}) {
    pugi::xml_document english;
    ASSERT_TRUE(english.load_file((Folders::Packaged() / ("Web/" + page + ".html")).c_str()));
    const pugi::xml_node englishBody = english.document_element().child("body");
    // The same English file again, now as the blocks that the reader makes of it.
    const std::vector<PageBlock> englishBlocks =
        ReadPageText(files::Read(Folders::Packaged() / ("Web/" + page + ".html")).value()).blocks;

    for (const auto& [language, file] : languages) {
      // The tag forms the file name: "privacy" in Arabic, with the tag "ar", is `privacy.ar.html`.
      const std::string tag(LanguageTag(language));
      ASSERT_FALSE(tag.empty()) << language;
      // English is the measure itself, and comparing it with itself would fail the check that no
      // text is left in English.
      if (tag == "en") continue;
      SCOPED_TRACE(language + ": " + page);
      const std::string name = page + "." + tag;
      const std::filesystem::path path = Folders::Packaged() / "Web" / (name + ".html");
      pugi::xml_document document;
      ASSERT_TRUE(document.load_file(path.c_str())) << path << " is missing or not well-formed";
      const pugi::xml_node html = document.document_element();
      EXPECT_STREQ(html.attribute("lang").value(), tag.c_str());
      // pugixml gives an empty string for a missing attribute, so pages other than the Arabic one
      // must not set a direction.
      EXPECT_STREQ(html.attribute("dir").value(), language == "Arabic" ? "rtl" : "");
      // The view copies a page with the picture and the script of its own name, which the page names.
      EXPECT_EQ(html.child("head").child("script").attribute("src").value(), name + ".js");
      EXPECT_EQ(html.child("body").child("img").attribute("src").value(), name + ".jpg");
      for (const char* extension : {".jpg", ".js"}) {
        // The copies under the translated name must match the English page's picture and script
        // byte for byte.
        EXPECT_EQ(files::Read(Folders::Packaged() / "Web" / (name + extension)),
                  files::Read(Folders::Packaged() / "Web" / (page + extension)));
      }

      // Every heading, paragraph and item of the English page, each in its place and none left in English.
      EXPECT_EQ(OutlineOf(html.child("body")), OutlineOf(englishBody));
      const std::vector<PageBlock> blocks = ReadPageText(files::Read(path).value()).blocks;
      // This has to stop the test, because the loop below uses one index for both lists.
      ASSERT_EQ(blocks.size(), englishBlocks.size());
      // The title in the head must repeat the first block of the page, which is its heading.
      EXPECT_EQ(html.child("head").child_value("title"), blocks.front().text);
      for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].element, englishBlocks[i].element);
        // French asks its "Questions" as English does.
        if (blocks[i].text != "Questions") EXPECT_NE(blocks[i].text, englishBlocks[i].text);
        // The block is shaped as a whole, since scripts such as Arabic choose glyphs by their
        // neighbours. Index 0 is a font's glyph for a missing character, and `glyph.character`
        // leads back to the code point to report.
        std::vector<Fonts::Character> characters;
        for (const char32_t code : strings::ToCodePoints(blocks[i].text)) characters.push_back({code});
        for (const Fonts::ShapedGlyph& glyph : Fonts::Instance().Shape(characters)) {
          EXPECT_NE(glyph.id.index, 0u) << blocks[i].text << " has no glyph for U+" << std::hex
                                        << static_cast<uint32_t>(characters[glyph.character].code);
        }
      }
    }
  }
}

TEST_F(PolicyPages, EveryPageTakesItsLookFromTheOneStylesheetBesideIt) {
  ASSERT_TRUE(files::Exists(Folders::Packaged() / "Web/page.css"));
  size_t pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Packaged() / "Web")) {
    // The folder also holds pictures, scripts and the stylesheet itself, which are passed over.
    if (entry.path().extension() != ".html") continue;
    ++pages;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
    const pugi::xml_node head = document.document_element().child("head");
    EXPECT_STREQ(head.select_node("link[@rel='stylesheet']").node().attribute("href").value(), "page.css")
        << entry.path();
    // A style element in a page would override the shared look for that page alone.
    EXPECT_TRUE(document.select_node("//style").node().empty()) << entry.path() << " has a look of its own";
  }
  // Without a lower bound the test would also pass on a folder that has no pages.
  EXPECT_GE(pages, 48u);
}

TEST_F(PolicyPages, APageReadsFromRightToLeftWhereItsRootSaysSo) {
  // Only `dir="rtl"` on the root element counts. The language alone does not turn the page, nor
  // does the attribute on the body. The last page does have it on the root, but its unclosed
  // paragraph makes it malformed, and the answer is false.
  const std::pair<std::string_view, bool> cases[] = {
      {R"(<html lang="ar" dir="rtl"><body><p>نص</p></body></html>)", true},
      {R"(<html lang="ar"><body><p>نص</p></body></html>)", false},
      {R"(<html dir="ltr"><body><p>text</p></body></html>)", false},
      {R"(<html><body dir="rtl"><p>text</p></body></html>)", false},
      {R"(<html dir="rtl"><body><p>unclosed</body></html>)", false},
  };
  for (const auto& [html, rightToLeft] : cases) EXPECT_EQ(ReadPageText(html).rightToLeft, rightToLeft) << html;
}

}  // namespace
}  // namespace devava::platform
