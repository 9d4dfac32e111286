/*
 * Reads and writes JSON without throwing on malformed text, and looks up members without failing
 * on a missing one.
 */
#include "engine/core/json.h"

#include "engine/core/strings.h"

namespace devava::json {

std::optional<Json> Parse(std::string_view text) {
  // Copying and writing a value recurse once a level.
  constexpr int kDeepest = 100;
  // Counts open brackets outside quoted texts before the parser runs: 100 levels pass, 101 are
  // refused.
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText && c == '\\') ++i;
    if (c == '"') inText = !inText;
    if (!inText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    if (depth > kDeepest) return std::nullopt;
  }
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

std::string Write(const Json& value, int indent) {
  return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

// 1.1f is printed as "1.1" and read back as the double nearest to that, which is then written as
// 1.1.
Json Float(float value) { return strings::Parse<double>(fmt::to_string(value)).value_or(0.0); }

const Json& Member(const Json& object, std::string_view key) {
  // Static, because the caller gets a reference that must outlive this call.
  static const Json kNull;
  const auto found = object.find(std::string(key));
  return found == object.end() ? kNull : *found;
}

}  // namespace devava::json
