#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analytics/analytic.h"

/// The value forms that the bodies of `Analytic` share.
namespace devava::analytic {

/// A number that goes out as a number. All others go out as text.
struct Integer {
  int64_t value;
};

/// A text as the events carry it: a missing one, such as a default `std::string_view`, reads "null".
inline std::string TextOf(std::string_view text) { return text.data() ? std::string(text) : "null"; }
/// The same, but a missing text is empty.
inline std::string_view TextOrEmpty(std::string_view text) { return text.data() ? text : std::string_view(""); }

struct Field {
  Field(std::string_view key, std::string_view text) : key(key), value(TextOf(text)) {}
  Field(std::string_view key, int number) : key(key), value(std::to_string(number)) {}
  Field(std::string_view key, Integer number) : key(key), value(number.value) {}
  /// A fraction must say how many decimals it has.
  Field(std::string_view key, double number) = delete;

  std::string_view key;
  std::variant<std::string, int64_t> value;
};

using Fields = std::vector<Field>;

void Send(std::string_view event, const Fields& fields);

inline std::string Dec1(double number) { return Analytic::GetSureNumber_String(number, 1); }
inline std::string Dec2(double number) { return Analytic::GetSureNumber_String(number, 2); }
inline Field ShortSid(std::string_view sid) { return {"sid", Analytic::GetSidString(sid)}; }
inline Field Mode(int number, GameMode mode) { return {"mode", Analytic::GetGameModeName(number, mode)}; }
inline Field OnOff(bool on) { return {"mode", on ? "on" : "off"}; }
inline Field Result(bool success) { return {"result", success ? "success" : "fail"}; }

}  // namespace devava::analytic
