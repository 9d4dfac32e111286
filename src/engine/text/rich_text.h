#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace devava {

struct StyledCharacter {
  char32_t code = 0;
  /// In bytes from the start of the text, tags included.
  size_t offset = 0;
  bool bold = false;
  /// 0 for the text's own size.
  float size = 0;
  std::optional<Color> color;
};

/// The characters of a UTF-8 text. With `readTags`, <b>, <color=#RRGGBB>, <color=#RRGGBBAA> and <size=N> style what
/// stands before their closing tags; anything else in angle brackets is text.
std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool readTags);

}  // namespace devava
