/*
 * Checks the layout of the game's dialogs by geometry: each test opens a dialog, takes the world
 * rectangles of its parts and expects them to lie on the screen and keep apart. The fixture's
 * helpers build on one another, from the lookup of an object to its box or the extent of its
 * words, and from there to the expectations. SetUp puts the screen's shape into the options, and
 * the tests start the game only afterwards, so the layout is made for that shape. The expectations
 * are not fatal, so a run goes on after a collision and can report several.
 */
#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/popups/auto_popup_windows_manger.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/coins/new_player_coins_panel.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/wheel_steps.h"

namespace devava {
namespace {

using Tool = GameConfiguration::Tool;

// Rounds for the failure messages only. The comparisons use the unrounded numbers, so two boxes
// that print alike may still differ.
std::string Describe(const Rect& rect) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// Every dialog's card, and the parts that must keep their own room, on the four shapes of screen that a phone game
/// meets, from the short outer screen of a folding phone to a tall one.
class DialogRoom : public Scenario, public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override { game.options.screen = GetParam(); }

  Handle<Object> Find(const char* path) const { return game.Get<Object>(path); }
  Rect Box(const char* path) const { return Find(path)->WorldBounds(); }
  /// The words of a text, which may be narrower than its object.
  Rect Words(const char* path) const {
    const Handle<Object> object = Find(path);
    // The drawn extent is carried into world space, so that it can be compared with what Box
    // answers.
    return object->WorldTransform().Bounds(object->Get<ui::Text>()->DrawnRect());
  }

