/*
 * Checks the text that each festival's invitation shows for a given moment. A table pairs a window
 * with a time and the expected text, where no value means that the invitation has nothing to show.
 * Early in the period the text gives the dates, and near the end it counts the days left.
 */
#include "events/popups/festival_invitation.h"

#include "tests/support/engine_test.h"

namespace devava {
namespace {

class InvitationDates : public EngineTest {};

TEST_F(InvitationDates, ShowTheDatesThenCountTheDaysLeft) {
  const WanShengJie_2021_AutoPopup halloween;
  const ShengDanJie_2021_AutoPopup christmas;
  const QingRenJie_2022_AutoPopup valentine;
  const ChunJiJieRi_2022_AutoPopup spring;
  const struct {
    // Only a reference is kept, so the four windows above have to outlive the table.
    const FestivalInvitation& window;
    DateTime now;
    std::optional<std::string> text;
  } cases[] = {
      {spring, {2022, 2, 28, 10, 0, 0}, std::nullopt},
      {spring, {2022, 3, 1, 0, 0, 0}, "TIME:    Mar 11 – 31, 2022"},
      {spring, {2022, 3, 23, 23, 59, 0}, "TIME:    Mar 11 – 31, 2022"},
      {spring, {2022, 3, 24, 9, 0, 0}, "End In 7 days"},
      {spring, {2022, 3, 31, 9, 0, 0}, "End In 0 days"},
      {spring, {2135, 3, 12, 9, 0, 0}, "TIME:    Mar 11 – 31, 2135"},
      {spring, {2022, 4, 1, 0, 0, 0}, std::nullopt},
      {valentine, {2022, 2, 20, 9, 0, 0}, "TIME:    Feb 1 – 28, 2022"},
      {valentine, {2022, 2, 27, 23, 0, 0}, "End In 1 day"},
      {valentine, {2022, 2, 26, 12, 0, 0}, "End In 2 days"},
      {halloween, {2021, 10, 20, 9, 0, 0}, "TIME:        Oct 20 – Nov 7, 2021"},
      {halloween, {2021, 11, 7, 9, 0, 0}, "End In 1 day"},
      {halloween, {2021, 11, 8, 9, 0, 0}, std::nullopt},
      {christmas, {2021, 12, 21, 9, 0, 0}, "TIME:        Dec 10 – 31, 2021"},
      {christmas, {2021, 12, 22, 9, 0, 0}, "End In 10 days"},
  };
  // The count goes by calendar day, not by hours: Feb 27 at 23:00 still gives 1 day. Spring and
  // Valentine count up to the last day, so Mar 24 gives 31 - 24 = 7 and Mar 31 gives 0. Halloween
  // and Christmas count that day too, so Dec 22 gives 31 - 22 + 1 = 10 and Nov 7 gives 1. The year
  // in the dates is that of the given moment, as 2135 shows.
  for (const auto& [window, now, text] : cases) {
    EXPECT_EQ(window.EndInDaysText(now), text) << now.Year() << "/" << now.Month() << "/" << now.Day();
  }
}

}  // namespace
}  // namespace devava
