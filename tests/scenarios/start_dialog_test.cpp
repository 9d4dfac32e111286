/*
 * The dialog that starts a puzzle is opened from the feed or directly for a picture with some
 * wanted property, and the tests then work its size carousel, rotation toggle and buttons. They
 * read the choice from the dialog's own widgets, and after Start from the board and the model.
 * Several tests act while the dialog is still moving, so the presence or absence of a wait between
 * two steps is part of what they check. The last test goes through languages and compares the word
 * under each size.
 */
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "game_screen/dialogs/select_diff.h"
#include "game_screen/dialogs/selection_panel.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "model/jie_ri_data.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

using enum PiecesCount;

GameConfiguration& Model() { return GameConfiguration::Instance(); }

class StartDialog : public Scenario {
 protected:
  /// What Start would play. The dialog keeps it to itself until then.
  Handle<SelectionPanel> Dialog() { return InScene<HomePanelControler>("Panel")->mSelectionPanel; }
  PiecesCount ChosenSize() { return Dialog()->Child<SelectDiff>("Scroll View")->ChosenSize(); }
  bool RotationIsOn() { return Dialog()->Child<ui::Toggle>("IsRoutation")->IsOn(); }
  // The wait lets the dialog finish opening, so that taps and measured positions find it at rest.
  void OpenFromFeed() {
    TapFeedPicture(game, FirstFreeFeedPicture());
    game.Wait(0.8s);
  }
  /// As any page of the home screen does.
  void OpenFor(const PuzzleInfoPtr& picture) {
    Dialog()->StartOrContinue(picture->PuzzleSid, "home", GameReferrer::NORMAL, true);
  }
  // Gives the first picture in the model's order that fits. It throws when there is none, because
  // GoogleTest's ASSERT macros work only in functions that return void.
  static PuzzleInfoPtr Picture(const std::function<bool(const PuzzleInfo&)>& fits) {
    const PuzzleInfoList& all = Model().everyPuzzleInfo;
    const auto found = std::ranges::find_if(all, [&](const PuzzleInfoPtr& one) { return fits(*one); });
    if (found == all.end()) throw std::runtime_error("no such picture");
    return *found;
  }
  // A picture without its 1024 image on the device, so opening it needs the network.
  static bool IsUncached(const PuzzleInfo& picture) {
    return !picture.HaveImage_ByDataBase(PuzzleImageType::PuzzleImage_1024);
  }
};

TEST_F(StartDialog, TheCarouselChoosesTheSizeAndTheStripFollows) {
  BootToHome(game, 0);
  OpenFromFeed();
  game.Shot("start-dialog");
  EXPECT_EQ(ChosenSize(), P_6X6);
  // Rewards are compared with each other rather than with fixed amounts: more pieces must pay
  // more, and rotation more again.
  const int smallReward = std::stoi(game.TextOf("SelectionPanel/CoinText"));

  game.Tap(Labelled("100"));
  game.Wait(1s);
  EXPECT_EQ(ChosenSize(), P_10X10);
  EXPECT_EQ(game.SpriteOf("Photo/Mask"), "UITexture/Home/All/Mask_Normal/P_10X10");
  const int reward = std::stoi(game.TextOf("SelectionPanel/CoinText"));
  EXPECT_GT(reward, smallReward);
  game.Tap("IsRoutation");
  EXPECT_GT(std::stoi(game.TextOf("SelectionPanel/CoinText")), reward);

  const float y = game.CentreOf("Scroll View").y;
  // A slow drag to the left moves on by one card, from 100 to 144; the fast swipe below runs to
  // the last one.
  game.Drag({700, y}, {400, y});
  game.Wait(1.5s);
  EXPECT_EQ(ChosenSize(), P_12X12);
  // 540 is the middle of a screen 1080 wide: the chosen card has come to rest there.
  EXPECT_NEAR(game.CentreOf(Labelled("144")).x, 540, 1);
  game.Swipe({1000, y}, {100, y});
  game.Wait(2s);
  EXPECT_EQ(ChosenSize(), P_20X20);
  EXPECT_NEAR(game.CentreOf(Labelled("400")).x, 540, 1);
  game.Shot("start-dialog-largest");

  game.Tap("SelectionPanel/BackButton");
  game.WaitUntilGone("SelectionPanel");
  // Rotation was switched on above, so closing the dialog must have reset it.
  EXPECT_FALSE(RotationIsOn());
  EXPECT_EQ(game.Journal("firebase", "event", "game_select_rotate").size(), 1u);
}

