/*
 * Checks how category names are prepared for analytics.
 */
#include <gtest/gtest.h>

#include "home/banner/category_events.h"

namespace devava {
namespace {

TEST(BannerTexts, AnalyticsValuesCarryBlanksForSpecialCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Cats & Dogs", "Cats   Dogs"},
      {"Black/White-Art", "Black White Art"},
      {"~!@#$%^&*()`{}[]|:;<>?/,.-_=+", "                             "},
      {"Tiere", "Tiere"},
      {"", ""},
  };
  // Each special character becomes one blank and none are merged, so the length stays the same and
  // "Cats & Dogs" ends up with three blanks in a row.
  for (const auto& [name, value] : cases) EXPECT_EQ(ReplaceSpicaleString(name), value) << name;
}

}  // namespace
}  // namespace devava
