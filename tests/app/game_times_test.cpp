/*
 * Pins down the small shared helpers for dates, digests and lists by exact values, mostly by
 * turning a value into its stored form and back. The cases dwell on odd input, where the helpers
 * give a default value, an empty string or an exception.
 */
#include "app/game_times.h"

#include "app/json_helper.h"
#include "app/md5_my.h"
#include "engine/core/clock.h"
#include "store/byte_convert_helper.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using namespace GameTimes;
using SharedFunctions = EngineTest;

// Reading is more lenient than writing: dashes between hours, minutes and seconds pass. Text that
// is no date gives the default DateTime, and 30 February is refused instead of running on into
// March.
TEST_F(SharedFunctions, TimesRoundTripThroughTheirStoredForm) {
  const DateTime time(2022, 3, 5, 7, 8, 9);
  EXPECT_EQ(GetTime(time), "2022/03/05 07:08:09");
  EXPECT_EQ(GetTime_NoSgin(time), "2022 03 05 07 08 09");
  EXPECT_EQ(GetTime("2022/03/05 07:08:09"), time);
  EXPECT_EQ(GetTime("2022/03/05 07-08-09"), time);
  for (const char* text : {"", "abc", "NoTime", "2022/02/30 00:00:00"}) EXPECT_EQ(GetTime(text), DateTime()) << text;
}

// Two minutes across midnight are a whole day, while almost 24 hours within one date are none.
TEST_F(SharedFunctions, DayDifferencesCountCalendarDays) {
  EXPECT_EQ(GetDayDifference({2022, 3, 1, 23, 59}, {2022, 3, 2, 0, 1}), 1);
  EXPECT_EQ(GetDayDifference({2022, 3, 2, 0, 1}, {2022, 3, 1, 23, 59}), -1);
  EXPECT_EQ(GetDayDifference({2022, 3, 1, 0, 1}, {2022, 3, 1, 23, 59}), 0);
  EXPECT_EQ(GetDayDifference({2024, 2, 28}, {2024, 3, 1}), 2);
}

TEST_F(SharedFunctions, MonthNamesAndPadding) {
  // Name and year are parsed apart: an unknown month keeps its year, and a doubled space loses the
  // year but keeps the month.
  const std::pair<const char*, YearMonth> names[] = {
      {"March 2022", {2022, 3}}, {"MARCH", {0, 3}}, {"MARCH  2022", {0, 3}}, {"Foo 2022", {2022, 0}}, {"", {}},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(Get_Year_Month_ByString(name), expected) << name;
  EXPECT_EQ(SwitchMonth(12), "DECEMBER");
  EXPECT_EQ(SwitchMonth(14), "14");
  EXPECT_EQ(FillDate(5, 2), "05");
  EXPECT_EQ(FillDate(123, 2), "");
}

TEST_F(SharedFunctions, UnixSecondsRoundAHalfToEven) {
  // A second has 10'000'000 ticks. Exactly 0.5 s goes down to 0 and exactly 1.5 s up to 2, the
  // even neighbour each time.
  const std::pair<int64_t, int64_t> cases[] = {{4'999'999, 0}, {5'000'000, 0}, {5'000'001, 1}, {15'000'000, 2}};
  for (const auto& [ticks, seconds] : cases) {
    Clock::Set(kStart + TimeSpan{ticks});
    EXPECT_EQ(GetTimeSeconds(), 1'655'287'200 + seconds) << ticks;
  }
  // The clock still stands at the last case, and the day number leads to the midnight after it.
  EXPECT_EQ(GetDateByInt(GetNowDeltaDays()), DateTime(2022, 6, 16));
}

// A byte below 16 must still give two digits, as the 0c that opens the first digest.
TEST_F(SharedFunctions, Md5KeepsLeadingZeros) {
  EXPECT_EQ(MD5_MY::Md5string("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(MD5_MY::Md5string({}), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(SharedFunctions, ListsRoundTripAsJsonAndAsBytes) {
  const std::vector<std::string> list{"a", "b"};
  EXPECT_EQ(JsonHelper::ToJson(list), R"({"Items":["a","b"]})");
  EXPECT_EQ(JsonHelper::FromJson<std::string>(JsonHelper::ToJson(list, true)), list);
  EXPECT_ANY_THROW(JsonHelper::FromJson<int>("[1]"));
  EXPECT_EQ(ByteConvertHelper::Bytes2Object<std::vector<std::string>>(ByteConvertHelper::Object2Bytes(list)), list);
}

}  // namespace
}  // namespace devava
