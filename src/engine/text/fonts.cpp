#include "engine/text/fonts.h"

#include <array>
#include <map>
#include <span>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <raqm.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>

#include "engine/core/log.h"

namespace devava {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/";

/// In pairs of medium and bold, in the order in which they are tried for a character that the face of its script lacks.
/// The CJK collection's first face is the Japanese one; the language of the text picks the Korean and Chinese forms of
/// its characters.
constexpr std::array kFontFiles = {
    "truetype/quicksand/Quicksand-Medium.ttf",      "truetype/quicksand/Quicksand-Bold.ttf",      //
    "truetype/comfortaa/Comfortaa-Regular.ttf",     "truetype/comfortaa/Comfortaa-Bold.ttf",      //
    "truetype/noto/NotoSansArabic-Regular.ttf",     "truetype/noto/NotoSansArabic-Bold.ttf",      //
    "truetype/noto/NotoSans-Regular.ttf",           "truetype/noto/NotoSans-Bold.ttf",            //
    "truetype/noto/NotoSansThai-Regular.ttf",       "truetype/noto/NotoSansThai-Bold.ttf",        //
    "truetype/noto/NotoSansDevanagari-Regular.ttf", "truetype/noto/NotoSansDevanagari-Bold.ttf",  //
    "opentype/noto/NotoSansCJK-Regular.ttc",        "opentype/noto/NotoSansCJK-Bold.ttc",         //
    "truetype/droid/DroidSansFallbackFull.ttf",     "truetype/droid/DroidSansFallbackFull.ttf",   //
    "truetype/noto/NotoSansSymbols2-Regular.ttf",   "truetype/noto/NotoSansSymbols2-Regular.ttf",
};

/// The pairs of kFontFiles.
enum Family : size_t { kQuicksand, kComfortaa, kArabic, kNotoSans, kThai, kDevanagari, kCjk, kNoFamily = SIZE_MAX };

/// Comfortaa's stems are thinner than Quicksand's by this much in either weight, in ems; its outlines are thickened by
/// as much, so that a Cyrillic line has the weight of a Latin one.
constexpr float kComfortaaThickening = 0.021f;

/// The face of the same design that sets what a script's own face lacks, as the digits and the punctuation that a
/// Thai or Arabic line takes, so that the line keeps to one design.
size_t CompanionOf(size_t family) {
  switch (family) {
    case kArabic:
    case kThai:
    case kDevanagari: return kNotoSans;
    default: return kNoFamily;
  }
}

float ThickeningOf(uint8_t font) { return font / 2 == kComfortaa ? kComfortaaThickening : 0; }

/// The face in which the letters of a script are set: the rounded house face for Latin, and for Cyrillic and Greek,
/// which it lacks, a rounded face that has them.
size_t FamilyOf(UScriptCode script) {
  switch (script) {
    case USCRIPT_LATIN:
    case USCRIPT_COMMON: return kQuicksand;
    case USCRIPT_CYRILLIC:
    case USCRIPT_GREEK: return kComfortaa;
    case USCRIPT_ARABIC: return kArabic;
    case USCRIPT_THAI: return kThai;
    case USCRIPT_DEVANAGARI: return kDevanagari;
    case USCRIPT_HAN: return kCjk;
    default: return kNoFamily;
  }
}

/// Chinese, Japanese and Korean mix their scripts in one line, and one face sets them all.
UScriptCode Unified(UScriptCode script) {
  switch (script) {
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_KATAKANA_OR_HIRAGANA:
    case USCRIPT_HANGUL:
    case USCRIPT_BOPOMOFO:
    case USCRIPT_JAPANESE:
    case USCRIPT_KOREAN:
    case USCRIPT_SIMPLIFIED_HAN:
    case USCRIPT_TRADITIONAL_HAN: return USCRIPT_HAN;
    default: return script;
  }
}

UScriptCode ScriptOf(char32_t code) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
  return U_SUCCESS(status) ? Unified(script) : USCRIPT_COMMON;
}

