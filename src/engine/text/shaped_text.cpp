#include "engine/text/shaped_text.h"

#include <array>
#include <map>
#include <memory>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

namespace devava {
namespace {

using Hold = ShapedText::Hold;

/// A text fits a rectangle that was given its preferred width, whatever the rounding.
constexpr float kSlack = 0.01f;
/// The most letters of a word that opens or closes a clause and keeps to the clause's next or last word.
constexpr int kShortWord = 4;
/// The characters at either end of a Chinese or Japanese clause that a line keeps together.
constexpr int kShortRun = 2;

bool IsBlank(char32_t code) { return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_WHITE_SPACE); }

/// The no-break spaces.
bool JoinsWords(char32_t code) {
  return IsBlank(code) && u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_LINE_BREAK) == U_LB_GLUE;
}

/// Thai, Lao, Khmer and Myanmar write no blanks between words, and one between clauses.
bool WritesWordsTogether(char32_t code) {
  return u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT;
}

bool IsHangul(char32_t code) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_LINE_BREAK)) {
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT: return true;
    default: return false;
  }
}

bool IsOfScript(char32_t code, UScriptCode script) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(code), &status) == script && U_SUCCESS(status);
}

/// Kana mark a paragraph as Japanese, whose lines read best when they break between its phrases.
bool IsKana(char32_t code) { return IsOfScript(code, USCRIPT_HIRAGANA) || IsOfScript(code, USCRIPT_KATAKANA); }

bool EndsClause(char32_t code) { return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_TERMINAL_PUNCTUATION); }

void Tighten(Hold& hold, Hold least) { hold = std::max(hold, least); }

/// The locale of ICU's line breaker for the texts' language, such as "ja" or "zh-Hant": its strict rules keep small
/// kana and the length mark off the start of a line.
const std::string& BreakLocale() {
  thread_local std::pair<std::string, std::string> tagAndLocale;
  const std::string& tag = Fonts::Instance().Language();
  if (tagAndLocale.second.empty() || tagAndLocale.first != tag) {
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(tag.c_str(), locale, sizeof locale - 1, nullptr, &status);
    tagAndLocale = {tag, (U_SUCCESS(status) ? std::string(locale) : std::string()) + "@lb=strict"};
  }
  return tagAndLocale.second;
}

/// A paragraph in UTF-16, as ICU reads it.
class Utf16 {
 public:
  Utf16(const std::vector<StyledCharacter>& characters, size_t begin, size_t end) : begin(begin) {
    for (size_t i = begin; i < end; ++i) {
      UChar pair[U16_MAX_LENGTH];
      int32_t length = 0;
      U16_APPEND_UNSAFE(pair, length, static_cast<UChar32>(characters[i].code));
      units.append(pair, length);
      characterAt.resize(units.size(), i);
    }
  }

  /// Calls `visit` with each character, past the first, before which ICU's line breaker for `locale` may end a line.
  template <typename Visit>
  void ForEachLineBreak(const std::string& locale, Visit visit) const {
    UBreakIterator* const breaks = Breaker(locale);
    if (!breaks) return;
    for (int32_t unit = ubrk_next(breaks); unit != UBRK_DONE && unit < std::ssize(units); unit = ubrk_next(breaks)) {
      if (characterAt[unit] > begin) visit(characterAt[unit]);
    }
  }

 private:
  /// Opening one reads its rules, so each locale's is kept and given each new text.
  UBreakIterator* Breaker(const std::string& locale) const {
    struct Close {
      void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
    };
    thread_local std::map<std::string, std::unique_ptr<UBreakIterator, Close>, std::less<>> breakers;
    std::unique_ptr<UBreakIterator, Close>& breaker = breakers[locale];
    UErrorCode status = U_ZERO_ERROR;
    if (!breaker) breaker.reset(ubrk_open(UBRK_LINE, locale.c_str(), nullptr, 0, &status));
    if (!breaker || U_FAILURE(status)) return nullptr;
    ubrk_setText(breaker.get(), units.data(), static_cast<int32_t>(units.size()), &status);
    return U_SUCCESS(status) ? breaker.get() : nullptr;
  }

  size_t begin;
  std::u16string units;
  std::vector<size_t> characterAt;  // of each unit
};

