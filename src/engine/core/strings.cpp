/*
 * Cuts, searches and converts UTF-8 text. ASCII bytes do not occur inside longer UTF-8 characters,
 * so splitting on ASCII and trimming can work byte by byte, while ICU macros decode and encode
 * code points. `Trim` and `WithoutByteOrderMark` return views into the caller's text, which must
 * outlive them.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <cstdint>

#include <unicode/utf8.h>

namespace devava::strings {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && !U_IS_SURROGATE(code); }

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    // For upper case the shift is -32, so 'q' (113) becomes 'Q' (81). Bytes of non-ASCII
    // characters fall outside the range.
    if (c >= from && c < from + 26) c += to - from;
  }
  return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // The rest is added even when empty: "a,b," gives "a", "b" and "", and an empty text gives one
  // empty piece. `Lines` relies on there being a last piece.
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!(text = Trim(text)).empty()) {
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::vector<std::string> Lines(std::string_view text) {
  auto lines = Split(WithoutByteOrderMark(text), '\n');
  // Only the piece after a final line end is dropped, so "a\n\n" still gives "a" and an empty
  // line.
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string_view Trim(std::string_view text) {
  // In an all-blank text nothing is found, so the minimum removes everything; below, `npos + 1`
  // wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string replaced;
  // An empty `what` would match at 0 for ever. Inserted text is not searched again, so replacing
  // "a" with "aa" ends.
  for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
    replaced.append(text.substr(0, at)).append(with);
  }
  return replaced.append(text);
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::u32string ToCodePoints(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int64_t>(text.size());
  std::u32string codePoints;
  for (int64_t at = 0; at < length;) {
    UChar32 code = 0;
    U8_NEXT_OR_FFFD(bytes, at, length, code);
    codePoints += static_cast<char32_t>(code);
  }
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (char32_t code : codePoints) {
    uint8_t bytes[U8_MAX_LENGTH];
    int length = 0;
    // The macro does not check its input, so surrogates and values above 0x10FFFF are replaced
    // first.
    U8_APPEND_UNSAFE(bytes, length, IsCharacter(code) ? code : kReplacement);
    text.append(reinterpret_cast<const char*>(bytes), length);
  }
  return text;
}

std::string FillIn(std::string_view pattern, const std::vector<std::string>& values) {
  std::string filled;
  while (!pattern.empty()) {
    // For "{12}" `close` is 3 and the index is parsed from "12". "{}", an index out of range or an
    // unclosed brace fails a test below, and the brace is copied as it stands.
    const size_t close = pattern.front() == '{' ? pattern.find_first_not_of("0123456789", 1) : pattern.npos;
    const bool isSlot = close != pattern.npos && pattern[close] == '}';
    const auto index = isSlot ? Parse<size_t>(pattern.substr(1, close - 1)) : std::nullopt;
    if (index && *index < values.size()) {
      filled += values[*index];
      pattern.remove_prefix(close + 1);
    } else {
      filled += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace devava::strings
