#include "game_screen/dialogs/suspension_panel.h"

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/game_times.h"
#include "app/scene_utils.h"
#include "config/player_configuration.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game_screen/dialogs/saved_game.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

constexpr float kFadePerSecond = 5;
constexpr float kFadedAway = 0.01f;
/// A new request would cancel the retries of the last one, which take up to this long.
constexpr double kThumbnailRetrySeconds = 15;

/// The newest game in progress, unless the player has won another since or has sent the window away.
BuildingPuzzleInfoPtr GameToOffer() {
  const auto& model = GameConfiguration::Instance();
  const BuildingPuzzleInfoPtr game = model.GetLastOneBuildingPuzzleInfo();
  if (!game || PlayerConfiguration::Instance().ShowSuspension.Get() == 0) return nullptr;
  const FinishPuzzleInfoPtr win = model.GetLastOneFinishPuzzleInfo();
  return win && GameTimes::GetTime(win->finishTimeinfo) > game->saveTime ? nullptr : game;
}

}  // namespace

void SuspensionPanel::OnWake() {
  fade = Child<ui::CanvasGroup>(".");
  SuspensionImage = Child<ui::RawImage>("SuspensionMask/SuspensionImage");
  Child<ui::Button>("SuspensionPlayButton")->onClick.Add(this, [this] { PlayGame(); });
  Child<ui::Button>("SuspensionClose")->onClick.Add(this, [this] { SuspensionClose(true); });
}

bool SuspensionPanel::SetData() {
  buildingPuzzleInfo = GameToOffer();
  if (buildingPuzzleInfo)
    needShowPuzzle = GameConfiguration::Instance().GetOnePuzzleInfo(buildingPuzzleInfo->puzzleName);
  if (!needShowPuzzle) {
    SuspensionClose(false);
    return false;
  }

  needShowPuzzle->GetImageOneTime("SuspensionPanel SetData1", PuzzleImageType::Thumbnail, false);
  if (!needShowPuzzle->puzzleImage) {
    const PuzzleImageType type = BoardImageOf(*buildingPuzzleInfo);
    const bool small = type == PuzzleImageType::PuzzleImage_1024;
    needShowPuzzle->GetImageOneTime(small ? "SuspensionPanel SetData2" : "SuspensionPanel SetData3", type, true);
  }
  Child<ui::Text>("LastPuzzlePersent")->SetText(ProgressText(*buildingPuzzleInfo));
  ShowInScene();
  return true;
}

void SuspensionPanel::ShowInScene() {
  if (PlayerConfiguration::Instance().ShowSuspension.Get() != 1) return;
  object->SetActive(true);
  isshow = true;
}

void SuspensionPanel::OnUpdate() {
  // It floats over the feed alone: the other tabs have their own lists where it would lie. Away from the feed it
  // only fades, and keeps its game.
  const bool onFeed = OnFeed();
  fade->takesHits = onFeed;
  const float direction = isshow && onFeed ? 1 : -1;
  fade->alpha = std::clamp(fade->alpha + direction * kFadePerSecond * Time::Delta(), 0.0f, 1.0f);
  if (!isshow && fade->alpha <= kFadedAway) return object->SetActive(false);
  if (!canShow) return;
  KeepThumbnail();
  SceneUtils::AllowSceneActive();
}

void SuspensionPanel::OnDisable() {
  // A jump that has begun would wait for ever without the permission.
  if (!SceneUtils::AlreadyJump()) SceneUtils::NotAllowSceneActive();
}

bool SuspensionPanel::OnFeed() const {
  if (!homePanelControler || !homePanelControler->mGalleryPanel) return true;
  return homePanelControler->mGalleryPanel->object->IsActiveSelf();
}

// The feed frees a thumbnail whenever its cell scrolls away, so this one may have to be fetched again and again.
void SuspensionPanel::KeepThumbnail() {
  if (!needShowPuzzle->thumbnail && Time::Now() >= nextThumbnailRequest) {
    nextThumbnailRequest = Time::Now() + kThumbnailRetrySeconds;
    needShowPuzzle->GetImageUntilGet("SuspensionPanel ChangeFade", PuzzleImageType::Thumbnail, true);
  }
  SuspensionImage->texture = needShowPuzzle->thumbnail;
  SuspensionImage->SetEnabled(static_cast<bool>(needShowPuzzle->thumbnail));
  if (needShowPuzzle->thumbnail) nextThumbnailRequest = 0;
}

void SuspensionPanel::PlayGame() {
  Analytic::HomeFloat_Play();
  // Once the home screen is on its way into a game, that game stands: nothing may change what it plays.
  if (!buildingPuzzleInfo || SceneUtils::AlreadyJump()) return;
  GameConfiguration::Instance().SetNowPlayGameInfo(buildingPuzzleInfo);
  FromJumpSceneData returnPoint;
  returnPoint.wentToHomeScene = returnPoint.FromPageScene = FromJumpSceneData::GalleryPanel;
  SceneUtils::JumpSceneAync(SceneUtils::PlaySceneOf(buildingPuzzleInfo->gameMode), returnPoint);
  AnalyticSceneData::Instance().FromData = AnalyticSceneData::From_FloatWindow;
  AnalyticSceneData::Instance().TypeData = AnalyticSceneData::Type_Continue;
}

void SuspensionPanel::SuspensionClose(bool fromUser) {
  object->SetActive(false);
  PlayerConfiguration::Instance().ShowSuspension.Set(0);
  if (fromUser) Analytic::HomeFloa_Close();
}

}  // namespace devava