/// Whether the last character before `at`, past any blanks, is a figure: "120 feuilles", "120片".
bool FollowsFigure(const std::vector<StyledCharacter>& characters, size_t begin, size_t at) {
  size_t before = at - 1;
  while (before > begin && IsBlank(characters[before].code)) --before;
  return u_isdigit(static_cast<UChar32>(characters[before].code));
}

/// Loosely holds each character of a Japanese paragraph [begin, end) to the phrase before it ("葉っぱを").
void HoldPhrases(const std::vector<StyledCharacter>& characters, const Utf16& text, size_t begin, size_t end,
                 std::vector<Hold>& holds) {
  if (std::none_of(characters.begin() + begin, characters.begin() + end,
                   [](const StyledCharacter& character) { return IsKana(character.code); })) {
    return;
  }
  std::vector<bool> startsPhrase(end - begin);
  text.ForEachLineBreak("ja@lb=strict;lw=phrase", [&](size_t character) {
    const char32_t before = characters[character - 1].code;
    const char32_t code = characters[character].code;
    // The polite prefix goes with the word that it honours ("お試し", "ごほうび"), which the dictionary misses.
    if ((before == U'お' || before == U'ご') && character - 1 > begin && !IsOfScript(code, USCRIPT_KATAKANA)) {
      startsPhrase[character - 1 - begin] = true;
      return;
    }
    // Nor does it know "ください" as one word.
    if (code == U'さ' && character >= begin + 2 && characters[character - 2].code == U'く' && before == U'だ') return;
    startsPhrase[character - begin] = true;
  });
  for (size_t i = begin + 1; i < end; ++i) {
    if (!startsPhrase[i - begin]) Tighten(holds[i], Hold::Loose);
  }
}

/// A stretch of a paragraph between two places where a line may end, with the blanks after it.
struct Word {
  size_t first = 0;
  /// Past its last character but blanks.
  size_t last = 0;
  /// Where the next word begins.
  size_t next = 0;
  std::ptrdiff_t letters = 0;
  bool opensClause = false;
  bool closesClause = false;
  /// Chinese and Japanese, whose lines may end between any two characters.
  bool ideographic = false;
};

std::vector<Word> WordsOf(const std::vector<StyledCharacter>& characters, size_t begin, size_t end,
                          const std::vector<Hold>& holds) {
  const auto code = [&](size_t i) { return characters[i].code; };
  std::vector<Word> words;
  for (size_t first = begin, next; first < end; first = next) {
    next = first + 1;
    while (next < end && holds[next] == Hold::Whole) ++next;
    Word& word = words.emplace_back(Word{first, next, next});
    while (word.last > first && IsBlank(code(word.last - 1))) --word.last;
    word.letters = std::count_if(characters.begin() + first, characters.begin() + word.last,
                                 [](const StyledCharacter& c) { return u_isalpha(static_cast<UChar32>(c.code)); });
    word.ideographic = u_getIntPropertyValue(static_cast<UChar32>(code(first)), UCHAR_LINE_BREAK) == U_LB_IDEOGRAPHIC;
    // Where words are written together, a blank ends a clause as a stop does.
    const bool blankEndsClause = word.last > first && word.last < next && next < end &&
                                 WritesWordsTogether(code(word.last - 1)) && WritesWordsTogether(code(next));
    word.closesClause = word.last > first && (EndsClause(code(word.last - 1)) || blankEndsClause);
  }
  for (size_t index = 1; index < words.size(); ++index) words[index].opensClause = words[index - 1].closesClause;
  return words;
}

/// Loosely holds a short word that opens a clause to the word after it ("Hãy kiểm", "Kies een"), and one that closes a
/// clause to the word before it ("puzzel af."). Chinese and Japanese hold the first two characters of a clause so, and
/// its last two ("集滿", "葉子。").
void HoldShortClauseWords(const std::vector<StyledCharacter>& characters, size_t begin, size_t end,
                          std::vector<Hold>& holds) {
  const std::vector<Word> words = WordsOf(characters, begin, end, holds);
  const auto shortRun = [&](const Word& word) { return word.ideographic ? kShortRun : kShortWord; };
  for (size_t index = 0; index < words.size(); ++index) {
    const Word& word = words[index];
    if (word.letters == 0 || word.letters > shortRun(word) || word.opensClause == word.closesClause) continue;
    // With the words that a reader takes in with it, in Chinese and Japanese: the next ones, or the ones before, while
    // they stay short together and within the clause.
    std::ptrdiff_t letters = 0;
    for (size_t at = index; at < words.size();) {
      const Word& part = words[at];
      letters += part.letters;
      if (letters > shortRun(word) || (at != index && (word.opensClause ? part.closesClause : part.opensClause))) break;
      const size_t held = word.opensClause ? part.next : part.first;
      if (held > begin && held < end) Tighten(holds[held], Hold::Loose);
      if (!word.ideographic || (word.closesClause && at == 0)) break;
      at = word.opensClause ? at + 1 : at - 1;
    }
  }
}

