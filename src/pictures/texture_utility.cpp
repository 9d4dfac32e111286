/*
 * Tells a picture's type from its first bytes, reads the declared size from the header without
 * decoding, and decodes the supported types into textures. Type detection comes first on each
 * path, since it selects where the size lies and which decoder call and log label apply. Header
 * reads are bounds-checked, so a short file gives a size of (0, 0), and decoder errors end as a
 * log line and an empty texture.
 */
#include "pictures/texture_utility.h"

#include "app/debug_my.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"

namespace devava::TextureUtility {
namespace {

enum class Endian { Big, Little };

/// Nothing when the bytes end before the number does.
template <class Integer>
std::optional<Integer> NumberAt(std::string_view bytes, size_t at, Endian endian) {
  if (at + sizeof(Integer) > bytes.size()) return std::nullopt;
  // Holds 32 bits, so Integer may have at most four bytes.
  uint32_t value = 0;
  for (size_t i = 0; i < sizeof(Integer); ++i) {
    // Takes the most significant byte first: the bytes 01 02 give 258 as Big and 513 as Little.
    // The cast stops bytes from 0x80 up from being sign-extended.
    value = value << 8 | static_cast<uint8_t>(bytes[at + (endian == Endian::Big ? i : sizeof(Integer) - 1 - i)]);
  }
  return static_cast<Integer>(value);
}

/// Two numbers, one after the other; (0, 0) unless both are there.
template <class Integer>
Vec2 PairAt(std::string_view bytes, size_t at, Endian endian) {
  const auto first = NumberAt<Integer>(bytes, at, endian);
  const auto second = NumberAt<Integer>(bytes, at + sizeof(Integer), endian);
  // Testing the second is enough: if it fits, the first, which lies before it, fits too.
  return second ? Vec2(*first, *second) : Vec2();
}

// Walks the marker segments until a frame header gives the size. Reaching the scan data or the end
// of the bytes first gives (0, 0).
Vec2 JpegSize(std::string_view bytes) {
  constexpr char kMarkerPrefix = '\xFF';
  constexpr uint8_t kBaselineFrame = 0xC0, kProgressiveFrame = 0xC2, kStartOfScan = 0xDA;
  constexpr size_t kLengthAndPrecision = 3;

  size_t at = 2;
  // Finds the next 0xFF and then the first byte that is not one, so repeated fill bytes are
  // skipped. When either search fails, the result is npos and the loop ends.
  while ((at = bytes.find_first_not_of(kMarkerPrefix, bytes.find(kMarkerPrefix, at))) != bytes.npos) {
    const uint8_t marker = bytes[at++];
    if (marker == kStartOfScan) break;
    if (marker == kBaselineFrame || marker == kProgressiveFrame) {
      const Vec2 heightAndWidth = PairAt<uint16_t>(bytes, at + kLengthAndPrecision, Endian::Big);
      // A JPEG frame header stores the height before the width, so the pair is swapped.
      return {heightAndWidth.y, heightAndWidth.x};
    }
    const bool standsAlone = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD7);
    // The length counts its own two bytes, so adding it lands just behind the segment. A cut-off
    // length adds 0, and the search still moves on because the marker was already stepped over.
    if (!standsAlone) at += NumberAt<uint16_t>(bytes, at, Endian::Big).value_or(0);
  }
  return {};
}

Vec2 DeclaredSize(ImageType type, std::string_view bytes) {
  switch (type) {
    // The 8-byte signature and the 8-byte chunk header put the PNG width at offset 16.
    case ImageType::Png: return PairAt<int32_t>(bytes, 16, Endian::Big);
    case ImageType::Jpg: return JpegSize(bytes);
    case ImageType::Gif: return PairAt<int16_t>(bytes, 6, Endian::Little);
    case ImageType::Bmp: return PairAt<int32_t>(bytes, 18, Endian::Little);
    case ImageType::WebP: return PairAt<int16_t>(bytes, 26, Endian::Little);
    case ImageType::Null: break;
  }
  return {};
}

/// Nothing that the header declares is trusted: the size is the decoder's.
Texture Decode(std::string_view bytes, std::string_view failureLabel) {
  try {
    return Texture(DecodeImage(bytes));
  } catch (const ImageError& failure) {
    DeBug_My::LogError("{} ({})", failureLabel, failure.what());
    return {};
  }
}

}  // namespace

ImageType GetImageType(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return ImageType::Png;
  if (bytes.starts_with("\xFF\xD8")) return ImageType::Jpg;
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return ImageType::Gif;
  if (bytes.starts_with("BM")) return ImageType::Bmp;
  // The size test must come before substr, which throws when the start lies beyond the end.
  if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP") return ImageType::WebP;
  return ImageType::Null;
}

ImageInfo FileInfo(std::string_view bytes) {
  const ImageType type = GetImageType(bytes);
  return {type, DeclaredSize(type, bytes)};
}

ImageInfo FileInfo(const std::filesystem::path& file, std::string& bytes) {
  // An unreadable file becomes empty bytes, which match no signature and give type Null.
  bytes = files::Read(file).value_or("");
  return FileInfo(bytes);
}

bool IsDecodable(ImageType type) { return type == ImageType::Png || type == ImageType::Jpg || type == ImageType::WebP; }

Texture DeCodeTexture(std::string_view bytes) {
  const ImageType type = GetImageType(bytes);
  // GIF and BMP are recognised but turned down here, without a log line.
  if (!IsDecodable(type)) return {};
  return type == ImageType::WebP ? LoadWebp(bytes) : Decode(bytes, "DeCodeTexture: damaged picture");
}

Texture LoadWebp(std::string_view bytes) {
  if (GetImageType(bytes) == ImageType::WebP) return Decode(bytes, "Webp Load Error : DecodingError");
  DeBug_My::LogError("Webp Load Error : InvalidHeader");
  return {};
}

}  // namespace devava::TextureUtility
