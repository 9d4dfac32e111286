/*
 * Ties the number of each piece type to the outline it stands for, then checks the whole range at
 * once. Both tests compare outlines as text, one entry for each side, where -1 means a border.
 */
#include "board/pieces/fragments.h"

#include <set>

#include <gtest/gtest.h>

namespace devava {
namespace {

using namespace FragmentsExtension;

/// Top, right, bottom, left.
std::string Sides(Fragments type) {
  std::string digits;
  // The space after each entry keeps them apart, and it remains when a side has no text, so MAX
  // gives four spaces.
  for (const FragmentDirection side : kFragmentSides) digits += std::string(SpliteFragMent_Str(type, side)) + " ";
  return digits;
}

// By number, as saved boards hold them.
TEST(Fragments, EachFamilyReadsItsDigitsInItsOwnOrder) {
  // Reordering the enum would change the pieces of boards already stored, and these numbers would
  // catch it.
  const std::pair<int, std::string> cases[] = {
      {2, "-1 1 0 -1 "}, {7, "-1 0 0 1 "},   {5, "-1 1 0 0 "},  {14, "-1 -1 0 1 "}, {20, "0 -1 1 1 "},
      {21, "1 -1 0 1 "}, {26, "1 -1 -1 0 "}, {34, "0 1 -1 1 "}, {31, "0 0 -1 1 "},  {38, "1 0 -1 -1 "},
      {45, "1 1 0 -1 "}, {44, "0 1 1 -1 "},  {54, "1 0 1 0 "},  {60, "1 0 0 1 "},   {64, "    "},
  };
  for (const auto& [type, sides] : cases) EXPECT_EQ(Sides(static_cast<Fragments>(type)), sides) << type;
}

TEST(Fragments, AllTypesDifferAndOnlyInnerOnesLackABorder) {
  std::set<std::string> outlines;
  for (int value = 0; value < static_cast<int>(Fragments::MAX); ++value) {
    const auto type = static_cast<Fragments>(value);
    outlines.insert(Sides(type));
    EXPECT_EQ(IsEdge(type), Sides(type).find("-1") != std::string::npos) << value;
  }
  // 16 inner types, 8 for each of the four borders and 4 for each of the four corners: 16 + 32 +
  // 16 = 64.
  EXPECT_EQ(outlines.size(), 64u);
  // MAX is no real type: it counts as an edge piece as a whole, but on no single side.
  EXPECT_TRUE(IsEdge(Fragments::MAX));
  EXPECT_FALSE(IsEdge(Fragments::MAX, FragmentDirection::TOP));
}

}  // namespace
}  // namespace devava
