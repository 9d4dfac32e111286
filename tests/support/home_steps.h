#pragma once

#include "screen_kit/show_right_home_data.h"
#include "tests/support/scenario.h"

namespace devava {

class PictureCell;

/// Starts or restarts the game as a player who has given consent, done the tutorial, taken the welcome gift and seen
/// today's popups, and waits until the home screen takes taps. The gift is one ledger row of `giftCoins`, written once.
/// A player with a saved game arrives on "My Puzzles", any other on the feed.
void BootToHome(TestGame& game, int giftCoins = 0);
/// Notes the daily wheel and every festival's invitation as closed now, so that none of them opens today.
void MarkTodaysPopupsShown();
/// Waits for the home scene, and for its overlays to go.
void WaitForHome(TestGame& game);
/// Taps that button of the bottom bar.
void OpenHomeTab(TestGame& game, HomeTabId tab);

/// Scrolls the feed to its picture at that index, from 0, and waits for the thumbnail. The feed must be showing.
Handle<PictureCell> ShowFeedPicture(TestGame& game, int index);
/// The same, and taps it. Answers the picture's id.
std::string TapFeedPicture(TestGame& game, int index);
/// Opens the Spring Festival's page at its first group, and waits for the group's cells. Answers the path of their
/// content, which holds the cells as "0", "1", ... The game's day must fall in the festival.
std::string OpenSpringFestivalsFirstGroup(TestGame& game);

/// The index in the feed of its first picture that is free and no mystery; of its first that is locked.
int FirstFreeFeedPicture();
int FirstLockedFeedPicture();

}  // namespace devava
