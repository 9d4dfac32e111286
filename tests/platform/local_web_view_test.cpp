#include <unicode/ubidi.h>
#include <unicode/utf8.h>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/ui/text.h"
#include "platform/web_view.h"
#include "tests/support/engine_test.h"

namespace devava::platform {
namespace {

class LocalPageView : public EngineTest {
 protected:
  /// The page's blocks, as the view shows them.
  std::vector<Handle<ui::Text>> Show(const std::filesystem::path& page) {
    if (!view) view = WebView::Create();
    view->Init({});
    view->SetVisibility(true);
    view->LoadUrl("file://" + page.string());
    Step(2);
    return view->object->Child("Page/ScrollView")->GetAllInDescendants<ui::Text>();
  }

  Handle<WebView> view;
};

/// Each line's characters but blanks, by their byte offsets, from left to right as the bidirectional algorithm orders
/// them in a paragraph of that level, where the text breaks its lines.
std::vector<std::vector<size_t>> BidiOrder(ui::Text& text, UBiDiLevel level) {
  const std::string& utf8 = text.GetText();
  std::u16string units;
  std::vector<size_t> offsets;  // of each unit
  for (int32_t at = 0; at < std::ssize(utf8);) {
    const size_t offset = at;
    UChar32 code = 0;
    U8_NEXT(utf8.data(), at, std::ssize(utf8), code);
    UChar pair[U16_MAX_LENGTH];
    int32_t length = 0;
    U16_APPEND_UNSAFE(pair, length, code);
    units.append(pair, length);
    offsets.resize(units.size(), offset);
  }
  offsets.push_back(utf8.size());
  const auto unitAt = [&](size_t offset) { return std::ranges::lower_bound(offsets, offset) - offsets.begin(); };

  UErrorCode status = U_ZERO_ERROR;
  UBiDi* const paragraph = ubidi_open();
  UBiDi* const line = ubidi_open();
  ubidi_setPara(paragraph, units.data(), std::ssize(units), level, nullptr, &status);
  std::vector<size_t> starts = text.LineStartsOf(utf8);
  starts.push_back(utf8.size());
  std::vector<std::vector<size_t>> lines;
  for (size_t index = 0; index + 1 < starts.size(); ++index) {
    const int32_t begin = unitAt(starts[index]);
    int32_t end = unitAt(starts[index + 1]);
    while (end > begin && u_isUWhiteSpace(units[end - 1])) --end;
    ubidi_setLine(paragraph, begin, end, line, &status);
    std::vector<int32_t> map(end - begin);
    ubidi_getVisualMap(line, map.data(), &status);
    std::vector<size_t>& order = lines.emplace_back();
    for (const int32_t logical : map) {
      if (!U16_IS_TRAIL(units[begin + logical]) && !u_isUWhiteSpace(units[begin + logical])) {
        order.push_back(offsets[begin + logical]);
      }
    }
  }
  ubidi_close(line);
  ubidi_close(paragraph);
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  return lines;
}

/// Each line's glyphs from left to right, by the offset of the first character of their cluster, and the characters
/// of `order` by the cluster that holds them; a cluster that stands twice in a row (a letter and its mark) once.
std::pair<std::vector<size_t>, std::vector<size_t>> Clusters(const std::vector<size_t>& drawn,
                                                             const std::vector<size_t>& order) {
  std::vector<size_t> starts = drawn;
  std::ranges::sort(starts);
  std::pair<std::vector<size_t>, std::vector<size_t>> clusters;
  for (const size_t offset : drawn) {
    if (clusters.first.empty() || clusters.first.back() != offset) clusters.first.push_back(offset);
  }
  for (const size_t offset : order) {
    const auto holder = std::ranges::upper_bound(starts, offset);
    const size_t cluster = holder == starts.begin() ? offset : *std::prev(holder);
    if (clusters.second.empty() || clusters.second.back() != cluster) clusters.second.push_back(cluster);
  }
  return clusters;
}

TEST_F(LocalPageView, EveryLineOfAPageStandsInTheOrderOfTheBidirectionalAlgorithm) {
  // A page from the right whose paragraph opens with a Latin name, and one that ends with a figure.
  const std::filesystem::path fixture = data.Path() / "mixed.html";
  files::Write(fixture, R"(<html lang="ar" dir="rtl"><body>
    <h2>Devava Puzzle</h2>
    <p>Devava Puzzle لا تحتاج إلى حساب، ولا تسألك عن اسمك أبداً.</p>
    <li>الإصدار 1.2</li>
  </body></html>)");
  const std::pair<std::filesystem::path, UBiDiLevel> pages[] = {
      {fixture, UBIDI_RTL},
      {Folders::Packaged() / "Web/privacy.ar.html", UBIDI_RTL},
      {Folders::Packaged() / "Web/terms.ar.html", UBIDI_RTL},
      {Folders::Packaged() / "Web/privacy.html", UBIDI_LTR},
  };
  for (const auto& [page, level] : pages) {
    const std::vector<Handle<ui::Text>> blocks = Show(page);
    ASSERT_FALSE(blocks.empty()) << page;
    for (const Handle<ui::Text>& block : blocks) {
      ASSERT_FALSE(block->rich) << "the offsets of a page's text are those of its characters";
      // The width of the page on a phone and on a tablet, and narrower ones that break more lines.
      for (const float width : {948.0f, 1308.0f, 700.0f, 430.0f}) {
        block->object->SetWidth(width);
        const std::vector<std::vector<size_t>> lines = BidiOrder(*block, level);
        const std::vector<PlacedGlyph>& glyphs = block->DrawnGlyphs();
        auto glyph = glyphs.begin();
        std::vector<size_t> starts = block->LineStartsOf(block->GetText());
        starts.push_back(block->GetText().size());
        for (size_t index = 0; index < lines.size(); ++index) {
          std::vector<size_t> drawn;
          for (; glyph != glyphs.end() && glyph->offset < starts[index + 1]; ++glyph) drawn.push_back(glyph->offset);
          const auto [shown, expected] = Clusters(drawn, lines[index]);
          EXPECT_EQ(shown, expected) << page.filename() << " at " << width << ", line " << index << " of "
                                     << block->GetText();
        }
      }
    }
  }
}

}  // namespace
}  // namespace devava::platform
