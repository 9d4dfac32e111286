/*
 * Turns a text into glyphs in stages: the string is shaped, its size and line breaks are fitted to
 * the rectangle, and the glyphs are placed and drawn. What concerns the shown text goes through
 * `Cache::Refreshed`, which lays it out again only when an input differs. Measurements of other
 * strings use a second shaping, so that they do not throw away the shown one.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/text/shaped_text.h"

namespace devava::ui {
namespace {

constexpr float kNoWrap = std::numeric_limits<float>::infinity();
/// The air above the first line and below the last, in ems, which may lie outside the rectangle.
constexpr float kSpareHeight = 0.25f;

/// Keeps a shaping for as long as the text and its font stay the same.
class Shaping {
 public:
  // The result refers to the single shaping held here, so a call with another text or font
  // overwrites what an earlier call gave.
  const ShapedText& Of(std::string_view newText, const Text& widget) {
    const Font newFont{widget.weight == Text::Weight::Bold, widget.rich, widget.direction};
    // Size, wrap and line spacing are left out of the comparison, as they matter only once lines
    // are broken.
    if (newText != text || newFont != font) {
      text = newText;
      font = newFont;
      shaped = ShapedText(text, font.bold, font.rich, font.direction);
      ++version;
    }
    return shaped;
  }

  int version = 0;

 private:
  struct Font {
    bool bold = false;
    bool rich = false;
    TextDirection direction = TextDirection::Auto;

    bool operator==(const Font&) const = default;
  };

  std::string text;
  Font font;
  ShapedText shaped;
};

ShapedText::Format FormatOf(const Text& widget) {
  return {.size = widget.size,
          .wrapWidth = widget.wrap ? widget.object->Width() : kNoWrap,
          .lineSpacing = widget.lineSpacing};
}

struct Fitting {
  ShapedText::Format format;
  ShapedText::Block block;
  float size = 0;
  bool overflows = false;
};

/// Narrows the wrap to the least width that keeps the block's number of lines and breaks no firmer hold, unless every
/// line but the last already ends a sentence.
void Balance(const ShapedText& shaped, Fitting& fitting) {
  const std::vector<ShapedText::Line>& shown = fitting.block.lines;
  const size_t lines = shown.size();
  if (lines < 2 || fitting.block.broken >= ShapedText::Hold::Firm || !std::isfinite(fitting.format.wrapWidth)) return;
  const auto endsSentence = [&](const ShapedText::Line& line) { return shaped.EndsSentence(line); };
  if (std::all_of(shown.begin(), shown.end() - 1, endsSentence)) return;
  ShapedText::Format format = fitting.format;
  float narrow = 0;
  float wide = format.wrapWidth;
  // A search by halves: `wide` is always a width that keeps the lines, `narrow` one that is too
  // narrow. From 300 it tries 150; if that takes more lines, it tries 225 next.
  while (wide - narrow > 1) {
    format.wrapWidth = (narrow + wide) / 2;
    const ShapedText::Block block = shaped.Break(format);
    (block.lines.size() == lines && block.broken <= fitting.block.broken ? wide : narrow) = format.wrapWidth;
  }
  fitting.format.wrapWidth = wide;
  fitting.block = shaped.Break(fitting.format);
}

/// At the largest whole size at which the text fits with its words, figures and names whole, or else at the smallest
/// allowed.
Fitting Fit(const ShapedText& shaped, const Text& widget) {
  Fitting fitting{FormatOf(widget)};
  const float smallest = widget.minSize > 0 ? std::min(widget.minSize, widget.size) : widget.size;
  // Goes down through whole sizes and ends on the smallest, which is taken even if the text does
  // not fit: from 30.5 with a least size of 28.5 it tries 30.5, 30, 29 and 28.5.
  for (float size = widget.size;; size = std::max(std::ceil(size) - 1, smallest)) {
    if (size < widget.size) fitting.format.shrink = size / widget.size;
    fitting.size = size;
    fitting.block = shaped.Break(fitting.format);
    // Only the height has air to spare: at size 40 it is 10, so a block 110 high still fits a
    // rectangle of 100.
    const Vec2 excess = fitting.block.size - widget.object->Size() - Vec2(0, kSpareHeight * size);
    fitting.overflows = fitting.block.size.x > 0 && std::max(excess.x, excess.y) > 0.5f;
    if (size > smallest && (fitting.overflows || fitting.block.broken >= ShapedText::Hold::Firm)) continue;
    // Balanced only once the size is settled, so that evening out the lines never costs size.
    if (widget.balanced) Balance(shaped, fitting);
    return fitting;
  }
}

Vec2 AlignmentOf(Text::Align align) {
  // Needs the enumerators in rows of three, from the top left, and the division in whole numbers:
  // index 5 gives (1, 0.5), the right side at half height.
  const int index = static_cast<int>(align);
  return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

/// The lines' rectangle, placed as `ShapedText::Place` places their glyphs.
Rect LinesRect(const ShapedText::Block& block, const Rect& area, Vec2 align) {
  if (block.lines.empty() || block.size.x <= 0) return {};
  // Runs from the block resting on the bottom to the block touching the top: a block of 40 centred
  // in 0 to 100 has its top at 70 and its bottom at 30.
  const float top = Lerp(area.min.y + block.size.y, area.max.y, align.y);
  // Starts inside out, so that the first line with a width sets both sides; if no line has one,
  // the result is an empty rectangle.
  Rect rect{{std::numeric_limits<float>::infinity(), top - block.size.y},
            {-std::numeric_limits<float>::infinity(), top}};
  for (const ShapedText::Line& line : block.lines) {
    if (line.width <= 0) continue;
    const float left = Lerp(area.min.x, area.max.x - line.width, align.x);
    rect.min.x = std::min(rect.min.x, left);
    rect.max.x = std::max(rect.max.x, left + line.width);
  }
  return rect.min.x < rect.max.x ? rect : Rect{};
}

}  // namespace

struct Text::Cache {
  // Whatever the layout reads from the widget must be listed here, or a change to it leaves the
  // old glyphs standing. The text and its font are covered by the version.
  struct Inputs {
    // No shaping has this version, so the first call always lays out.
    int version = -1;
    Rect rect;
    float size = 0;
    float minSize = 0;
    float lineSpacing = 0;
    Align align = Align::Centre;
    bool wrap = false;
    bool balanced = false;

    bool operator==(const Inputs&) const = default;
  };

  /// Lays the shown text out again if anything that matters has changed.
  const Cache& Refreshed(Text& widget) {
    const ShapedText& shaped = shown.Of(widget.ShownText(), widget);
    const Inputs now{shown.version,      widget.object->LocalRect(),
                     widget.size,        widget.minSize,
                     widget.lineSpacing, widget.align,
                     widget.wrap,        widget.balanced};
    if (now == inputs) return *this;
    inputs = now;
    fitting = Fit(shaped, widget);
    glyphs = shaped.Place(fitting.block, fitting.format, now.rect, AlignmentOf(now.align));
    drawn = LinesRect(fitting.block, now.rect, AlignmentOf(now.align));
    bounds = {now.rect.Centre(), now.rect.Centre()};
    for (const PlacedGlyph& glyph : glyphs) {
      // A generous box about each pen point, one size before it and two after, by which `Draw`
      // skips a text that is out of view.
      bounds = {glm::min(bounds.min, glyph.pen - glyph.size), glm::max(bounds.max, glyph.pen + 2 * glyph.size)};
    }
    return *this;
  }

  Shaping shown;
  Shaping measured;
  Inputs inputs;
  Fitting fitting;
  std::vector<PlacedGlyph> glyphs;
  Rect bounds;
  Rect drawn;
};

Text::Text() : cache(std::make_unique<Cache>()) { takesHits = false; }

Text::~Text() = default;

// Measured at the full size, without shrinking, and at the object's present width if the text
// wraps.
float Text::PreferredHeight() { return cache->measured.Of(text, *this).Break(FormatOf(*this)).size.y; }

float Text::WidthOf(std::string_view other) {
  return cache->measured.Of(other, *this).Break({.size = size, .wrapWidth = kNoWrap}).size.x;
}

std::vector<size_t> Text::LineStartsOf(std::string_view other) {
  const ShapedText& shaped = cache->measured.Of(other, *this);
  std::vector<size_t> starts;
  // The fitting is a temporary, which the loop keeps alive because `lines` is reached through its
  // members.
  for (const ShapedText::Line& line : Fit(shaped, *this).block.lines) starts.push_back(shaped.OffsetOf(line));
  return starts;
}

float Text::FittedSize() { return cache->Refreshed(*this).fitting.size; }

InkExtent Text::InkOf(std::string_view other) {
  const ShapedText& shaped = cache->measured.Of(other, *this);
  // The size comes from the shown text. Finding it uses only the shaping of that text, so `shaped`
  // stays valid.
  const ShapedText::Format format{.size = FittedSize(), .wrapWidth = kNoWrap};
  return shaped.InkOf(shaped.Break(format), format);
}

bool Text::Overflows() { return cache->Refreshed(*this).fitting.overflows; }

Rect Text::DrawnRect() { return cache->Refreshed(*this).drawn; }

const std::vector<PlacedGlyph>& Text::DrawnGlyphs() { return cache->Refreshed(*this).glyphs; }

InkExtent Text::DrawnInk() {
  const Cache& laidOut = cache->Refreshed(*this);
  return cache->shown.Of(ShownText(), *this).InkOf(laidOut.fitting.block, laidOut.fitting.format);
}

void Text::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties.Add("text", text);
  properties.Add("size", size);
  properties.Add("minSize", minSize);
  properties.Add("weight", weight);
  properties.Add("align", align);
  properties.Add("wrap", wrap);
  properties.Add("balanced", balanced);
  properties.Add("lineSpacing", lineSpacing);
  properties.Add("rich", rich);
  properties.Add("direction", direction);
  properties.Add("shadow", shadow);
}

void Text::Draw(Painter& painter) {
  const Cache& laidOut = cache->Refreshed(*this);
  const Affine& transform = object->WorldTransform();
  if (!painter.Shows(transform, laidOut.bounds)) return;
  const Color drawn = DrawnColor();
  // The shadow goes first, to lie under the glyphs, and its alpha is multiplied by the text's so
  // that both fade together.
  if (shadow.color.a > 0) {
    painter.DrawGlyphs(transform * Affine{.origin = shadow.offset}, laidOut.glyphs,
                       shadow.color.WithAlpha(shadow.color.a * drawn.a), false);
  }
  painter.DrawGlyphs(transform, laidOut.glyphs, drawn, true);
}

}  // namespace devava::ui
