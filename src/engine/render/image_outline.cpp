/*
 * Reads the size, frame count and loop count that a picture file declares, without decoding any
 * pixels. The first bytes choose a format, whose function walks the file with a Reader. The Reader
 * throws as soon as more is asked for than is left, so the walks need no length checks of their
 * own. The size is checked last, in one place for all formats.
 */
#include "engine/render/image_outline.h"

#include <fmt/format.h>

#include "engine/render/image_codec.h"

namespace devava {
namespace {

using namespace std::string_view_literals;

[[noreturn]] void ThrowCutShort() { throw ImageError("the picture is cut short"); }

class Reader {
 public:
  Reader(std::string_view bytes, size_t start) : rest(bytes) { Take(start); }

  std::string_view Rest() const { return rest; }
  std::string_view Take(size_t count) {
    if (count > rest.size()) ThrowCutShort();
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }
  // The cast keeps bytes from 0x80 up from turning negative where char is signed.
  uint32_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
  uint32_t BigEndian(int count) {
    uint32_t value = 0;
    while (count-- > 0) value = value << 8 | Byte();
    return value;
  }
  uint32_t LittleEndian(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= Byte() << 8 * i;
    return value;
  }

 private:
  std::string_view rest;
};

ImageOutline ReadPng(std::string_view bytes) {
  // Sixteen bytes are the signature, then the first chunk's length and type. Braced initialisers
  // run from left to right, so the width is read before the height.
  Reader header(bytes, 16);
  const ImageOutline outline{"PNG", header.BigEndian(4), header.BigEndian(4)};
  for (Reader reader(bytes, 8);;) {
    const size_t length = reader.BigEndian(4);
    const std::string_view type = reader.Take(4);
    // The length counts the data alone; four bytes of checksum follow it.
    reader.Take(length + 4);
    if (type == "IEND") return outline;
  }
}

ImageOutline ReadJpeg(std::string_view bytes) {
  constexpr uint32_t kStartOfScan = 0xDA;
  ImageOutline outline{"JPG"};
  Reader reader(bytes, 2);
  for (uint32_t marker = 0; marker != kStartOfScan;) {
    while (reader.Byte() != 0xFF) continue;
    do marker = reader.Byte();
    while (marker == 0xFF);
    // These markers carry no length: stuffed zeros, restarts and the start of the image. Reading
    // one for them would skip real segments.
    const bool standsAlone = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD8);
    if (standsAlone) continue;
    // The length includes its own two bytes, so 17 leaves 15. Raising it to at least 2 keeps the
    // subtraction from wrapping round.
    const std::string_view segment = reader.Take(std::max(reader.BigEndian(2), 2u) - 2);
    // C4, C8 and CC lie in the range of frame headers but are not frames. Without a frame the size
    // stays 0, which ReadImageOutline refuses.
    const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) {
      Reader frame(segment, 1);
      outline.height = frame.BigEndian(2);
      outline.width = frame.BigEndian(2);
    }
  }
  // Compressed data follows the start of scan, so the end mark is sought from the back; bytes
  // after it are tolerated.
  if (reader.Rest().rfind("\xFF\xD9") == std::string_view::npos) ThrowCutShort();
  return outline;
}

ImageOutline ReadWebp(std::string_view bytes) {
  Reader riff(bytes, 4);
  Reader reader(riff.Take(riff.LittleEndian(4)), 4);
  const std::string_view chunk = reader.Take(8).substr(0, 4);
  if (chunk == "VP8X") {
    reader.Take(4);
    return {"WEBP", reader.LittleEndian(3) + 1, reader.LittleEndian(3) + 1};
  }
  if (chunk == "VP8L") {
    // After a signature byte come two fields of 14 bits, each one less than the side: 99 in the
    // low bits means a width of 100.
    const uint32_t bits = (reader.Take(1), reader.LittleEndian(4));
    return {"WEBP", (bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1};
  }
  // Skips the frame tag and start code. The top two bits of each side are a scaling hint and are
  // masked off.
  reader.Take(6);
  return {"WEBP", reader.LittleEndian(2) & 0x3FFF, reader.LittleEndian(2) & 0x3FFF};
}

ImageOutline ReadGif(std::string_view bytes) {
  Reader reader(bytes, 6);
  // The low three bits n stand for 2^(n+1) colours of three bytes, which is 6 << n: n = 7 skips
  // 768 bytes.
  const auto skipPalette = [&](uint32_t flags) { reader.Take(flags & 0x80 ? 6u << (flags & 7) : 0); };
  ImageOutline outline{"GIF", reader.LittleEndian(2), reader.LittleEndian(2), 0};
  const uint32_t flags = reader.Byte();
  reader.Take(2);
  skipPalette(flags);
  for (uint32_t block = reader.Byte(); block != ';'; block = reader.Byte()) {
    if (block == ',') {
      ++outline.frames;
      reader.Take(4);
      outline.width = std::max<int64_t>(outline.width, reader.LittleEndian(2));
      outline.height = std::max<int64_t>(outline.height, reader.LittleEndian(2));
      skipPalette(reader.Byte());
    } else if (constexpr auto kLoops = "\xFF\x0BNETSCAPE2.0\x03\x01"sv; reader.Rest().starts_with(kLoops)) {
      // A second Reader looks ahead, so the block is still skipped below like any other.
      outline.loopCount = Reader(reader.Rest(), kLoops.size()).LittleEndian(2);
    }
    // One byte precedes the data blocks, the code size of an image or the label of an extension. A
    // block of length 0 ends them.
    reader.Take(1);
    while (const uint32_t length = reader.Byte()) reader.Take(length);
  }
  return outline;
}

ImageOutline ReadAnyFormat(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return ReadPng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return ReadJpeg(bytes);
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return ReadGif(bytes);
  // The length is tested first because substr throws its own exception when it starts past the
  // end.
  if (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP") return ReadWebp(bytes);
  throw ImageError("the bytes are no PNG, JPEG, WebP or GIF picture");
}

}  // namespace

ImageOutline ReadImageOutline(std::string_view bytes) {
  const ImageOutline outline = ReadAnyFormat(bytes);
  if (std::min(outline.width, outline.height) < 1 || std::max(outline.width, outline.height) > Bitmap::kLongestSide) {
    throw ImageError(fmt::format("a picture cannot be {}x{}", outline.width, outline.height));
  }
  return outline;
}

}  // namespace devava
