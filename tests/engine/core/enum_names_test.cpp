/*
 * Checks enum names both ways: a value without an enumerator prints as its number, and parsing
 * accepts only the exact spelling, case included.
 */
#include "engine/core/enum_names.h"

#include <gtest/gtest.h>

namespace devava {
namespace {

enum class Pace { Unset = -1, Slow, P_3X3 = 9 };

TEST(EnumNames, ComeFromTheDeclaration) {
  EXPECT_EQ(EnumName(Pace::Unset), "Unset");
  EXPECT_EQ(EnumName(Pace::P_3X3), "P_3X3");
  EXPECT_EQ(EnumName(Pace{5}), "5");
  EXPECT_EQ(EnumName(Pace{500}), "500");
  EXPECT_EQ(ParseEnum<Pace>("Slow"), Pace::Slow);
  EXPECT_EQ(ParseEnum<Pace>("slow"), std::nullopt);
  EXPECT_EQ(ParseEnum<Pace>(""), std::nullopt);
}

}  // namespace
}  // namespace devava
