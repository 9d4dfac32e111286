/*
 * Turns game values into the texts and user properties used by the analytics. The property methods
 * format a number or a name and leave the sending, with its checks, to `ReportProperty`.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "engine/core/strings.h"

namespace devava {

// "12_34" gives "12"; without an underscore `find` returns `npos`, and the whole text is kept.
std::string Analytic::GetSidString(Text sid) { return std::string(sid.substr(0, sid.find('_'))); }

// `power` is also the number of decimals printed, so it must not be negative.
std::string Analytic::GetSureNumber_String(double number, int power) {
  const double scale = std::pow(10.0, power);
  // Cut to 15 digits first, so that a half as written (1.005) rounds up although its double lies just below it.
  const double scaled = strings::Parse<double>(fmt::format("{:.15g}", number * scale)).value_or(number * scale);
  // For 1.005 and power 2 the product lies just below 100.5, the cut makes it 100.5, and rounding
  // gives 101, printed as "1.01".
  const double rounded = std::round(scaled);
  // Rounding -0.4 gives a negative zero, which would print with a minus sign.
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded / scale, power);
}

std::string Analytic::GetGameModeName(int number, GameMode gameMode) {
  if (number == 36 || number == 64) return "none";
  switch (gameMode) {
    case GameMode::BLOKE: return "segment";
    case GameMode::OVERALL: return "scale";
  }
  return "No";
}

void Analytic::Property_exp(int key, Text group) { ReportProperty(fmt::format("exp_{}", key), group); }

void Analytic::ReportCount(Text name, int count) { ReportProperty(name, std::to_string(count)); }

// Widened to `long long`, so that even the smallest `int` has a magnitude.
void Analytic::ReportMagnitude(Text name, int count) { ReportProperty(name, std::to_string(std::llabs(count))); }

std::string ReplaceSpicaleString(std::string_view text) {
  constexpr std::string_view kSpecialCharacters = "~!@#$%^&*()`{}[]|:;<>?/,.-_=+";
  std::string cleaned(text);
  std::ranges::replace_if(
      cleaned, [=](char c) { return kSpecialCharacters.find(c) != kSpecialCharacters.npos; }, ' ');
  DeBug_My::Log("ReplaceSpicaleString:old{}  new:{}", text, cleaned);
  return cleaned;
}

}  // namespace devava