TEST_F(StartDialog, TheWheelStepsThroughTheSizesAndStopsAtTheEnds) {
  BootToHome(game, 0);
  OpenFromFeed();
  const Vec2 carousel = game.CentreOf("Scroll View");
  // Negative notches go to larger sizes and positive ones to smaller. The wait lets each turn come
  // to rest before the size is read.
  const auto turn = [&](float notches) {
    game.Wheel(carousel, notches);
    game.Wait(1s);
  };
  turn(-1);
  EXPECT_EQ(ChosenSize(), P_8X8);
  turn(-1);
  // From 64 through 100 to 144.
  turn(-1);
  EXPECT_EQ(ChosenSize(), P_12X12);
  EXPECT_NEAR(game.CentreOf(Labelled("144")).x, 540, 1);
  turn(0.5f);
  EXPECT_EQ(ChosenSize(), P_12X12) << "half a notch waits for the other half";
  turn(0.5f);
  EXPECT_EQ(ChosenSize(), P_10X10);
  // Far more notches than there are sizes, in both directions: the choice must stop at the ends
  // and not wrap around.
  turn(20);
  EXPECT_EQ(ChosenSize(), P_3X3);
  turn(-40);
  EXPECT_EQ(ChosenSize(), P_20X20);
  EXPECT_TRUE(game.IsShown("SelectionPanel")) << "the wheel does not pinch the dialog away";
}

TEST_F(StartDialog, StartsAGameOfTheChosenSizeAndRotationAndRemembersTheSize) {
  BootToHome(game, 0);
  OpenFromFeed();
  game.Tap(Labelled("16"));
  game.Tap("IsRoutation");
  game.Wait(0.5s);
  game.Tap("StartButton");
  WaitForPlay(game);
  EXPECT_EQ(Board()->GetPieces().Count(), 16);
  EXPECT_TRUE(Board()->isRotation);
  EXPECT_EQ(game.Journal("firebase", "event", "game_select_start").size(), 1u);

  BootToHome(game, 0);
  // A picture not played yet, and another start of the game, so the 4 by 4 found below comes from
  // the remembered size; a first opening offers 6 by 6. Rotation is not remembered.
  OpenFor(Picture([](const PuzzleInfo& one) { return one.LowDiff == 9 && Model().IsNewMap(one.PuzzleSid); }));
  game.Wait(1s);
  EXPECT_EQ(ChosenSize(), P_4X4);
  EXPECT_FALSE(RotationIsOn());
}

TEST_F(StartDialog, AStartRightAfterACardIsTappedPlaysThatCardWhileItStillGlides) {
  BootToHome(game, 0);
  OpenFromFeed();
  game.WaitFor("StartButton/Text");
  game.Tap(Labelled("100"));
  // Guards the point of the test: if the card had already arrived, the tap on Start would prove
  // nothing about a gliding one.
  ASSERT_NE(game.CentreOf(Labelled("100")).x, 540) << "the card has not reached the middle yet";
  game.Tap("StartButton");
  WaitForPlay(game);
  EXPECT_EQ(Board()->GetPieces().Count(), 100);
  EXPECT_EQ(Model().piecesCount, P_10X10);
}

TEST_F(StartDialog, OfflineItOffersRetryInPlaceOfStart) {
  game.allowedErrors = {"The network is off"};
  game.PreferLocale("de_DE");
  game.options.screen = {1080, 2400};
  BootToHome(game, 0);
  // Switched off only after the home screen has loaded, so it is the picture's image that fails
  // and not the start.
  game.SetNetwork(false);
  OpenFor(Picture(IsUncached));
  game.Wait(0.8s);
  game.Shot("start-dialog-offline");
  EXPECT_FALSE(game.IsShown("StartButton"));
  game.SetNetwork(true);
  game.Tap("ReTryButton");
  game.WaitFor("StartButton/Text");
  EXPECT_EQ(game.Get<ui::RawImage>("SelectionPanel/Photo")->texture.Height(), 1024);
}

TEST_F(StartDialog, ReopenedWhileLeavingItStaysAndShowsTheNewPicture) {
  game.PreferLocale("ar_EG");
  BootToHome(game, 0);
  PuzzleInfoPtr daily;
  // The daily picture may arrive later than the home screen, so the condition fetches it again on
  // each try and keeps what it finds.
  game.WaitUntil([&] { return (daily = Model().GetDailyPuzzleInfoByDate(2022, 6, 15)) != nullptr; });
  // The first picture must differ from the daily one, or the check on the texture could not tell
  // them apart.
  OpenFor(Picture([&](const PuzzleInfo& one) { return IsUncached(one) && &one != daily.get(); }));
  game.Get<SelectionPanel>("SelectionPanel")->ClosePanel(true);
  // No frame is waited for after ClosePanel, so the dialog is reopened while it is closing. The
  // two seconds below give an unfinished close time to hide it, if it still could.
  OpenFor(daily);
  game.Wait(2s);
  game.Shot("start-dialog-daily");
  EXPECT_TRUE(game.CanTap("StartButton"));
  EXPECT_EQ(game.Get<ui::RawImage>("SelectionPanel/Photo")->texture, daily->puzzleImage);
  EXPECT_THAT(game.SpriteOf("Photo/Mask"), testing::HasSubstr("Mask_Daily"));
  EXPECT_FALSE(game.IsShown("Photo_Mysterious"));

  OpenFor(Picture([](const PuzzleInfo& one) { return Model().GetOneIsMysterious(one.PuzzleSid); }));
  game.Wait(1s);
  game.Shot("start-dialog-mystery");
  EXPECT_TRUE(game.IsShown("Photo_Mysterious"));
}

