#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/enum_names.h"
#include "store/sql/connection.h"

// How each type of field is stored. `Decode` is never given NULL.
namespace devava::sql {

/// Thrown for a cell that holds no value of its field's type.
class Unreadable : public std::runtime_error {
 public:
  explicit Unreadable(const Cell& cell) : std::runtime_error("unreadable value \"" + TextOf(cell) + "\"") {}
};

inline Value Encode(const std::string& text) { return text; }
inline void Decode(const Cell& cell, std::string& text) { text = TextOf(cell); }

/// A TEXT column turns the number into its digits.
inline Value Encode(int number) { return int64_t{number}; }
void Decode(const Cell& cell, int& number);

/// 1 or 0; only 1 reads as set.
inline Value Encode(bool flag) { return int64_t{flag}; }
void Decode(const Cell& cell, bool& flag);

/// As the shortest decimal text that reads back the same.
Value Encode(float number);
void Decode(const Cell& cell, float& number);

/// By name.
template <class E>
requires std::is_enum_v<E> Value Encode(E value) { return EnumName(value); }
template <class E>
requires std::is_enum_v<E>
void Decode(const Cell& cell, E& value) {
  const std::optional<E> parsed = ParseEnum<E>(TextOf(cell));
  if (!parsed) throw Unreadable(cell);
  value = *parsed;
}

}  // namespace devava::sql
