#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Text functions. All text is UTF-8, and none of this depends on the process locale.
namespace devava::strings {

/// Every piece between separators, the empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
/// The lines of a file, without a byte-order mark or line ends (LF or CRLF).
std::vector<std::string> Lines(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// What is not UTF-8 becomes U+FFFD: a byte that begins no character, or the longest start of one that breaks off.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

/// The whole text as a finite number in the type's range; blanks around it and a leading "+" are allowed.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// Puts values in place of "{0}", "{1}" and so on, in a pattern that comes from a table. Other braces stay.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& values);
template <class... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
  return FillIn(pattern, {fmt::to_string(values)...});
}

}  // namespace devava::strings
