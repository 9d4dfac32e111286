/*
 * Reads a shadow from its words: two for the offset, one for the blur, the rest for the colour.
 */
#include "engine/render/shadow.h"

#include "engine/scene/properties.h"

namespace devava {

void ParseValue(std::string_view text, Shadow& value) {
  const std::vector<std::string> words = strings::Words(text);
  value = {};
  if (words.empty()) return;
  if (words.size() < 4 || words.size() > 5) throw std::invalid_argument("a shadow is \"x y blur colour [alpha]\"");
  ParseValue(words[0], value.offset.x);
  ParseValue(words[1], value.offset.y);
  ParseValue(words[2], value.blur);
  // A fifth word is rejoined to the fourth, so the colour's parser sees both as one text.
  ParseValue(words.size() == 4 ? words[3] : words[3] + " " + words[4], value.color);
}

}  // namespace devava