/// Sets how firmly each character of the paragraph [begin, end) holds to the one before: ICU's line breaker for the
/// language finds where a line may end at all, and what a reader keeps together holds there too.
void FindHolds(const std::vector<StyledCharacter>& characters, size_t begin, size_t end, std::vector<Hold>& holds) {
  if (end - begin < 2) return;
  const Utf16 text(characters, begin, end);
  text.ForEachLineBreak(BreakLocale(), [&](size_t character) { holds[character] = Hold::Free; });
  for (size_t i = begin + 1; i < end; ++i) {
    const char32_t before = characters[i - 1].code;
    const char32_t code = characters[i].code;
    Hold& hold = holds[i];
    // Korean breaks between its words, at blanks, never between the syllables of a word.
    if (IsHangul(before) && IsHangul(code)) hold = Hold::Whole;
    // A line ends at a blank rather than at the hyphen of a compound ("quebra-cabeça", "ferme-la").
    if (hold == Hold::Free && u_hasBinaryProperty(static_cast<UChar32>(before), UCHAR_DASH)) hold = Hold::Loose;
    if (hold == Hold::Whole && JoinsWords(before) && u_isalnum(static_cast<UChar32>(code))) hold = Hold::Firm;
    if (hold != Hold::Whole && u_isalpha(static_cast<UChar32>(code)) && FollowsFigure(characters, begin, i)) {
      Tighten(hold, Hold::Firm);
    }
  }
  HoldPhrases(characters, text, begin, end, holds);
  HoldShortClauseWords(characters, begin, end, holds);
}

}  // namespace

ShapedText::ShapedText(std::string_view text, bool bold, bool rich, TextDirection direction)
    : characters(ReadCharacters(text, rich)), advances(characters.size()), holds(characters.size(), Hold::Whole) {
  for (size_t begin = 0; begin <= characters.size(); begin = paragraphs.back().end + 1) {
    std::vector<Fonts::Character> run;
    for (size_t i = begin; i < characters.size() && characters[i].code != '\n'; ++i) {
      run.push_back({characters[i].code, bold || characters[i].bold});
    }
    paragraphs.push_back({begin, begin + run.size()});
    FindHolds(characters, begin, begin + run.size(), holds);
    if (!run.empty()) paragraphs.back().glyphs = Fonts::Instance().Shape(run, direction);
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

size_t ShapedText::NextLineStart(size_t begin, size_t end, const Format& format) const {
  float width = 0;
  // The last place where the line could end, for each hold but a word's own.
  std::array<size_t, 3> lastBreak{begin, begin, begin};
  for (size_t i = begin; i < end; ++i) {
    if (i > begin && holds[i] != Hold::Whole) lastBreak[static_cast<size_t>(holds[i])] = i;
    width += advances[i] * SizeAt(i, format);
    // Blanks hang over the edge, and a mark stays with its letter.
    const bool spills = width > format.wrapWidth + kSlack && !IsBlank(characters[i].code) && advances[i] > 0;
    if (!spills || i == begin) continue;
    for (const size_t at : lastBreak) {
      if (at > begin) return at;
    }
    return i;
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
        block.broken = std::max(block.broken, holds[next]);
        while (line.end > line.begin && IsBlank(characters[line.end - 1].code)) --line.end;
      }
      float size = line.begin == line.end ? format.size * format.shrink : 0;
      for (size_t i = line.begin; i < line.end; ++i) {
        const float advance = advances[i] * SizeAt(i, format);
        if (!IsBlank(characters[i].code) || line.width + advance <= format.wrapWidth + kSlack) line.width += advance;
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
      if (character.code != ' ') {
        placed.push_back({glyph.id, character.offset, pen + glyph.offset * size, size, character.color});
      }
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
