#pragma once

#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace devava {

/// A text turned into glyphs once. Breaking it into lines, at any size and width, is then only arithmetic.
class ShapedText {
 public:
  struct Format {
    float size = 0;
    /// Scales the whole text, the sizes of its tags included.
    float shrink = 1;
    /// Infinity never wraps.
    float wrapWidth = 0;
    float lineSpacing = 1;
  };

  struct Line {
    size_t paragraph = 0;
    /// Its characters, without the blanks at which it wrapped.
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    /// Below the top of the block.
    float baseline = 0;
  };

  /// How firmly the text holds together before a character, where a line might end.
  enum class Hold : uint8_t {
    /// Between words.
    Free,
    /// After a compound's hyphen, inside a Japanese phrase, and about a short word that opens or closes a clause
    /// ("Hãy", "af."): taken only where a line has no free break.
    Loose,
    /// Between a figure and the word that it counts ("120 feuilles"), and after a no-break space: taken only where a
    /// line has no looser break, and only once the text is as small as it may be.
    Firm,
    /// Inside a word: a line ends here only if the word is longer than the line.
    Whole,
  };

  struct Block {
    std::vector<Line> lines;
    Vec2 size;
    /// The firmest hold that the block's lines break.
    Hold broken = Hold::Free;
  };

  ShapedText() : ShapedText("", false, false) {}
  /// Each of its paragraphs reads the way `direction` says.
  ShapedText(std::string_view text, bool bold, bool rich, TextDirection direction = TextDirection::Auto);

  Block Break(const Format& format) const;
  /// `align` says where the lines lie in `area`, from (0, 0) bottom-left to (1, 1).
  std::vector<PlacedGlyph> Place(const Block& block, const Format& format, const Rect& area, Vec2 align) const;
  /// The farthest that the ink of any line reaches; nothing without ink.
  InkExtent InkOf(const Block& block, const Format& format) const;
  /// Where the line begins in the text, in bytes.
  size_t OffsetOf(const Line& line) const;
  /// Whether the line ends with a sentence: its last character is a full stop, a question or an exclamation mark.
  bool EndsSentence(const Line& line) const;

 private:
  struct Paragraph {
    size_t begin = 0;
    size_t end = 0;
    std::vector<Fonts::ShapedGlyph> glyphs;
    /// Its lines' reach above and below their baselines, in ems: enough for the ink of all its glyphs.
    float ascent = Fonts::kAscent;
    float descent = Fonts::kDescent;
  };

  float SizeAt(size_t character, const Format& format) const;
  size_t NextLineStart(size_t begin, size_t end, const Format& format) const;

  std::vector<StyledCharacter> characters;
  /// For each character, in ems.
  std::vector<float> advances;
  /// For each character, how firmly it holds to the one before.
  std::vector<Hold> holds;
  std::vector<Paragraph> paragraphs;
};

}  // namespace devava