  /// On the screen, and above the banner while one shows, unless it is drawn over the banner.
  void ExpectInRoom(const char* path, bool overBanner = false) const {
    const Rect box = Box(path);
    Rect room = Screen::Bounds();
    // The banner may be absent, as the test for an empty handle allows; the room is then the whole
    // screen.
    if (const Handle<Object> strip = FindInScene("AdBanner/Strip"); !overBanner && strip && strip->IsActive()) {
      // The y axis points up, so the banner's top becomes the floor of the room: a banner that
      // reaches up to 150 leaves the room from 150 upwards.
      room.min.y = strip->WorldBounds().max.y;
    }
    // Clipping leaves a box unchanged only if it lies wholly inside. A box from 100 to 200 in a
    // room that begins at 150 is cut to 150 to 200, and so fails.
    EXPECT_EQ(box.Intersection(room), box) << path << " at " << Describe(box) << " in " << Describe(room);
  }
  /// Clear of the home screen's header, its title and balance, and of its tab bar.
  void ExpectClearOfHome(const char* card) const {
    // The parts' whole boxes count here, so a card may not even enter the empty margin around the
    // title's words.
    for (const char* part : {"GalleryPanel/Title", "GalleryPanel/CoinRightUp", "BottomNavigationBar"}) {
      ExpectApart(card, Box(card), part, Box(part));
    }
  }
  // The two names only label the message; the rectangles alone decide. A caller can therefore pass
  // a short name beside an area that it measured with Words.
  void ExpectApart(const char* path, const Rect& one, const char* other, const Rect& two) const {
    // Parts collide only if they overlap by more than half a unit in both directions. A shared
    // strip 300 wide and 0.4 high passes as rounding; one 300 wide and 0.6 high fails.
    const Rect both = one.Intersection(two);
    EXPECT_TRUE(both.Width() <= 0.5f || both.Height() <= 0.5f)
        << path << " at " << Describe(one) << " and " << other << " at " << Describe(two);
  }
  /// The panel's balance shares no room with the dialog's title, subtitle or close button.
  void ExpectBalanceClear(const char* balance, std::initializer_list<const char*> texts, const char* close) const {
    const Rect pill = Box(balance);
    for (const char* text : texts) ExpectApart(balance, pill, text, Words(text));
    ExpectApart(balance, pill, close, Box(close));
  }
};

TEST_P(DialogRoom, InAGameThePauseCardTheShopsAndTheThemeMenuStayAboveTheBanner) {
  StartPuzzle(game, {PiecesCount::P_4X4});
  auto& model = GameConfiguration::Instance();
  // The setter adds its number to the count, so the negated count brings each tool to zero. Only
  // then does a tap on its button open the shop that is measured below.
  for (const Tool tool : {Tool::Tip, Tool::Preview}) model.SetTooldata(tool, -model.GetToolData_Count(tool), "");
  // ExpectInRoom looks for the banner at the moment of each call. Without this wait the parts
  // could be measured against the whole screen and pass although the banner would cover them.
  game.WaitFor("AdBanner/Strip");

  game.Tap("backButton");
  game.Wait(0.5s);
  for (const char* part : {"Pause_BG", "Pause_Close", "Pause_Continue", "Pause_Restart", "Pause_Back"}) {
    ExpectInRoom(part);
  }
  ExpectApart("Pause_BG", Box("Pause_BG"), "ButtonPanel", Box("ButtonPanel"));
  ExpectApart("PhotoImage", Box("PhotoImage"), "Pause_Timer", Words("Pause_Timer"));
  ExpectApart("PhotoImage", Box("PhotoImage"), "Title", Words("PausePanel/Title"));
  game.Tap("Pause_Close");
  game.Wait(0.5s);

  for (const char* button : {"tipButton", "PreviewImageButton"}) {
    SCOPED_TRACE(button);
    game.Tap(button);
    game.Wait(0.5s);
    for (const char* part : {"RrewardBackGround", "NoADBuy", "ADBuy"}) ExpectInRoom(part);
    ExpectBalanceClear("RewardPanel/CoinRightUp", {"RrewardTitle"}, "RewardPanel/ExitButton");
    ExpectApart("ShowImageGroup", Box("ShowImageGroup"), "NoADBuy", Box("NoADBuy"));
    // Both buttons open a panel of the same name, so the first has to be gone before the second
    // turn looks up its parts.
    game.Tap("RewardPanel/ExitButton");
    game.Wait(0.5s);
  }

  game.Tap("changeBGButton");
  game.Wait(0.5s);
  ExpectInRoom("GameSettingImage");
}

TEST_P(DialogRoom, AtHomeTheBalanceNeverSharesRoomWithTheUnlockAndFreeCoinsDialogs) {
  BootToHome(game);
  // With an empty balance the purchase button leads on to the free coins dialog, which the second
  // half of the test measures.
  GameConfiguration::Instance().SetCoinData(-GameConfiguration::Instance().GetCoinData(), "Test");
  TapFeedPicture(game, FirstLockedFeedPicture());
  game.Wait(0.5s);
  ExpectInRoom("UnlockthePuzzleBackGround");
  ExpectApart("UnlockthePuzzleBackGround", Box("UnlockthePuzzleBackGround"), "BottomNavigationBar",
              Box("BottomNavigationBar"));
  ExpectBalanceClear("UnlockthePuzzlePanel/RightUp", {"UnlockthePuzzlePanel/Title"}, "UnlockthePuzzlePanel/ExitButton");
  ExpectApart("PhotoImage", Box("UnlockthePuzzlePanel/PhotoImage"), "NoADButton", Box("NoADButton"));

  game.Tap("UnlockthePuzzlePanel/NoADButton");
  game.Wait(0.5s);
  ExpectInRoom("EarnFreeCoinsBackGround");
  ExpectApart("EarnFreeCoinsBackGround", Box("EarnFreeCoinsBackGround"), "BottomNavigationBar",
              Box("BottomNavigationBar"));
  ExpectBalanceClear("EarnFreeCoinsPanel/RightUp", {"EarnFreeCoinsPanel/Title", "EarnFreeCoinsPanel/Content"},
                     "EarnFreeCoinsPanel/ExitButton");
  ExpectApart("CoinImage", Box("EarnFreeCoinsPanel/CoinImage"), "ResidueCount", Words("ResidueCount"));
}

TEST_P(DialogRoom, TheWelcomeGiftStartsBelowTheBalance) {
  BootToHome(game);
  for (const bool afterTutorial : {false, true}) {
    SCOPED_TRACE(afterTutorial);
    const auto gift = OpenGift(game, afterTutorial, true);
    ExpectInRoom("NewPlayerCoinsBackGround");
    const Rect pill = Box("NewPlayerCoinsPanel/RightUp");
    ExpectApart("RightUp", pill, "Title", Words("NewPlayerCoinsBackGround/Title"));
    ExpectApart("RightUp", pill, "card", Box("NewPlayerCoinsBackGround"));
    ExpectApart("card", Box("NewPlayerCoinsBackGround"), "BottomNavigationBar", Box("BottomNavigationBar"));
    ExpectApart("CoinImage", Box("NewPlayerCoinsBackGround/CoinImage"), "RewardButton",
                Box("NewPlayerCoinsBackGround/RewardButton"));
    // Both forms of the gift use the same object names, so the first is removed lest the next turn
    // measure it again.
    gift->object->Destroy();
    game.Wait(0.3s);
  }
}

TEST_P(DialogRoom, AFestivalsInvitationKeepsClearOfTheHeaderAndTheTabBarAndItsSceneGivesWay) {
  game.options.now = DateTime(2022, 3, 15, 10, 0, 0);
  BootToHome(game);
  const Handle<HomePanelControler> home = game.Get<HomePanelControler>("Panel");
  const struct {
    Activity_type festival;
    const char* window;
    std::string card;
  } cases[] = {
      {Activity_type::ActivityName_QingRenJie_2022, "QingRenJie_2022_AutoPopup", "QingRenJie_2022_AutoPopup/BGImage"},
      {Activity_type::ActivityName_ChunJiJieRi_2022, "ChunJiJieRi_2022_AutoPopup",
       "ChunJiJieRi_2022_AutoPopup/ShowGroup"},
  };
  for (const auto& [festival, window, card] : cases) {
    SCOPED_TRACE(window);
    // The invitation is asked for directly, so each festival's window comes up in its turn,
    // whichever the home would offer by itself.
    home->mPopupWindowsManger->ShowInvitation(festival);
    game.WaitFor(window);
    game.Wait(0.5s);
    const std::string art = card + "/Art", title = card + "/Title", start = card + "/StartButton";
    ExpectInRoom(card.c_str());
    ExpectClearOfHome(card.c_str());
    EXPECT_NEAR(Box(art.c_str()).Width(), Box(card.c_str()).Width(), 1) << "the scene keeps the card's width";
    EXPECT_NEAR(Box(art.c_str()).max.y, Box(card.c_str()).max.y, 1) << "and its top";
    // The sprite's own size gives the proportions of the uncut scene, against which the visible
    // part is judged.
    const Vec2 scene = game.Get<ui::Image>(art)->sprite.size;
    // For a sprite 1000 wide and 800 high the least ratio is 0.6 * 0.8 = 0.48, so on a card 900
    // wide the scene must stay at least 432 high.
    EXPECT_GE(Box(art.c_str()).Height() / Box(art.c_str()).Width(), 0.6f * scene.y / scene.x)
        << "the scene shows three fifths of its height at least";
    ExpectApart("Art", Box(art.c_str()), "Title", Words(title.c_str()));
    ExpectApart("Title", Words(title.c_str()), "StartButton", Box(start.c_str()));
    Find(window)->Destroy();
    game.Wait(0.3s);
  }
}

TEST_P(DialogRoom, TheStartDialogGivesEachPartItsRoomAndItsCardsAreWholeOrOutOfSight) {
  BootToHome(game);
  TapFeedPicture(game, FirstFreeFeedPicture());
  game.Wait(1s);
  // Starts inside out, with the minimum at the far corner and the maximum at zero, so that the
  // first visible card sets both. Faces from 100 to 300 and from 350 to 550 then join to one area
  // from 100 to 550.
  Rect sizes{Screen::Size(), {0, 0}};
  for (const Handle<Object>& card : Find("Scroll View/Viewport/Content")->Children()) {
    if (!card->IsActive()) continue;
    // The row runs on beyond the screen's edges. Only the visible part of each card counts, or the
    // joined area would fail the check against the screen below.
    const Rect face = card->Child("SelectImage")->WorldBounds().Intersection(Screen::Bounds());
    if (!face.IsEmpty()) sizes = {glm::min(sizes.min, face.min), glm::max(sizes.max, face.max)};
  }
  const std::pair<const char*, Rect> parts[] = {
      {"Title", Words("SelectionPanel/Title")},
      {"BackButton", Box("SelectionPanel/BackButton")},
      {"Photo", Box("SelectionPanel/Photo")},
      {"Reward", Box("Photo/Reward_BackGround")},
      {"sizes", sizes},
      {"IsRoutation", Box("IsRoutation")},
      {"StartButton", Box("SelectionPanel/StartButton")},
  };
  for (const auto& [name, area] : parts) {
    EXPECT_EQ(area.Intersection(Screen::Bounds()), area) << name;
    for (const auto& [other, second] : parts) {
      // The reward hangs on the picture's lower edge.
      if (name < other && !(std::string_view(name) == "Photo" && std::string_view(other) == "Reward")) {
        ExpectApart(name, area, other, second);
      }
    }
  }

  for (const char* size : {"100", "256", "400"}) {
    game.Tap(Labelled(size));
    game.Wait(1.5s);
    // The chosen card has to come to rest in the middle: at 540 on a screen 1080 wide, at 720 on
    // one 1440 wide.
    EXPECT_NEAR(game.CentreOf(Labelled(size)).x, Screen::Width() / 2.0f, 1) << size;
    for (const Handle<Object>& card : Find("Scroll View/Viewport/Content")->Children()) {
      const Rect face = card->Child("SelectImage")->WorldBounds();
      const Rect shown = face.Intersection(Screen::Bounds());
      // A card from 950 to 1150 on a screen 1080 wide would show only 950 to 1080, which is
      // neither nothing nor the whole face, and so fails.
      EXPECT_TRUE(shown.IsEmpty() || shown == face) << size << ": a card at " << Describe(face) << " is cut";
      // Only the chosen card names its pieces.
      const bool chosen = game.TextOf(card->Child("SelectImage/SelectPieces")) == size;
      // Checked in both directions: the chosen card's label must be visible, and the label of each
      // other card faded to half or less.
      EXPECT_EQ(card->Child("SelectImage/Pieces")->Get<ui::Text>()->color.a > 0.5f, chosen) << size;
    }
  }
}

TEST_P(DialogRoom, TheAdCardKeepsItsHeadingAndCloseClearOfTheCard) {
  StartPuzzle(game, {PiecesCount::P_4X4});
  auto& model = GameConfiguration::Instance();
  model.SetTooldata(Tool::Tip, -model.GetToolData_Count(Tool::Tip), "");
  // Adds the difference, so the balance is 1000 whatever it was before: from 250 it adds 750.
  model.SetCoinData(1000 - model.GetCoinData(), "Test");
  game.Tap("tipButton");
  game.Wait(0.5s);
  game.Tap("ADBuy");
  game.WaitFor("AdCard/Card");
  const Rect card = Box("AdCard/Card");
  // The ad card is drawn over the banner, so its parts are held against the whole screen.
  for (const char* part : {"AdCard/Card", "AdCard/Close", "AdCard/Reward"}) ExpectInRoom(part, true);
  ExpectApart("Heading", Words("AdCard/Heading"), "Card", card);
  ExpectApart("Close", Box("AdCard/Close"), "Card", card);
  ExpectApart("Reward", Box("AdCard/Reward"), "Card", card);
  ExpectApart("Art", Box("AdCard/Card/Art"), "Title", Words("AdCard/Card/Title"));
  game.Tap("AdCard/Close");
}

INSTANTIATE_TEST_SUITE_P(Shapes, DialogRoom,
                         testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{1080, 2400}, glm::ivec2{1440, 1920},
                                         glm::ivec2{1080, 1350}),
                         [](const testing::TestParamInfo<glm::ivec2>& shape) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and each must be unique; 1080 by 1920 becomes Screen1080x1920.
                           return fmt::format("Screen{}x{}", shape.param.x, shape.param.y);
                         });

}  // namespace
}  // namespace devava
