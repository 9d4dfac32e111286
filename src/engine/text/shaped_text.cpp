#include "engine/text/shaped_text.h"

namespace devava {
namespace {

/// A text fits a rectangle that was given its preferred width, whatever the rounding.
constexpr float kSlack = 0.01f;

bool IsIdeograph(char32_t code) { return (code >= 0x3040 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF); }

bool IsWidePunctuation(char32_t code) {
  return (code >= 0x3000 && code <= 0x303F) || (code >= 0xFF00 && code <= 0xFF20);
}

}  // namespace

ShapedText::ShapedText(std::string_view text, bool bold, bool rich)
    : characters(ReadCharacters(text, rich)), advances(characters.size()) {
  for (size_t begin = 0; begin <= characters.size(); begin = paragraphs.back().end + 1) {
    std::vector<Fonts::Character> run;
    for (size_t i = begin; i < characters.size() && characters[i].code != '\n'; ++i) {
      run.push_back({characters[i].code, bold || characters[i].bold});
    }
    paragraphs.push_back({begin, begin + run.size()});
    if (!run.empty()) paragraphs.back().glyphs = Fonts::Instance().Shape(run);
    for (Fonts::ShapedGlyph& glyph : paragraphs.back().glyphs) {
      glyph.character += begin;
      advances[glyph.character] += glyph.advance;
    }
  }
}

float ShapedText::SizeAt(size_t character, const Format& format) const {
  return (characters[character].size > 0 ? characters[character].size : format.size) * format.shrink;
}

bool ShapedText::MayBreakBefore(size_t character) const {
  const char32_t before = characters[character - 1].code;
  const char32_t code = characters[character].code;
  if (code == ' ' || IsWidePunctuation(code)) return false;
  const bool afterHyphen = before == '-' && character >= 2 && characters[character - 2].code != ' ';
  return before == ' ' || afterHyphen || IsIdeograph(code) || IsIdeograph(before);
}

size_t ShapedText::NextLineStart(size_t begin, size_t end, const Format& format) const {
  float width = 0;
  size_t lastBreak = begin;
  for (size_t i = begin; i < end; ++i) {
    if (i > begin && MayBreakBefore(i)) lastBreak = i;
    width += advances[i] * SizeAt(i, format);
    // Blanks hang over the edge, and a mark stays with its letter.
    const bool spills = width > format.wrapWidth + kSlack && characters[i].code != ' ' && advances[i] > 0;
    if (spills && i > begin) return lastBreak > begin ? lastBreak : i;
  }
  return end;
}

ShapedText::Block ShapedText::Break(const Format& format) const {
  Block block;
  float top = 0;
  for (size_t index = 0; index < paragraphs.size(); ++index) {
    const Paragraph& paragraph = paragraphs[index];
    size_t next = paragraph.begin;
    do {
      Line line{index, next};
      line.end = next = NextLineStart(line.begin, paragraph.end, format);
      if (next < paragraph.end) {
        block.splitsWord |= !MayBreakBefore(next);
        while (line.end > line.begin && characters[line.end - 1].code == ' ') --line.end;
      }
      float size = line.begin == line.end ? format.size * format.shrink : 0;
      for (size_t i = line.begin; i < line.end; ++i) {
        const float advance = advances[i] * SizeAt(i, format);
        if (characters[i].code != ' ' || line.width + advance <= format.wrapWidth + kSlack) line.width += advance;
        size = std::max(size, SizeAt(i, format));
      }
      line.baseline = top + Fonts::kAscent * size;
      top += (Fonts::kAscent + Fonts::kDescent) * size * format.lineSpacing;
      block.size = {std::max(block.size.x, line.width), line.baseline + Fonts::kDescent * size};
      block.lines.push_back(line);
    } while (next < paragraph.end);
  }
  return block;
}

std::vector<PlacedGlyph> ShapedText::Place(const Block& block, const Format& format, const Rect& area,
                                           Vec2 align) const {
  std::vector<PlacedGlyph> placed;
  const float top = Lerp(area.min.y + block.size.y, area.max.y, align.y);
  for (const Line& line : block.lines) {
    Vec2 pen(Lerp(area.min.x, area.max.x - line.width, align.x), top - line.baseline);
    // A line's glyphs stand in the same order among themselves as in their whole paragraph, in either direction.
    for (const Fonts::ShapedGlyph& glyph : paragraphs[line.paragraph].glyphs) {
      if (glyph.character < line.begin || glyph.character >= line.end) continue;
      const StyledCharacter& character = characters[glyph.character];
      const float size = SizeAt(glyph.character, format);
      if (character.code != ' ') placed.push_back({glyph.id, pen + glyph.offset * size, size, character.color});
      pen.x += glyph.advance * size;
    }
  }
  return placed;
}

size_t ShapedText::OffsetOf(const Line& line) const {
  if (line.begin == 0) return 0;
  const StyledCharacter& before = characters[line.begin - 1];
  return before.code == '\n' ? before.offset + 1 : characters[line.begin].offset;
}

}  // namespace devava
