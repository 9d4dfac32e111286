#include "engine/text/fonts.h"

#include <array>
#include <map>
#include <span>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <raqm.h>

#include "engine/core/log.h"

namespace devava {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/";

/// In pairs of medium and bold, in the order in which they are tried. The CJK collection's first face is the Japanese
/// one; the language of the text picks the Korean and Chinese forms of its characters.
constexpr std::array kFontFiles = {
    "truetype/quicksand/Quicksand-Medium.ttf",      "truetype/quicksand/Quicksand-Bold.ttf",      //
    "truetype/noto/NotoSansArabic-Regular.ttf",     "truetype/noto/NotoSansArabic-Bold.ttf",      //
    "truetype/noto/NotoSans-Regular.ttf",           "truetype/noto/NotoSans-Bold.ttf",            //
    "truetype/noto/NotoSansThai-Regular.ttf",       "truetype/noto/NotoSansThai-Bold.ttf",        //
    "truetype/noto/NotoSansDevanagari-Regular.ttf", "truetype/noto/NotoSansDevanagari-Bold.ttf",  //
    "opentype/noto/NotoSansCJK-Regular.ttc",        "opentype/noto/NotoSansCJK-Bold.ttc",         //
    "truetype/droid/DroidSansFallbackFull.ttf",     "truetype/droid/DroidSansFallbackFull.ttf",   //
    "truetype/noto/NotoSansSymbols2-Regular.ttf",   "truetype/noto/NotoSansSymbols2-Regular.ttf",
};

/// Every face stays at this many pixels to the em, unhinted; outlines are scaled from it.
constexpr int kEm = 256;
constexpr float kUnitsPerEm = kEm * 64;
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// The first of the ten digits of a script that sets numbers in figures of one width, or 0 for another character.
char32_t FirstDigitOf(char32_t code) {
  for (const char32_t zero : {U'0', U'\u0660', U'\u06F0'}) {
    if (code >= zero && code < zero + 10) return zero;
  }
  return 0;
}

}  // namespace

class Fonts::Faces {
 public:
  Faces() { FT_Init_FreeType(&library); }
  ~Faces() { FT_Done_FreeType(library); }

  /// Null when the file is missing.
  FT_Face Get(size_t font) {
    if (!faces[font]) {
      const std::string file = std::string(kFontFolder) + kFontFiles[font];
      FT_Face face = nullptr;
      if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
        FT_Set_Pixel_Sizes(face, 0, kEm);
      } else {
        logging::Fault("Missing font: " + file);
      }
      faces[font] = face;
    }
    return *faces[font];
  }

  FT_Face For(const Character& character) {
    for (size_t font = character.bold; font < faces.size(); font += 2) {
      if (Get(font) && FT_Get_Char_Index(Get(font), character.code) != 0) return Get(font);
    }
    return Get(character.bold);
  }

  uint8_t NumberOf(FT_Face face) const { return std::ranges::find(faces, std::optional(face)) - faces.begin(); }

  /// Where a digit stands in a figure's room, in ems: the room is the face's zero, and the digit's ink is set in its
  /// middle. Nothing for a face that lacks the zero or the digit.
  std::optional<std::pair<float, float>> FigureRoom(FT_Face face, char32_t zero, FT_UInt glyph) {
    const auto [known, added] = figures.try_emplace({face, glyph});
    if (!added) return known->second;
    FT_Fixed room = 0;
    const FT_UInt zeroGlyph = FT_Get_Char_Index(face, zero);
    if (zeroGlyph == 0 || FT_Get_Advance(face, zeroGlyph, kLoadFlags, &room) != 0) return std::nullopt;
    if (FT_Load_Glyph(face, glyph, kLoadFlags) != 0) return std::nullopt;
    const FT_Glyph_Metrics& ink = face->glyph->metrics;
    const float width = static_cast<float>(room) / 0x10000 / kEm;
    const float offset = (width - ink.width / kUnitsPerEm) / 2 - ink.horiBearingX / kUnitsPerEm;
    return known->second = std::pair(width, offset);
  }

  FT_Library library = nullptr;

 private:
  std::array<std::optional<FT_Face>, kFontFiles.size()> faces;
  std::map<std::pair<FT_Face, FT_UInt>, std::optional<std::pair<float, float>>> figures;
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

std::vector<Fonts::ShapedGlyph> Fonts::Shape(const std::vector<Character>& paragraph) {
  if (paragraph.empty()) return {};
  std::vector<uint32_t> codes;
  for (const Character& character : paragraph) codes.push_back(character.code);

  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
  raqm_set_language(shaper.get(), language.c_str(), 0, codes.size());
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const FT_Face face = faces->For(paragraph[i]);
    if (!face) return {};
    raqm_set_freetype_face_range(shaper.get(), face, i, 1);
  }
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  std::vector<ShapedGlyph> shaped;
  for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
    ShapedGlyph& placed = shaped.emplace_back(ShapedGlyph{{faces->NumberOf(glyph.ftface), glyph.index},
                                                          glyph.cluster,
                                                          glyph.x_advance / kUnitsPerEm,
                                                          Vec2(glyph.x_offset, glyph.y_offset) / kUnitsPerEm});
    // Figures of one width, so that numbers line up and the wide 4 leaves no gap beside it; kerning between digits goes
    // with it.
    const char32_t zero = glyph.cluster < codes.size() ? FirstDigitOf(codes[glyph.cluster]) : 0;
    if (const auto room = zero ? faces->FigureRoom(glyph.ftface, zero, glyph.index) : std::nullopt) {
      placed.advance = room->first;
      placed.offset.x = room->second;
    }
  }
  return shaped;
}

Fonts::Ink Fonts::Rasterise(GlyphId glyph, float size, float shift) {
  const FT_Face face = faces->Get(glyph.font);
  if (!face || FT_Load_Glyph(face, glyph.index, kLoadFlags) != 0) return {};
  const FT_GlyphSlot slot = face->glyph;
  const FT_Fixed scale = std::lround(size / kEm * 0x10000);
  const FT_Matrix matrix{scale, 0, 0, scale};
  FT_Outline_Transform(&slot->outline, &matrix);
  FT_Outline_Translate(&slot->outline, std::lround(shift * 64), 0);
  if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  // The clear rim keeps the edge soft when the glyph is scaled or turned.
  const int width = slot->bitmap.width;
  const int height = slot->bitmap.rows;
  Ink ink{Bitmap(width + 2, height + 2), Vec2(slot->bitmap_left - 1, slot->bitmap_top - height - 1)};
  for (int y = 0; y < height; ++y) {
    const uint8_t* source = slot->bitmap.buffer + y * slot->bitmap.pitch;
    Pixel* target = ink.pixels.Row(height - y) + 1;
    for (int x = 0; x < width; ++x) target[x] = {255, 255, 255, source[x]};
  }
  return ink;
}

}  // namespace devava
