#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/glyph.h"
#include "engine/ui/graphic.h"

namespace devava::ui {

/// UTF-8 text in the game's font, with fallback fonts and right-to-left shaping. Every measure is valid at once.
/// Unlike other graphics it takes no hits unless told to.
class Text : public Graphic {
 public:
  enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
  enum class Weight { Medium, Bold };

  Text();
  ~Text() override;

  /// The text as it was set.
  const std::string& GetText() const { return text; }
  void SetText(std::string newText) { text = std::move(newText); }
  /// The text as it is drawn.
  virtual const std::string& ShownText() { return text; }

  /// The width of the longest line without wrapping or shrinking.
  float PreferredWidth() { return WidthOf(text); }
  /// The height when wrapped to the rectangle's width, without shrinking.
  float PreferredHeight();
  /// The preferred width that another text would have here.
  float WidthOf(std::string_view other);
  /// The byte offset at which each line would begin if that text were laid out in this rectangle.
  std::vector<size_t> LineStartsOf(std::string_view other);
  /// The font size that is drawn, after shrinking.
  float FittedSize();
  /// Whether the text spills out of the rectangle even so.
  bool Overflows();
  /// Where the drawn lines lie, in the object's own space: from the left of the leftmost line to the right of the
  /// rightmost, and from the top of the first to the bottom of the last. Empty for an empty text.
  Rect DrawnRect();
  /// The glyphs as they are drawn, in the object's own space, each line's from left to right.
  const std::vector<PlacedGlyph>& DrawnGlyphs();
  /// How far the drawn ink reaches above and below the baselines of its lines.
  InkExtent DrawnInk();
  /// How far another text's ink would reach about its baseline here, on one line at the drawn size.
  InkExtent InkOf(std::string_view other);

  void Describe(Properties& properties) override;
  void Draw(Painter& painter) override;

  float size = 42;
  /// The text shrinks to fit its rectangle, down to this size. 0 never shrinks.
  float minSize = 0;
  Weight weight = Weight::Bold;
  Align align = Align::Centre;
  bool wrap = true;
  /// A wrapped text makes its lines about as long as each other, in as many lines as it needs, so that no short word
  /// is left alone on the last.
  bool balanced = false;
  float lineSpacing = 1;
  /// Reads <b>, <color=#RRGGBB> and <size=N>.
  bool rich = true;
  /// Which way each paragraph reads where it mixes directions. The alignment is set apart.
  TextDirection direction = TextDirection::Auto;
  /// An offset copy under the text, for text over pictures. The blur is not used.
  Shadow shadow;

 private:
  struct Cache;

  std::string text;
  std::unique_ptr<Cache> cache;
};

}  // namespace devava::ui
