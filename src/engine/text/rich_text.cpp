/*
 * Walks the UTF-8 text once from front to back, turning it into code points that each carry the
 * style in force at that point. Tags yield no characters; they only change the stacks in OpenTags,
 * which Style reads for every character that follows. Whatever OpenTags refuses is decoded as
 * ordinary text from its '<' on.
 */
#include "engine/text/rich_text.h"

#include <unicode/utf8.h>

#include "engine/core/strings.h"

namespace devava {
namespace {

std::optional<Color> ParseHexColor(std::string_view digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(value);
  // The last two digits are the alpha: "FF000080" gives the colour FF0000 at 128 / 255, about 0.5.
  if (digits.size() == 8) return Color::Hex(value >> 8, (value & 255) / 255.0f);
  return std::nullopt;
}

// Each kind of tag has its own stack, so tags may overlap: in "<b><size=20>x</b>y</size>", y is
// still 20 in size but no longer bold.
class OpenTags {
 public:
  /// False when what stands between the brackets is no tag.
  bool Read(std::string_view tag) {
    constexpr std::string_view kColor = "color=#";
    constexpr std::string_view kSize = "size=";
    if (tag == "b") return Open(bolds, std::optional(true));
    if (tag.starts_with(kColor)) return Open(colors, ParseHexColor(tag.substr(kColor.size())));
    if (tag.starts_with(kSize)) return Open(sizes, strings::Parse<uint16_t>(tag.substr(kSize.size())));
    return (tag == "/b" && Close(bolds)) || (tag == "/color" && Close(colors)) || (tag == "/size" && Close(sizes));
  }

  StyledCharacter Style(char32_t code, size_t offset) const {
    return {code, offset, !bolds.empty(), sizes.empty() ? 0.0f : sizes.back(),
            colors.empty() ? std::nullopt : std::optional(colors.back())};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  std::vector<bool> bolds;
  std::vector<Color> colors;
  std::vector<uint16_t> sizes;
};

}  // namespace

std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool readTags) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int64_t>(text.size());
  for (int64_t at = 0; at < length;) {
    // Without a '>' further on, the '<' is text.
    const size_t close = readTags && text[at] == '<' ? text.find('>', at) : text.npos;
    if (close != text.npos && tags.Read(text.substr(at + 1, close - at - 1))) {
      at = close + 1;
      continue;
    }
    // Kept before decoding, which moves `at` past the whole character; malformed bytes come out as
    // U+FFFD.
    const size_t offset = at;
    UChar32 code = 0;
    U8_NEXT_OR_FFFD(bytes, at, length, code);
    // Dropping '\r' leaves "\r\n" as a single '\n', while offsets still count its byte.
    if (code != '\r') characters.push_back(tags.Style(code == '\t' ? ' ' : static_cast<char32_t>(code), offset));
  }
  return characters;
}

}  // namespace devava
