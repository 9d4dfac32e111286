#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/render/bitmap.h"
#include "engine/text/glyph.h"

namespace devava {

/// The game's typeface and the fonts that stand in where it lacks a character. Each is opened when first needed.
class Fonts : public Singleton<Fonts> {
 public:
  /// A line's least reach above and below its baseline, in ems. Glyphs that reach further, such as the tails of
  /// Arabic letters or stacked accents, widen it.
  static constexpr float kAscent = 0.975f;
  static constexpr float kDescent = 0.275f;

  struct Character {
    char32_t code = 0;
    bool bold = false;
  };

  /// Measured in ems, so one shaping serves every size.
  struct ShapedGlyph {
    GlyphId id;
    /// The first character that it stands for.
    size_t character = 0;
    float advance = 0;
    Vec2 offset;
    /// How far its ink reaches above its baseline and below it, offset included; negative for ink that lies wholly on
    /// the other side.
    float above = 0;
    float below = 0;
  };

  /// White pixels with the glyph as their alpha, and where their bottom-left corner lies from the pen.
  struct Ink {
    Bitmap pixels;
    Vec2 corner;
  };

  Fonts();
  ~Fonts() override;

  /// The language of the texts, as a BCP 47 tag such as "ja" or "zh-Hant": it picks the local forms of the characters
  /// that several languages write. Texts shaped before keep theirs.
  void SetLanguage(std::string_view tag);
  /// "und" until a language is set.
  const std::string& Language() const { return language; }

  /// The glyphs of one paragraph from left to right, whichever way its parts are read, as one line that reads the way
  /// `direction` says. The paragraph is split into
  /// runs of one script, to which digits, blanks and punctuation belong with the letters around them, and each run is
  /// set in one face: the face of the paragraph's main script if it has the run's letters, else the face of the run's
  /// own script. A glyph that this face lacks comes from the first face that has it.
  std::vector<ShapedGlyph> Shape(const std::vector<Character>& paragraph,
                                 TextDirection direction = TextDirection::Auto);
  /// At `size` pixels to the em, moved right by a fraction of a pixel.
  Ink Rasterise(GlyphId glyph, float size, float shift);

 private:
  class Faces;

  std::unique_ptr<Faces> faces;
  std::string language = "und";
  /// The script of texts without letters, such as a number: the language's own.
  int languageScript = 0;
};

}  // namespace devava
