/*
 * Runs the win scene as a chain of steps, each started by the end of the one before. OnWake finds
 * the parts, wires the panels' finish actions and counts the win; OnStart shows the captured board
 * and shrinks it into the framed photo. Then come the gift box, at one particular win a request
 * for a rating, and the coin panel. Only when the coins are settled does AfterAD unlock the close
 * button and bring in the recommended pictures. A step that fails to call its finish action would
 * therefore leave the player stuck in the scene.
 */
#include "rewards/win/win_scene_script.h"

#include <array>

#include "app/debug_my.h"
#include "app/scene_utils.h"
#include "config/player_configuration.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/scene/layout.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "i18n/change_language.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "model/recommendation_algorithm.h"
#include "rewards/coins/notice.h"
#include "rewards/share/win_share_panel.h"
#include "rewards/win/next_image.h"
#include "rewards/win/shown_picture.h"
#include "rewards/win/win_bonus_panel.h"
#include "rewards/win/win_coin_panel.h"
#include "services/audio_manger.h"
#include "settings/info_panels/evaluate_panel.h"

namespace devava {
namespace {

constexpr int kCongratulations = 5;
constexpr int kWinThatAsksForRating = 2;
/// The board's side over the photo's.
constexpr float kBoardScale = 1024.0f / 900;
/// The board has square corners; the framed photo does not.
constexpr float kPhotoRadius = 28;
constexpr float kPagePause = 1;
constexpr float kPageFadeSeconds = 0.5f;
/// The side of a card, by the number of cards; 0 is the layout's own.
constexpr std::array kCardSides{0.0f, 0.0f, 340.0f, 280.0f, 208.0f};
// The last index of the table above: five entries allow up to four cards.
constexpr int kMostCards = std::ssize(kCardSides) - 1;

// The node lies two levels above the picture, and it is the part that is scaled and switched on.
Handle<Object> NodeOf(Handle<NextImage> card) { return card->Child("../.."); }

}  // namespace

void WinSceneScript::OnWake() {
  resources::UnloadUnused();
  closeButton = Child<ui::Button>("TopBottomGroup/CloseButton");
  closeButton->onClick.Set(this, [this] { ClickClose(); });
  // Locked until AfterAD, so the scene cannot be closed before the reward is settled.
  closeButton->interactable = false;
  photo = Child<ui::RawImage>("ScalePanel/FinshImage");
  background = Child<ui::RawImage>("Panel_BGImage");
  toast = Child<AuToFade>("Toast");
  mWinParticle_BG = Child("WinParticle/devava-fangxinglizi");
  mWinParticle_Star = Child("WinParticle/devava-star");

  auto& game = GameConfiguration::Instance();
  const auto won = game.GetNowPlayGameInfo();
  if (won) puzzle_Win = game.GetOnePuzzleInfo(won->puzzleName);
  // The win goes on with the board's capture alone.
  if (!puzzle_Win)
    DeBug_My::LogError("WinSceneScript: the won picture {} is not in the catalogue", won ? won->puzzleName : "");
  SetUpShareButton();
  SetUpCards();

  winCoinPanel = WinCoinPanelManger::Instance().GetCoinPanel_Base(Child("CoinPanelGroup"));
  // The control and the settled action must be in place before DoCoinPanel, because the panel uses
  // the scene for its star particles and runs the action as it closes.
  winCoinPanel->setControl(this);
  winCoinPanel->SetData({this, [this] { AfterAD(); }});
  winBonusPanel = Child<WinBonusPanel>("WinBonus");
  winBonusPanel->SetData({this, [this] { DoEvaluate(); }});
  winBonusPanel->ClosePanel();

  CountWin();
}

void WinSceneScript::SetUpShareButton() {
  const auto panel = Child<WinSharePanel>("SharePanel");
  panel->SetData(this);
  panel->ShowPanel_Immediately(false);

  auto& player = PlayerConfiguration::Instance();
  const auto button = Child<ui::Button>("TopBottomGroup/SaveAndShareButton");
  const auto redDot = button->Child("Image/ReadPoint");
  button->object->SetActive(player.Game_WinShare_Test.Get() == "B");
  redDot->SetActive(player.GameWinShareRedPoint_1_3_8.Get() != 0);
  button->onClick.Set(this, [panel, redDot] {
    panel->ShowPanel(true);
    redDot->SetActive(false);
  });
}

// Sets up at most four cards and hides them by a scale of 0 until AfterAD. Recommendations beyond
// the fourth stay in mPuzzleInfos without a card, so mNextImages is never the longer list and both
// can share an index.
void WinSceneScript::SetUpCards() {
  mPuzzleInfos = RecommendationAlgorithm::Instance().GetRecommendList();
  const int count = std::min<int>(std::ssize(mPuzzleInfos), kMostCards);
  const auto grid = Child<ui::GridLayout>("BottomGroup/Grid");
  if (const float side = kCardSides[count]; side > 0) grid->cellSize = {side, side};
  // The list can hold empty entries, so its length alone does not tell whether there is something
  // to announce.
  Child("BottomGroup/Caption")->SetActive(std::ranges::any_of(mPuzzleInfos, [](const auto& next) { return !!next; }));

  for (int k = 1; k <= count; ++k) {
    const auto card = grid->Child<NextImage>(fmt::format("Node_{0}/ButtonMask_{0}/NextImage", k));
    card->ReSetSize(count);
    // Node names count from 1, but the index handed back to NextPuzzle counts from 0.
    card->SetData({this, [this](int index) { NextPuzzle(index); }}, k - 1, this);
    NodeOf(card)->SetActive(true);
    NodeOf(card)->SetScale(0);
    mNextImages.push_back(card);
  }
}

void WinSceneScript::CountWin() {
  auto& game = GameConfiguration::Instance();
  // Read before the win is booked on the next line, since the gift box wants the wins that came
  // before this one.
  mNowRewardBonus = game.GetWinRewarddata_Win_AllCount();
  game.SetWinRewardData(1, 0);
  if (game.gameReferrer != GameReferrer::ACTIVITY) return;
  const Activity_DataManger& festivals = Activity_DataManger::Instance();
  for (const Activity_type festival : Activity_DataManger::kFestivals) {
    // A festival is finished only if the won picture belongs to it and nothing of it remains open,
    // so a win in one festival does not finish another.
    if (festivals.GetNowActivityIsActivityPuzzle_Info(festival, game.chooseMapname) &&
        festivals.IsAllFinish(festival)) {
      festivals.FinishActivity(festival);
    }
  }
}

// Without held data a default record is used, and the scene runs with empty textures. The
// background asks for the real picture at once, while the photo keeps the board's capture until it
// has shrunk.
void WinSceneScript::OnStart() {
  const auto held = SceneUtils::LastWinSceneData();
  const WinSceneData board = held ? *held : WinSceneData();
  ShowIn(photo, board.Photo_Win);
  // Blurred, the board stands in well for a picture that has to be downloaded first.
  if (puzzle_Win) ShowIn(background, board.Photo_Win);
  ShowPictureIn({background}, "WinSceneScript ApplyTexture");
  FadeCapture(board.AllScreenImage_Win);
  FlyPhoto(board.PhotoPos);
}

// The held board data serves this one scene and is cleared with it.
void WinSceneScript::OnDestroy() {
  if (const auto held = SceneUtils::LastWinSceneData()) held->Clear();
}

// The capture of the last screen covers the new scene and fades away, which hides the change of
// scenes. It is freed only after the image is switched off, because the image draws from it until
// then.
void WinSceneScript::FadeCapture(const Texture& capture) {
  const auto screen = Child<ui::RawImage>("ScreenImage");
  screen->texture = capture;
  screen->object->SetActive(static_cast<bool>(capture));
  tween::Fade(screen, 0, 1).OnComplete(this, [screen, capture] {
    screen->object->SetActive(false);
    capture.Free();
  });
}

// The home position, and the particles' place taken from it, must be read before the photo is
// moved onto the board's spot. The photo rests for 1.5 seconds, swells for 0.3 and flies home in
// 0.2, so the frame appears after 2 seconds and the gift box after 2.5.
void WinSceneScript::FlyPhoto(Vec2 boardPosition) {
  const Handle<Object> picture = photo->object;
  const Vec2 home = picture->AnchoredPosition();
  mWinParticle_BG->SetPosition(picture->Position());
  picture->SetPosition(object->ToWorld(boardPosition));
  picture->SetScale(kBoardScale);
  tween::Sequence(this)
      .Wait(1.5f)
      .Append(tween::Scale(picture, 1.2f, 0.3f))
      .Append(tween::MoveAnchored(picture, home, 0.2f))
      .Join(tween::Scale(picture, 1, 0.2f))
      .Call([this] { StartPartical_BG(); })
      .Wait(0.5f)
      .Call([this] { winBonusPanel->ShowPanel_Start(mNowRewardBonus); });
}

// By now the photo is at its final size, so the frame and the round corners fit, and the real
// picture may replace the board's capture.
void WinSceneScript::StartPartical_BG() {
  photo->Child("Panel")->SetActive(true);
  photo->radius = kPhotoRadius;
  mWinParticle_BG->SetActive(true);
  AudioManger::Play(AudioManger::ShengLiSuoHui_Effect);
  ShowPictureIn({photo, background}, "WinSceneScript StartPartical_BG");
}

// If nothing could be loaded, the images keep what they show. Each image gets its own copy of the
// texture, so one can give its copy up without affecting the other.
void WinSceneScript::ShowPictureIn(std::vector<Handle<ui::RawImage>> images, std::string caller) {
  if (!puzzle_Win) return;
  const auto show = [images](GetNetDateType, PuzzleInfoPtr loaded) {
    if (!loaded) return;
    for (const auto& image : images) ShowIn(image, loaded->puzzleImage.Copy());
  };
  puzzle_Win->GetImageOneTime(std::move(caller), PuzzleImageType::PuzzleImage_1024, false, {this, show});
}

// Only the second win matches, so the request comes neither before nor after it. The coin panel
// follows either way: directly, or when the rating panel finishes.
void WinSceneScript::DoEvaluate() {
  if (PlayerConfiguration::Instance().WinGameCount.Get() != kWinThatAsksForRating) return DoCoinPanel();
  const auto rating = Instantiate<EvaluatePanel>("Prefabs/Win/EvaluatePanel", object);
  rating->SetFinishAction({this, [this] { DoCoinPanel(); }});
  rating->ShowPanel();
}

void WinSceneScript::DoCoinPanel() { winCoinPanel->ShowCoinPanel(); }

// Runs after a plain claim as well as after an ad, as the coin panel's settled action. The cards
// wait for the same pause as the page, then pop up within 0.4 seconds.
void WinSceneScript::AfterAD() {
  closeButton->interactable = true;
  for (const char* group : {"TopBottomGroup", "BottomGroup"}) {
    tween::Fade(Child<ui::CanvasGroup>(group), 1, kPageFadeSeconds).Delay(kPagePause);
  }
  for (const Handle<NextImage>& card : mNextImages) {
    const Handle<Object> node = NodeOf(card);
    tween::Sequence(this)
        .Wait(kPagePause)
        .Append(tween::Scale(node, 1.2f, 0.2f))
        .Append(tween::Scale(node, 0.9f, 0.1f))
        .Append(tween::Scale(node, 1, 0.1f));
  }
  FillCards();
  Congratulate();
}

void WinSceneScript::FillCards() {
  for (size_t i = 0; i < mNextImages.size(); ++i) {
    const Handle<NextImage> card = mNextImages[i];
    const PuzzleInfoPtr next = mPuzzleInfos[i];
    // The first card lies in a wrapper that has to disappear with it; the others hide only
    // themselves.
    if (!next) {
      card->Child(i == 0 ? ".." : ".")->SetActive(false);
      continue;
    }
    // The callback ignores the loaded entry and passes on the recommended one, so ShowContent is
    // reached even if loading brought nothing. It is tied to the card, not to the scene.
    next->GetImageOneTime(i == 0 ? "WinSceneScript GetOne" : "WinSceneScript GetOther", PuzzleImageType::Thumbnail,
                          true, {card, [card, next](GetNetDateType, PuzzleInfoPtr) { card->ShowContent(next); }});
  }
}

void WinSceneScript::Congratulate() {
  const auto text = closeButton->Child<ChangeLanguage>("WinText");
  text->object->SetActive(true);
  // The random number starts at 0 and the text keys at 1, hence the added 1.
  text->ChangeByLanguage(fmt::format("Game_Finish_WinString{}", Random::Int(0, kCongratulations) + 1));
}

void WinSceneScript::ShowToast(std::string text) { ShowNotice(toast, std::move(text), 0.5f, 1.5f); }

// The text is emptied as well as the fade stopped, so no old message is left in the label.
void WinSceneScript::HideToast() {
  toast->StopFade(0);
  toast->object->ChildAt(0)->Get<ui::Text>()->SetText("");
}

}  // namespace devava
