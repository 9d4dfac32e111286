#include "engine/text/shaped_text.h"

#include <unicode/ubrk.h>

namespace devava {
namespace {

/// A text fits a rectangle that was given its preferred width, whatever the rounding.
constexpr float kSlack = 0.01f;

bool IsIdeograph(char32_t code) { return (code >= 0x3040 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF); }

bool IsDigit(char32_t code) { return (code >= '0' && code <= '9') || (code >= 0xFF10 && code <= 0xFF19); }

bool IsWidePunctuation(char32_t code) {
  return (code >= 0x3000 && code <= 0x303F) || (code >= 0xFF00 && code <= 0xFF20);
}

/// Closing marks, small kana and the length mark stay at the end of the line before.
bool NeverStartsALine(char32_t code) {
  return std::u32string_view(
             U"、。，．：；！？）］｝〉》」』】〕〗〙〛｣・ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ."
             U",!?:;)]}%")
             .find(code) != std::u32string_view::npos;
}

/// Opening brackets go to the line of what they open.
bool NeverEndsALine(char32_t code) {
  return std::u32string_view(U"「『（〈《【〔〖〘〚［｛｢([{").find(code) != std::u32string_view::npos;
}

/// Thai, Lao, Khmer and Myanmar write no blanks between words; a dictionary finds where a line may break.
bool WritesWordsTogether(char32_t code) {
  return (code >= 0x0E00 && code <= 0x0EFF) || (code >= 0x1780 && code <= 0x17FF) || (code >= 0x1000 && code <= 0x109F);
}

/// Kana mark a paragraph as Japanese, whose lines read best when they break between its phrases.
bool IsKana(char32_t code) { return code >= 0x3040 && code <= 0x30FF; }

/// Calls `visit` with each character of [begin, end), past the first, before which `locale`'s rules break a line.
template <typename Visit>
void ForEachLineBreak(const std::vector<StyledCharacter>& characters, size_t begin, size_t end, const char* locale,
                      Visit visit) {
  std::u16string units;
  std::vector<size_t> characterAt;  // of each UTF-16 unit
  for (size_t i = begin; i < end; ++i) {
    const char32_t code = characters[i].code;
    if (code < 0x10000) {
      units.push_back(static_cast<char16_t>(code));
    } else {
      units.push_back(static_cast<char16_t>(0xD7C0 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
    }
    characterAt.resize(units.size(), i);
  }
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* const breaks =
      ubrk_open(UBRK_LINE, locale, units.data(), static_cast<int32_t>(units.size()), &status);
  if (U_FAILURE(status)) return;
  for (int32_t unit = ubrk_next(breaks); unit != UBRK_DONE && unit < static_cast<int32_t>(units.size());
       unit = ubrk_next(breaks)) {
    if (characterAt[unit] > begin) visit(characterAt[unit]);
  }
  ubrk_close(breaks);
}

/// Sets `breaks` before each character of [begin, end) that begins a word of such a script within a run of it.
void FindWordStarts(const std::vector<StyledCharacter>& characters, size_t begin, size_t end,
                    std::vector<bool>& breaks) {
  if (std::none_of(characters.begin() + begin, characters.begin() + end,
                   [](const StyledCharacter& character) { return WritesWordsTogether(character.code); })) {
    return;
  }
  ForEachLineBreak(characters, begin, end, "th", [&](size_t character) {
    if (WritesWordsTogether(characters[character].code) && WritesWordsTogether(characters[character - 1].code)) {
      breaks[character] = true;
    }
  });
}

/// Sets `inside` before each character of a Japanese paragraph [begin, end) that goes on a phrase ("葉っぱを").
void FindPhrases(const std::vector<StyledCharacter>& characters, size_t begin, size_t end, std::vector<bool>& inside) {
  if (std::none_of(characters.begin() + begin, characters.begin() + end,
                   [](const StyledCharacter& character) { return IsKana(character.code); })) {
    return;
  }
  std::fill(inside.begin() + begin + 1, inside.begin() + end, true);
  ForEachLineBreak(characters, begin, end, "ja@lw=phrase", [&](size_t character) {
    const char32_t before = characters[character - 1].code;
    const char32_t code = characters[character].code;
    // The polite prefix goes with the word that it honours ("お試し", "ごほうび"), which the dictionary misses.
    if ((before == U'お' || before == U'ご') && character - 1 > begin && !(code >= 0x30A0 && code <= 0x30FF)) {
      inside[character - 1] = false;
      return;
    }
    // Nor does it know "ください" as one word.
    if (code == U'さ' && character >= begin + 2 && characters[character - 2].code == U'く' && before == U'だ') return;
    inside[character] = false;
  });
}

}  // namespace

ShapedText::ShapedText(std::string_view text, bool bold, bool rich)
    : characters(ReadCharacters(text, rich)),
      advances(characters.size()),
      wordStarts(characters.size()),
      insidePhrase(characters.size()) {
  for (size_t begin = 0; begin <= characters.size(); begin = paragraphs.back().end + 1) {
    std::vector<Fonts::Character> run;
    for (size_t i = begin; i < characters.size() && characters[i].code != '\n'; ++i) {
      run.push_back({characters[i].code, bold || characters[i].bold});
    }
    paragraphs.push_back({begin, begin + run.size()});
    FindWordStarts(characters, begin, begin + run.size(), wordStarts);
    FindPhrases(characters, begin, begin + run.size(), insidePhrase);
    if (!run.empty()) paragraphs.back().glyphs = Fonts::Instance().Shape(run);
    Paragraph& paragraph = paragraphs.back();
    InkExtent ink;
    for (Fonts::ShapedGlyph& glyph : paragraph.glyphs) {
      glyph.character += begin;
      advances[glyph.character] += glyph.advance;
      ink = {std::max(ink.above, glyph.above), std::max(ink.below, glyph.below)};
    }
    // Ink that reaches lower, as the tails of Arabic letters do, raises the baseline within the line's height, which
    // grows only where the ink is taller than it.
    paragraph.descent = std::max(Fonts::kDescent, ink.below);
    paragraph.ascent = std::max(ink.above, Fonts::kAscent + Fonts::kDescent - paragraph.descent);
  }
}

float ShapedText::SizeAt(size_t character, const Format& format) const {
  return (characters[character].size > 0 ? characters[character].size : format.size) * format.shrink;
}

bool ShapedText::MayBreakBefore(size_t character) const {
  const char32_t before = characters[character - 1].code;
  const char32_t code = characters[character].code;
  if (code == ' ' || NeverStartsALine(code) || NeverEndsALine(before)) return false;
  if (IsWidePunctuation(code) && !NeverEndsALine(code)) return false;
  // A number keeps the counter that follows it ("120片"), as it would keep a unit after a blank that does not break.
  if (IsDigit(before) && IsIdeograph(code)) return false;
  const bool afterHyphen = before == '-' && character >= 2 && characters[character - 2].code != ' ';
  return before == ' ' || afterHyphen || IsIdeograph(code) || IsIdeograph(before) || wordStarts[character];
}

size_t ShapedText::NextLineStart(size_t begin, size_t end, const Format& format) const {
  float width = 0;
  // A line ends between two phrases of Japanese, and at a blank rather than at the hyphen of a compound
  // ("quebra-cabeça", "ferme-la"), where it can; else inside the phrase or at the hyphen.
  size_t lastBreak = begin;
  size_t lastSplit = begin;
  for (size_t i = begin; i < end; ++i) {
    if (i > begin && MayBreakBefore(i)) {
      lastSplit = i;
      if (!insidePhrase[i] && characters[i - 1].code != '-') lastBreak = i;
    }
    width += advances[i] * SizeAt(i, format);
    // Blanks hang over the edge, and a mark stays with its letter.
    const bool spills = width > format.wrapWidth + kSlack && characters[i].code != ' ' && advances[i] > 0;
    if (spills && i > begin) return lastBreak > begin ? lastBreak : lastSplit > begin ? lastSplit : i;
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
      line.baseline = top + paragraph.ascent * size;
      top += (paragraph.ascent + paragraph.descent) * size * format.lineSpacing;
      block.size = {std::max(block.size.x, line.width), line.baseline + paragraph.descent * size};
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

InkExtent ShapedText::InkOf(const Block& block, const Format& format) const {
  std::optional<InkExtent> reach;
  for (const Line& line : block.lines) {
    for (const Fonts::ShapedGlyph& glyph : paragraphs[line.paragraph].glyphs) {
      if (glyph.character < line.begin || glyph.character >= line.end || characters[glyph.character].code == ' ') {
        continue;
      }
      const float size = SizeAt(glyph.character, format);
      const InkExtent own{glyph.above * size, glyph.below * size};
      reach = reach ? InkExtent{std::max(reach->above, own.above), std::max(reach->below, own.below)} : own;
    }
  }
  return reach.value_or(InkExtent{});
}

size_t ShapedText::OffsetOf(const Line& line) const {
  if (line.begin == 0) return 0;
  const StyledCharacter& before = characters[line.begin - 1];
  return before.code == '\n' ? before.offset + 1 : characters[line.begin].offset;
}

bool ShapedText::EndsSentence(const Line& line) const {
  if (line.end <= line.begin) return false;
  switch (characters[line.end - 1].code) {
    case '.':
    case '!':
    case '?':
    case U'\u2026':  // …
    case U'\u3002':  // 。
    case U'\uFF01':  // ！
    case U'\uFF1F':  // ？
    case U'\u061F':  // ؟
    case U'\u0964':  // ।
      return true;
    default: return false;
  }
}

}  // namespace devava
