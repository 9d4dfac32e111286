/*
 * Reads the text of layout attributes into typed values, and works with what components list in
 * Describe. Text that does not fit its type is refused with std::invalid_argument.
 * CopyAuthoredValues and FindAction have each component describe itself into a fresh Properties,
 * whose entries refer to that component's own fields.
 */
#include "engine/scene/properties.h"

#include "engine/scene/component.h"
#include "engine/scene/layout_library.h"

namespace devava {
namespace {

template <class Number>
Number ParseNumber(std::string_view text) {
  const auto number = strings::Parse<Number>(text);
  if (!number) throw std::invalid_argument(std::is_integral_v<Number> ? "not a whole number" : "not a number");
  return *number;
}

/// Exactly `N` numbers, or one for all of them.
template <size_t N>
std::array<float, N> ParseNumbers(std::string_view text) {
  const std::vector<std::string> words = strings::Words(text);
  if (words.size() != N && words.size() != 1) throw std::invalid_argument(fmt::format("needs 1 or {} numbers", N));
  std::array<float, N> numbers;
  // The remainder repeats a single word for every number, and with N words it is simply i.
  for (size_t i = 0; i < N; ++i) numbers[i] = ParseNumber<float>(words[i % words.size()]);
  return numbers;
}

Color ParseHexColour(std::string_view digits) {
  uint32_t rgb = 0;
  const char* const end = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so "12x456" has the right length
  // but ends early and is refused.
  if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) {
    throw std::invalid_argument("not a colour of the form #RRGGBB");
  }
  return Color::Hex(rgb);
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") throw std::invalid_argument("neither true nor false");
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) { value = ParseNumber<int>(text); }

void ParseValue(std::string_view text, float& value) { value = ParseNumber<float>(text); }

void ParseValue(std::string_view text, std::string& value) { value = strings::ReplaceAll(text, "\\n", "\n"); }

void ParseValue(std::string_view text, Vec2& value) {
  const auto [x, y] = ParseNumbers<2>(text);
  value = {x, y};
}

void ParseValue(std::string_view text, Rect& value) {
  const auto [x, y, width, height] = ParseNumbers<4>(text);
  // Kept as two corners, so "1 2 3 4" becomes (1, 2) and (4, 6).
  value = {{x, y}, {x + width, y + height}};
}

void ParseValue(std::string_view text, Insets& value) {
  const auto [left, bottom, right, top] = ParseNumbers<4>(text);
  value = {left, bottom, right, top};
}

void ParseValue(std::string_view text, Color& value) {
  const std::vector<std::string> words = strings::Words(text);
  if (words.empty() || words.size() > 2) throw std::invalid_argument("not a colour with an optional alpha");
  const std::string_view name = words[0];
  value = name.starts_with('#') ? ParseHexColour(name.substr(1)) : SharedColour(name);
  // The second word replaces the alpha that the colour brought along, including one from a shared
  // colour.
  if (words.size() == 2) value.a = ParseNumber<float>(words[1]);
}

Color SharedColour(std::string_view name) {
  const std::string* text = LayoutLibrary::Instance().FindColour(name);
  if (!text) throw std::invalid_argument(fmt::format("no colour is named \"{}\"", name));
  Color colour;
  // The stored text takes the same path as an attribute, so a shared colour may refer to another
  // by name and add its own alpha.
  ParseValue(*text, colour);
  return colour;
}

std::string PascalCase(std::string_view dashed) {
  std::string name;
  for (const std::string& word : strings::Split(dashed, '-')) {
    // Only the first letter changes, so "topLeft" becomes "TopLeft". Empty words, as in
    // "top--left", are skipped.
    if (!word.empty()) name += strings::ToUpper(word.substr(0, 1)) + word.substr(1);
  }
  return name;
}

void CopyAuthoredValues(Component& from, Component& to, const Properties::Counterpart& counterpart) {
  Properties source, target;
  from.Describe(source);
  to.Describe(target);
  // Values are paired by position and not by name, and copy casts the source field to the target's
  // type unchecked. A derived class must therefore list its base's values first, in the base's
  // order. Further values of the source are left out.
  for (size_t i = 0; i < target.values.size(); ++i) target.values[i].copy(source.values.at(i).field, counterpart);
}

std::function<void()> FindAction(Handle<Object> from, std::string_view name) {
  // Starts at the object itself and climbs, so a nearer offer hides one of the same name higher
  // up. On one object the first component that offers it wins.
  for (; from; from = from->Parent()) {
    for (const Handle<Component>& component : from->GetAll<Component>()) {
      Properties properties;
      component->Describe(properties);
      for (const auto& [offered, action] : properties.actions) {
        if (offered == name) return Action(component, action);
      }
    }
  }
  return {};
}

}  // namespace devava
