/*
 * Reads numbers and flags back from cells, whether the column kept them as integers or as text,
 * and throws `Unreadable` for text that does not parse.
 */
#include "store/sql/stored_form.h"

#include <utility>

#include "engine/core/strings.h"

namespace devava::sql {
namespace {

template <class Number>
Number Parse(const Cell& cell) {
  const std::optional<Number> parsed = strings::Parse<Number>(TextOf(cell));
  if (!parsed) throw Unreadable(cell);
  return *parsed;
}

}  // namespace

void Decode(const Cell& cell, int& number) {
  const auto* stored = std::get_if<int64_t>(&cell);
  // An integer beyond the range of int is not cut down by the cast but goes to `Parse` as digits.
  number = stored && std::in_range<int>(*stored) ? static_cast<int>(*stored) : Parse<int>(cell);
}

// A stored 2 reads as false, and the text "1" as true.
void Decode(const Cell& cell, bool& flag) { flag = Parse<int>(cell) == 1; }

// "inf" or "nan" would make the whole row unreadable.
Value Encode(float number) { return fmt::to_string(std::isfinite(number) ? number : 0); }

void Decode(const Cell& cell, float& number) { number = Parse<float>(cell); }

}  // namespace devava::sql