/// The script in which a language such as "ru" or "zh-Hant" is most likely written.
UScriptCode ScriptOfLanguage(const std::string& tag) {
  char locale[ULOC_FULLNAME_CAPACITY] = {};
  char likely[ULOC_FULLNAME_CAPACITY] = {};
  char script[ULOC_SCRIPT_CAPACITY + 1] = {};
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), locale, sizeof locale - 1, nullptr, &status);
  uloc_addLikelySubtags(locale, likely, sizeof likely - 1, &status);
  uloc_getScript(likely, script, sizeof script - 1, &status);
  UScriptCode codes[4];
  const int count = U_SUCCESS(status) ? uscript_getCode(script, codes, 4, &status) : 0;
  return U_SUCCESS(status) && count > 0 ? Unified(codes[0]) : USCRIPT_LATIN;
}

/// Whether a character is a letter of one script, unlike digits, blanks, punctuation and marks.
bool IsOfOneScript(UScriptCode script) {
  return script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_UNKNOWN;
}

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

  FT_Face Of(size_t family, bool bold) { return family == kNoFamily ? nullptr : Get(2 * family + bold); }

  bool Has(FT_Face face, char32_t code) { return face && FT_Get_Char_Index(face, code) != 0; }

  /// The first face that has the character, or the house face.
  FT_Face For(const Character& character) {
    for (size_t font = character.bold; font < faces.size(); font += 2) {
      if (Has(Get(font), character.code)) return Get(font);
    }
    return Get(character.bold);
  }

  /// How far a glyph's ink reaches above and below the baseline, in ems; zero for a glyph without ink.
  std::pair<float, float> Reach(FT_Face face, FT_UInt glyph) {
    const auto [known, added] = reaches.try_emplace({face, glyph});
    if (!added) return known->second;
    FT_BBox box{};
    if (FT_Load_Glyph(face, glyph, kLoadFlags) == 0 && face->glyph->outline.n_points > 0) {
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
    }
    return known->second = {box.yMax / kUnitsPerEm, -box.yMin / kUnitsPerEm};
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
  std::map<std::pair<FT_Face, FT_UInt>, std::pair<float, float>> reaches;
};

namespace {

/// Each character's script. Digits, blanks, punctuation and marks take the script of the letters before them, or at
/// the start of the paragraph of those after them, or `unwritten` in a paragraph without letters.
std::vector<UScriptCode> ScriptsOf(const std::vector<Fonts::Character>& paragraph, UScriptCode unwritten) {
  std::vector<UScriptCode> scripts;
  scripts.reserve(paragraph.size());
  for (const Fonts::Character& character : paragraph) scripts.push_back(ScriptOf(character.code));
  const auto first = std::ranges::find_if(scripts, IsOfOneScript);
  UScriptCode current = first == scripts.end() ? unwritten : *first;
  for (UScriptCode& script : scripts) {
    if (IsOfOneScript(script)) {
      current = script;
    } else {
      script = current;
    }
  }
  return scripts;
}

/// The script with the most letters; the first of those with as many.
UScriptCode MainScript(const std::vector<Fonts::Character>& paragraph, const std::vector<UScriptCode>& scripts) {
  std::vector<std::pair<UScriptCode, size_t>> counts;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (!IsOfOneScript(ScriptOf(paragraph[i].code))) continue;
    const auto known = std::ranges::find(counts, scripts[i], &std::pair<UScriptCode, size_t>::first);
    if (known == counts.end()) {
      counts.emplace_back(scripts[i], 1);
    } else {
      ++known->second;
    }
  }
  if (counts.empty()) return scripts.empty() ? USCRIPT_COMMON : scripts.front();
  return std::ranges::max_element(counts, std::less{}, &std::pair<UScriptCode, size_t>::second)->first;
}

}  // namespace

