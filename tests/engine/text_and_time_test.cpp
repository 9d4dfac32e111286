/*
 * Pins down how text is split, filled and decoded, how dates are read and moved, and how the
 * clock, random numbers and locale can be set by hand. The string and date tests are plain calls
 * on values. The Seams tests use the EngineTest fixture because they change state reached through
 * static calls.
 */
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;

TEST(Strings, SplittingKeepsEmptyPiecesButNoLineEnds) {
  EXPECT_THAT(strings::Split(",a,", ','), ElementsAre("", "a", ""));
  EXPECT_THAT(strings::Words(" a \t b\n"), ElementsAre("a", "b"));
  // The byte order mark is dropped, "\r\n" counts as one line end, and the last "\n" adds no empty
  // fourth line.
  EXPECT_THAT(strings::Lines("\xEF\xBB\xBFone\r\n\r\ntwo\n"), ElementsAre("one", "", "two"));
}

TEST(Strings, FillLeavesOtherBracesAndNeverRereadsAValue) {
  // The value for {0} is itself "{1}", and it stays text instead of turning into 7.
  EXPECT_EQ(strings::Fill("{1} {0} {2} {} {x} {0", "{1}", 7), "7 {1} {2} {} {x} {0");
}

TEST(Strings, BrokenUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(strings::FromCodePoints(strings::ToCodePoints("aß€🧩")), "aß€🧩");
  // The surrogate ED A0 80 gives one mark per byte, but the cut-off E2 82 gives one for both bytes
  // and the z after it survives.
  EXPECT_EQ(strings::ToCodePoints("\xC0\x80-\xED\xA0\x80-\xE2\x82-\xF4\x90\x80\x80-\xE2\x82z"),
            U"\uFFFD\uFFFD-\uFFFD\uFFFD\uFFFD-\uFFFD-\uFFFD\uFFFD\uFFFD\uFFFD-\uFFFDz");
  EXPECT_EQ(strings::FromCodePoints(std::u32string{0xD800, U'a', 0x110000}), "\uFFFDa\uFFFD");
}

TEST(DateTimes, OnlyRealDatesAreRead) {
  EXPECT_EQ(DateTime::Parse("2024/2/29 7:05")->Format(), "2024/02/29 07:05:00");
  EXPECT_EQ(DateTime::Parse("2022/06/15")->DayOfWeek(), 3);
  for (const char* text : {"", "2023/02/29", "2022/13/01", "0/1/1", "2022/1/1 24:00", "2022/1/1 7", "2022-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTimes, ArithmeticStopsAtTheEndsOfMonthsAndOfTheCalendar) {
  const DateTime date(2022, 1, 31, 8);
  EXPECT_EQ(date.AddMonths(1).Format(), "2022/02/28 08:00:00");
  EXPECT_EQ(date.AddMonths(-2).Format(), "2021/11/30 08:00:00");
  EXPECT_EQ(date.AddDays(1e30).Format(), "9999/12/31 23:59:59");
  // Too large a step is clamped, so a default DateTime is also the lowest one.
  EXPECT_EQ(date.AddDays(-1e30), DateTime());
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
}

using Seams = EngineTest;

TEST_F(Seams, AVirtualClockRunsFromWhereItWasLastSet) {
  StepSeconds(5);
  Clock::Set({2022, 12, 31, 23, 59, 59});
  StepSeconds(1);
  EXPECT_EQ(Clock::Now(), DateTime(2023, 1, 1));
}

TEST_F(Seams, ASeedRepeatsItsRunAndRangesAreHalfOpen) {
  const auto draw = [] {
    Random::Seed(7);
    std::vector<int> numbers(100);
    std::ranges::generate(numbers, [] { return Random::Int(-1, 2); });
    return numbers;
  };
  const auto numbers = draw();
  EXPECT_EQ(numbers, draw());
  // The set is sorted and holds no 2: the upper bound is never drawn.
  EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1));
}

TEST_F(Seams, LocaleNamesGiveLanguageAndRegion) {
  for (const auto& [locale, wanted] : {std::pair{"de_AT.UTF-8", "de/AT"}, {"C.UTF-8", "en/"}, {"es@euro", "es/"}}) {
    Device::Instance().SetLocale(locale);
    EXPECT_EQ(Device::Instance().Language() + "/" + Device::Instance().Region(), wanted);
  }
}

}  // namespace
}  // namespace devava
