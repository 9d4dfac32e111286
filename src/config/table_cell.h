#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/handle.h"
#include "engine/core/strings.h"

/// How the cell of a design table becomes a value: a number, flag, text, enumeration or vector ("1,2"), a list of
/// integers ("3|5"), floats ("1.5,2") or vectors ("1,2|3,4"), or a map from integers to numbers ("1,10|2,20").
namespace devava {
namespace table_cell {

template <class T>
concept Vector = std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>;
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};

/// The pieces between separators, without the empty ones.
std::vector<std::string> Pieces(std::string_view text, char separator);

template <class Number>
Number ReadNumber(std::string_view text) {
  if (const auto number = strings::Parse<Number>(text)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number in the field's range", text));
}

template <class Number>
std::vector<Number> ReadParts(std::string_view text, size_t count) {
  const auto pieces = Pieces(text, ',');
  if (pieces.size() < count) throw std::invalid_argument(fmt::format("\"{}\" has fewer than {} parts", text, count));
  std::vector<Number> parts;
  for (size_t i = 0; i < count; ++i) parts.push_back(ReadNumber<Number>(pieces[i]));
  return parts;
}

template <class T>
T Read(std::string_view text) {
  T value{};
  if constexpr (std::is_same_v<T, bool>) {
    value = ReadNumber<int>(text) != 0;
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = ReadNumber<T>(text);
  } else if constexpr (std::is_enum_v<T>) {
    const auto named = ParseEnum<T>(strings::Trim(text));
    value = named ? *named : static_cast<T>(ReadNumber<int>(text));
  } else if constexpr (Vector<T>) {
    const auto parts = ReadParts<float>(text, T::length());
    for (int i = 0; i < T::length(); ++i) value[i] = parts[i];
  } else if constexpr (List<T>) {
    using Item = typename T::value_type;
    for (const auto& piece : Pieces(text, std::is_floating_point_v<Item> ? ',' : '|')) {
      value.push_back(Read<Item>(piece));
    }
  } else if constexpr (Map<T>) {
    for (const auto& piece : Pieces(text, '|')) {
      const auto pair = ReadParts<typename T::mapped_type>(piece, 2);
      if (!value.emplace(static_cast<int>(pair[0]), pair[1]).second) {
        throw std::invalid_argument(fmt::format("the key {} is repeated", pair[0]));
      }
    }
  } else {
    value = text;
  }
  return value;
}

}  // namespace table_cell

/// An empty cell and "null" give the empty value. Throws `std::invalid_argument` for a cell that does not convert.
template <class T>
T ReadCell(std::string_view cell) {
  return cell.empty() || strings::ToLower(cell) == "null" ? T{} : table_cell::Read<T>(cell);
}

/// How the log names a field's type.
template <class T>
std::string CellTypeName() {
  if constexpr (std::is_same_v<T, bool>) return "Boolean";
  if constexpr (std::is_same_v<T, uint8_t>) return "Byte";
  if constexpr (std::is_integral_v<T>) return fmt::format("Int{}", 8 * sizeof(T));
  if constexpr (std::is_floating_point_v<T>) return std::is_same_v<T, float> ? "Single" : "Double";
  if constexpr (std::is_same_v<T, std::string>) return "String";
  if constexpr (table_cell::Vector<T>) return fmt::format("Vector{}", T::length());
  if constexpr (table_cell::List<T>) return CellTypeName<typename T::value_type>() + "[]";
  if constexpr (table_cell::Map<T>) return "Dictionary";
  return TypeName(typeid(T));
}

}  // namespace devava