Fonts::Fonts() : faces(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

void Fonts::SetLanguage(std::string_view tag) {
  language = tag.empty() ? "und" : tag;
  languageScript = ScriptOfLanguage(language);
}

std::vector<Fonts::ShapedGlyph> Fonts::Shape(const std::vector<Character>& paragraph, TextDirection direction) {
  if (paragraph.empty()) return {};
  std::vector<uint32_t> codes;
  for (const Character& character : paragraph) codes.push_back(character.code);

  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
  raqm_set_language(shaper.get(), language.c_str(), 0, codes.size());
  switch (direction) {
    case TextDirection::Auto: break;
    case TextDirection::LeftToRight: raqm_set_par_direction(shaper.get(), RAQM_DIRECTION_LTR); break;
    case TextDirection::RightToLeft: raqm_set_par_direction(shaper.get(), RAQM_DIRECTION_RTL); break;
  }

  const std::vector<UScriptCode> scripts = ScriptsOf(paragraph, static_cast<UScriptCode>(languageScript));
  const size_t main = FamilyOf(MainScript(paragraph, scripts));
  std::vector<FT_Face> chosen(paragraph.size());
  for (size_t begin = 0, end = 0; begin < paragraph.size(); begin = end) {
    while (end < paragraph.size() && scripts[end] == scripts[begin]) ++end;
    const auto hasLetters = [&](size_t family) {
      for (size_t i = begin; i < end; ++i) {
        const Character& character = paragraph[i];
        if (IsOfOneScript(ScriptOf(character.code)) && !faces->Has(faces->Of(family, character.bold), character.code)) {
          return false;
        }
      }
      return true;
    };
    const size_t own = FamilyOf(scripts[begin]);
    const size_t family = main != kNoFamily && main != own && hasLetters(main) ? main : own;
    for (size_t i = begin; i < end; ++i) {
      const FT_Face face = faces->Of(family, paragraph[i].bold);
      const FT_Face companion = faces->Of(CompanionOf(family), paragraph[i].bold);
      chosen[i] = faces->Has(face, paragraph[i].code)        ? face
                  : faces->Has(companion, paragraph[i].code) ? companion
                                                             : faces->For(paragraph[i]);
      if (!chosen[i]) return {};
    }
  }
  for (size_t begin = 0, end = 0; begin < chosen.size(); begin = end) {
    while (end < chosen.size() && chosen[end] == chosen[begin]) ++end;
    raqm_set_freetype_face_range(shaper.get(), chosen[begin], begin, end - begin);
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
    const auto [above, below] = faces->Reach(glyph.ftface, glyph.index);
    placed.above = above + placed.offset.y;
    placed.below = below - placed.offset.y;
    // Figures of one width, so that numbers line up and the wide 4 leaves no gap beside it; kerning between digits goes
    // with it.
    const char32_t zero = glyph.cluster < codes.size() ? FirstDigitOf(codes[glyph.cluster]) : 0;
    if (const auto room = zero ? faces->FigureRoom(glyph.ftface, zero, glyph.index) : std::nullopt) {
      placed.advance = room->first;
      placed.offset.x = room->second;
    }
    // A thickened outline grows by half the thickening on every side, into the room between the letters.
    placed.above += ThickeningOf(placed.id.font) / 2;
    placed.below += ThickeningOf(placed.id.font) / 2;
  }
  return shaped;
}

Fonts::Ink Fonts::Rasterise(GlyphId glyph, float size, float shift) {
  const FT_Face face = faces->Get(glyph.font);
  if (!face || FT_Load_Glyph(face, glyph.index, kLoadFlags) != 0) return {};
  const FT_GlyphSlot slot = face->glyph;
  if (const float thickening = ThickeningOf(glyph.font); thickening > 0) {
    FT_Outline_Embolden(&slot->outline, std::lround(thickening * kUnitsPerEm));
  }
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