TEST_F(StartDialog, AFestivalPictureShowsTheLeavesAWinPaysBesideTheCoins) {
  game.preferences["KEY_Game_Collect_Test"] = "B";
  game.options.now = DateTime(2022, 3, 15, 10, 0, 0);
  BootToHome(game, 0);
  // Measured afresh on each call, as the strip's width changes with what it shows.
  const auto strip = [&] { return game.Get<ui::Image>("SelectionPanel/Reward_BackGround")->object->Width(); };
  const auto paysLeaves = [](const PuzzleInfo& one) {
    return ChunJiJieRi_2022_Data::Instance().NeedShowChip_FullAndLock(one.PuzzleSid);
  };
  // A picture that pays no leaves comes first and gives the width to compare with.
  OpenFor(Picture([&](const PuzzleInfo& one) { return !paysLeaves(one); }));
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown("RewardImage_Chip"));
  const float plain = strip();

  OpenFor(Picture(paysLeaves));
  game.Wait(1s);
  const float y = game.CentreOf("Scroll View").y;
  for (int flick = 0; flick < 3; ++flick) {
    game.Swipe({1000, y}, {100, y});
    game.Wait(2s);
  }
  // The number of leaves below is the one for the largest size, so the test stops here if the
  // swipes have not reached it.
  ASSERT_EQ(ChosenSize(), P_20X20);
  game.Shot("start-dialog-leaves");
  EXPECT_TRUE(game.IsShown("RewardImage_Chip"));
  EXPECT_EQ(game.TextOf("SelectionPanel/ChipText"), "20");
  // Over 76 units wider than without leaves, so the strip has grown to hold the icon and its
  // number.
  EXPECT_GT(strip(), plain + 20 + 56);
  EXPECT_EQ(game.SpriteOf("RewardImage_Chip"), "UITexture/Home/Activity/ChunJiJieRi_2022/Leaf_56");
}

// The words are keyed by the figure as the card prints it, so "64" and not a size from the
// enumeration.
struct SizeWords {
  const char* locale;
  /// The word under each figure that the test picture's cards show.
  std::map<std::string, std::string> words;
};

class StartDialogWords : public Scenario, public testing::WithParamInterface<SizeWords> {};

TEST_P(StartDialogWords, TheWordUnderEachSizeAgreesWithItsFigure) {
  game.options.locale = GetParam().locale;
  BootToHome(game, 0);
  TapFeedPicture(game, FirstFreeFeedPicture());
  game.Wait(0.8s);
  std::map<std::string, std::string> shown;
  for (const Handle<Object>& card : game.Get("Scroll View/Viewport/Content")->Children()) {
    // Inactive cards are skipped, so that their leftover texts don't stand in for sizes this
    // picture doesn't offer.
    if (!card->IsActive()) continue;
    shown[game.TextOf(card->Child("SelectImage/SelectPieces"))] = game.TextOf(card->Child("SelectImage/Pieces"));
  }
  // Goes over the expected words, so a language may list just its telling figures. A figure that
  // no card shows gives an empty word and fails.
  for (const auto& [figure, word] : GetParam().words) EXPECT_EQ(shown[figure], word) << figure;
}

// Each language's forms, as its counts take them after these figures.
const SizeWords kSizeWords[] = {
    {"en_US", {{"36", "Pieces"}, {"64", "Pieces"}}},
    {"ru_RU", {{"9", "Деталей"}, {"36", "Деталей"}, {"64", "Детали"}, {"144", "Детали"}, {"400", "Деталей"}}},
    {"pl_PL", {{"36", "Elementów"}, {"64", "Elementy"}}},
    {"ar_EG", {{"9", "قطع"}, {"16", "قطعةً"}, {"100", "قطعة"}}},
};

// Tests are named by the first two letters of the locale, "ru" for "ru_RU". Names must be unique,
// so a second locale of the same language would need a longer one.
INSTANTIATE_TEST_SUITE_P(Languages, StartDialogWords, testing::ValuesIn(kSizeWords),
                         [](const auto& info) { return std::string(info.param.locale).substr(0, 2); });

}  // namespace
}  // namespace devava
