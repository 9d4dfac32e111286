#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace devava {
namespace detail {

inline constexpr int kFirstNamedValue = -1;
inline constexpr int kNamedValueCount = 80;

// The compiler spells the argument out in the function's name: "[Value = Mode::Fast]", or "(Mode)7" without a name.
template <auto Value>
constexpr std::string_view SpelledName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(0, text.find_first_of(";]", text.find("Value = ")));
  text = text.substr(text.find_last_of(":) ") + 1);
  return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{SpelledName<static_cast<E>(kFirstNamedValue + I)>()...};
}
(std::make_integer_sequence<int, kNamedValueCount>());

}  // namespace detail

/// The name of a value of an `enum class`, taken from its declaration. Names are known from -1 to 78; any other value
/// gives its digits.
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
  const long index = static_cast<long>(value) - detail::kFirstNamedValue;
  const bool named = index >= 0 && index < detail::kNamedValueCount && !detail::kEnumNames<E>[index].empty();
  return named ? std::string(detail::kEnumNames<E>[index]) : std::to_string(static_cast<long>(value));
}

/// The value with exactly that name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (int i = 0; i < detail::kNamedValueCount && !name.empty(); ++i) {
    if (detail::kEnumNames<E>[i] == name) return static_cast<E>(i + detail::kFirstNamedValue);
  }
  return std::nullopt;
}

}  // namespace devava
