/*
 * Pins the milestone list for each size, using the row's index as the PiecesCount value; the last
 * one, 8, must give an empty list.
 */
#include "config/pieces_count.h"

#include <gtest/gtest.h>

namespace devava {
namespace {

TEST(PiecesCount, MilestonesOfEverySize) {
  const std::vector<int> expected[] = {
      {1, 2, 3, 5, 7},       {1, 2, 4, 8, 12},       {1, 3, 9, 18, 27},
      {1, 6, 16, 32, 48},    {1, 10, 25, 50, 75},    {1, 14, 36, 72, 108},
      {1, 25, 64, 128, 192}, {1, 40, 100, 200, 300}, {},
  };
  for (int size = 0; size < std::ssize(expected); ++size) {
    EXPECT_EQ(PiecesCountExtension::GetAnalyticNumber(static_cast<PiecesCount>(size)), expected[size]) << size;
  }
}

}  // namespace
}  // namespace devava
