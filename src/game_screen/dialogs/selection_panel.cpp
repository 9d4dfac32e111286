/*
 * Drives the start dialog from opening to the jump into a game. Open takes the chosen picture,
 * shows what is already loaded, builds the carousel and then asks for the large picture, whose
 * arrival or time-out decides which button is shown. The carousel calls back into ShowMask and
 * RefreashReward whenever its current card changes, so puzzleInfo must be set before it is built.
 * StartToMap copies size, mode and rotation into GameConfiguration, and does so only once the
 * large picture is there.
 */
#include "game_screen/dialogs/selection_panel.h"

#include <cmath>
#include <numeric>

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/scene_utils.h"
#include "catalogue/client/httpdata.h"
#include "config/coin_config.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mirror.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game_screen/dialogs/select_diff.h"
#include "home/home_panel_controler.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "model/jie_ri_data.h"

namespace devava {
namespace {

// How long Start shows its loading animation before the retry button takes its place.
constexpr float kPicturePatienceSeconds = 5;

// The reward strip: its margins, and the gaps before the coins and before the chips.
constexpr float kStripMargin = 50;
constexpr float kCoinGap = 30;
constexpr float kChipGap = 20;

/// Puts an icon `x` in from the strip's reading start with its amount behind it, and gives where the two end.
/// The strip reads from the side that its parts hang from: the right one in a right-to-left language.
float PlaceAmount(Handle<Object> icon, std::string amount, float x) {
  const auto text = icon->ChildAt(0)->Get<ui::Text>();
  text->SetText(std::move(amount));
  icon->SetAnchoredPosition({ui::Mirror::Along(*icon, x), 0});
  // The next part starts from this end. With x 200, an icon 48 wide, a text offset of 10 either
  // way and text 60 wide, it is 318.
  return x + icon->Width() + std::abs(text->object->AnchoredPosition().x) + text->PreferredWidth();
}

}  // namespace

void SelectionPanel::FindObject() {
  // Photo doubles as the mark that the parts are found, so a repeated call looks nothing up again
  // and just resets the toggle.
  if (!Photo) FindParts();
  NotUserIsRoutat(false);
}

void SelectionPanel::FindParts() {
  Photo = Child<ui::RawImage>("Photo");
  mPhoto_Mysterious = Child<ui::RawImage>("Photo/Photo_Mysterious");
  Mask = Child<ui::Image>("Photo/Mask");
  mReward_BackGround = Child("Photo/Reward_BackGround");
  carousel = Child<SelectDiff>("Scroll View");
  IsRoutation = Child<ui::Toggle>("IsRoutation");
  StartButton = Child<ui::Button>("StartButton");
  ReTryButton = Child<ui::Button>("ReTryButton");
  sliderScene.SetPanel(object);

  Child<ui::Button>("BackButton")->onClick.Set(this, [this] { Back(); });
  IsRoutation->onValueChanged.Set(this, [this](bool on) { FromUserIsRoutat(on); });
  StartButton->onClick.Set(this, [this] { StartToMap(); });
  ReTryButton->onClick.Set(this, [this] { GetImageByNet(); });
}

void SelectionPanel::SetFromScene(std::string_view scene, std::string_view thirdPage) {
  mFromScene = scene;
  mWentToHomePageScene_Three = thirdPage;
}

void SelectionPanel::InScene() {
  if (Open()) sliderScene.In_Scene(nullptr);
}

void SelectionPanel::NoAnimationInScene() {
  if (Open()) sliderScene.NoAnimation_InScene();
}

bool SelectionPanel::Open() {
  const auto& game = GameConfiguration::Instance();
  const PuzzleInfoPtr chosen = game.GetOnePuzzleInfo(game.chooseMapname);
  // Leaves before anything is touched, so an unknown picture keeps the previous puzzleInfo and the
  // panel as it was.
  if (!chosen) return false;
  puzzleInfo = chosen;
  // A slide-out still under way would end in Closed, which deactivates the panel that is being
  // reopened.
  sliderScene.CancelOut();
  object->SetActive(true);

  const std::string& sid = chosen->PuzzleSid;
  mPhoto_Mysterious->object->SetActive(game.GetOneIsMysterious(sid) && !game.GetOneIsFinishOver(sid));
  // Both start equal, so a picture that never needs the network reports a loading time of 0.
  StartLoadingTime = FinishLoadingTime = Clock::Steady();
  ShowPhoto();
  chosen->GetImageOneTime("SelectionPanel InScene", PuzzleImageType::Thumbnail, true,
                          {this, [this](GetNetDateType, PuzzleInfoPtr) { ShowPhoto(); }});
  // Reads puzzleInfo->LowDiff and calls back into ShowMask and RefreashReward, which use
  // puzzleInfo too, so it has to follow the assignment above.
  carousel->Build(this);
  GetImageByNet();
  return true;
}

void SelectionPanel::Back() {
  NotUserIsRoutat(false);
  ClosePanel(true);
}

void SelectionPanel::ClosePanel(bool sendEvent) {
  sliderScene.CancelOut();
  sliderScene.Out_Scene({this, [this, sendEvent] { Closed(sendEvent); }});
}

void SelectionPanel::Closed(bool sendEvent) {
  homePanelControler->RefreshWheelButtonInteractable(true);
  object->SetActive(false);
  if (sendEvent) homePanelControler->Send_PV_Event();
  homePanelControler->AutoPopCreate("Selection:closePanel");
}

void SelectionPanel::OnUpdate() {
  // Repeated each frame while the large picture is held, because a jump that has begun waits for
  // this permission.
  if (HasLargeImage()) SceneUtils::AllowSceneActive();
}

void SelectionPanel::GetImageByNet() {
  ShowButton(SelectPanelNetState::GetingImage);
  // Tries without the network first, so that a picture found at once keeps the dialog usable
  // offline. If there is neither network nor picture, the retry button appears without the wait.
  RequestLargeImage("SelectionPanel GetImageByNet1", false);
  if (!httpdata::IsNetwork() && !HasLargeImage()) return ShowButton(SelectPanelNetState::NoImage);

  // Ends the timer of an earlier try, which could otherwise show the retry button before this try
  // has had its full time.
  wait.Stop();
  wait = StartRoutine(WaitSeconds(kPicturePatienceSeconds));
  RequestLargeImage("SelectionPanel GetImageByNet2", true);
}

void SelectionPanel::RequestLargeImage(std::string scene, bool canByNet) {
  const auto arrived = [this, asked = puzzleInfo](GetNetDateType outcome, PuzzleInfoPtr) {
    // The dialog may have been reopened for another picture since.
    if (asked != puzzleInfo) return;
    ShowPhoto();
    // A failed request leaves the buttons alone; WaitSeconds brings up the retry button when the
    // time is over.
    if (HasLargeImage()) ShowButton(SelectPanelNetState::HaveImage);
    if (outcome == GetNetDateType::GetByNet) FinishLoadingTime = Clock::Steady();
  };
  puzzleInfo->GetImageOneTime(std::move(scene), PuzzleImageType::PuzzleImage_1024, canByNet, {this, arrived});
}

Routine SelectionPanel::WaitSeconds(float seconds) {
  co_await Seconds(seconds);
  // The time-out changes the buttons but does not cancel the request, so a picture that comes
  // later still brings Start back through RequestLargeImage's callback.
  ShowButton(HasLargeImage() ? SelectPanelNetState::HaveImage : SelectPanelNetState::NoImage);
}

void SelectionPanel::ShowPhoto() {
  // Falls back from the large picture to the thumbnail; with neither, the texture is empty and the
  // placeholder shows.
  Photo->texture = HasLargeImage() ? puzzleInfo->puzzleImage : puzzleInfo->thumbnail;
  mPhoto_Mysterious->texture = puzzleInfo->thumbnail ? puzzleInfo->thumbnail : Photo->texture;
  Photo->Child("Placeholder")->SetActive(!Photo->texture);
}

void SelectionPanel::ShowButton(SelectPanelNetState state) {
  using enum SelectPanelNetState;
  // Start stays visible while loading, with its animation in place of the text. Only NoImage swaps
  // it for the retry button.
  StartButton->object->SetActive(state != NoImage);
  StartButton->Child("Text")->SetActive(state == HaveImage);
  StartButton->Child("animation")->SetActive(state != HaveImage);
  ReTryButton->object->SetActive(state == NoImage);
}

void SelectionPanel::ShowMask(PiecesCount size) {
  const bool daily = GameConfiguration::Instance().GetOneIsDaily(puzzleInfo->PuzzleSid);
  Mask->sprite =
      resources::LoadSprite(fmt::format("UITexture/Home/All/Mask_{}/{}", daily ? "Daily" : "Normal", EnumName(size)));
}

void SelectionPanel::RefreashReward() {
  const PiecesCount size = carousel->CurrentSize();
  const bool rotation = IsRoutation->IsOn();
  const std::vector<int> rewards = CoinConfig::Instance().GetThisBaseReward(size, rotation, GameMode::OVERALL);
  // The rewards come as a list and are shown as one sum: {10, 5} would read 15.
  const int coins = std::accumulate(rewards.begin(), rewards.end(), 0);
  const Activity_DataManger& festivals = Activity_DataManger::Instance();
  const std::string chips = festivals.GetNowChipReward(festivals.GetNowActivity(), size, rotation);
  const bool showChips = ChunJiJieRi_2022_Data::Instance().NeedShowChip_FullAndLock(puzzleInfo->PuzzleSid);

  const auto label = mReward_BackGround->Child<ui::Text>("RewardText");
  label->SetText(Localised("Home_SelectionDifficulty_Reward", "Reward"));
  label->object->SetAnchoredPosition({ui::Mirror::Along(*label->object, kStripMargin), 0});
  const float labelEnd = kStripMargin + label->PreferredWidth();

  const Handle<Object> chip = mReward_BackGround->Child("RewardImage_Chip");
  const float coinsEnd =
      PlaceAmount(mReward_BackGround->Child("RewardImage_Coin"), std::to_string(coins), labelEnd + kCoinGap);
  // Placed even when the chips are hidden; the width below then simply ignores where they end.
  const float chipsEnd = PlaceAmount(chip, chips, coinsEnd + kChipGap);
  chip->SetActive(showChips);
  if (showChips) {
    chip->Get<ui::Image>()->sprite = resources::LoadSprite("UITexture/Home/Activity/ChunJiJieRi_2022/Leaf_56");
  }
  // A label 120 wide ends at 170, so the coins start at 200. If they end at 300 and the chips at
  // 400, the strip is 450 wide with chips and 350 without.
  mReward_BackGround->SetWidth((showChips ? chipsEnd : coinsEnd) + kStripMargin);
}

// Runs for the player's own switch, so that analytics counts no resets made by code.
void SelectionPanel::FromUserIsRoutat(bool on) {
  if (on) Analytic::GameSelect_Routate();
  if (puzzleInfo) RefreashReward();
}

// Skips the handler above, so the reward is not recomputed here; the carousel does that when Build
// picks a card.
void SelectionPanel::NotUserIsRoutat(bool on) { IsRoutation->SetOnSilently(on); }

void SelectionPanel::StartToMap() {
  // The home screen is already on its way into a game, which may be one that is continued: the first choice stands.
  if (SceneUtils::AlreadyJump()) return;
  auto& game = GameConfiguration::Instance();
  game.ClearNowPlayGameInfo();
  if (!puzzleInfo) return;
  if (!HasLargeImage())
    puzzleInfo->GetImageOneTime("SelectionPanel StartToMap", PuzzleImageType::PuzzleImage_1024, true);
  // The request above may fill the picture at once. If not, the dialog returns to its loading
  // state and the player has to press Start again, since an arriving picture does not start the
  // game by itself.
  if (!HasLargeImage()) return GetImageByNet();

  // ChosenSize rather than CurrentSize, so that pressing Start during a glide plays the card it is
  // heading for, not the one passing the middle.
  game.piecesCount = carousel->ChosenSize();
  game.gameMode = GameMode::OVERALL;
  game.isRotation = IsRoutation->IsOn();
  // Saved by its enum name, which the carousel looks up at the next Build.
  PlayerConfiguration::Instance().LastSelectDiff.Set(EnumName(game.piecesCount));
  // Seconds from opening to the network's answer: 12.0 and 14.5 report 2.5.
  Analytic::GameSelect_Start(FinishLoadingTime - StartLoadingTime, game.chooseMapname,
                             PiecesCountExtension::GetPieceAllCount(game.piecesCount), game.isRotation,
                             game.GetFinishCount(game.chooseMapname), AnalyticSceneData::Instance().FromData);
  SceneUtils::JumpSceneAync(SceneUtils::PlaySceneOf(game.gameMode));
}

}  // namespace devava
