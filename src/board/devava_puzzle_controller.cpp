// The controller's life: the scene's parts, the timers, pausing and leaving.
#include "board/devava_puzzle_controller.h"

#include "analytics/analytic.h"
#include "app/focus_listen.h"
#include "app/scene_utils.h"
#include "board/next_puzzles.h"
#include "board/pieces/devava_grid.h"
#include "board/pieces/devava_item_manger.h"
#include "board/pieces/piece_group_manger.h"
#include "board/tray/list_manger.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/resources.h"
#include "game_screen/first_show_image_panel.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/pause_panel.h"
#include "game_screen/win_particle_image.h"
#include "model/game_configuration.h"
#include "services/ad_manager.h"
#include "start/loading/game_loading_big.h"

namespace devava {
namespace {

constexpr float kIdleSeconds = 120;

/// Leaves memory and the network to the puzzle's own picture.
void ReleaseCataloguePictures() {
  GameConfiguration& game = GameConfiguration::Instance();
  // Downloads are stopped for every picture, the chosen one included; only its thumbnail is
  // spared. OnWake therefore calls this before GetDevavaTexture.
  for (const PuzzleInfoPtr& picture : game.everyPuzzleInfo) {
    picture->StopGetImage();
    if (picture->PuzzleSid != game.chooseMapname) picture->ClearImage(PuzzleImageType::Thumbnail);
  }
  for (const CategorysPtr& category : game.GetCategories()) category->categoryTexture = nullptr;
}

void JumpNow(std::string_view scene) {
  SceneUtils::JumpSceneAync(scene);
  SceneUtils::AllowSceneActive();
}

bool IsInAd() { return AnalyticSceneData::Instance().TypeData == AnalyticSceneData::Type_AD; }

}  // namespace

// The order carries dependencies. Pictures are let go before UnloadUnused, so that it can find
// them unused. FindParts supplies the overlay that ReadGame fills and the GridPanel that
// LayOutBoard uses, and ReadGame sets the max_row that sizes DevavaPuzzle, whose entries all start
// null.
void DevavaPuzzleController::OnWake() {
  ReleaseCataloguePictures();
  ADManager::JustLoadInterstitial("interstitial_gameplay_request");
  resources::UnloadUnused();
  Input::SetMultiTouch(true);
  if (const auto from = SceneUtils::LastScenedata()) from->FromPageScene = FromJumpSceneData::PlayGame;
  if (const Handle<FocusListen> focus = FocusListen::Instance()) {
    focus->onEvent_Pause.Add(this, [this] { PauseGame(); });
    focus->onEvent_Resume.Add(this, [this] { ResumeGame(); });
  }
  FindParts();
  ReadGame();
  LayOutBoard();
  DevavaPuzzle = PieceGrid(max_row);
  GetDevavaTexture();
}

void DevavaPuzzleController::FindParts() {
  const Handle<Object> canvas = InScene("Canvas");
  devavaItemManger = InScene<DevavaItemManger>("DevavaItemManger");
  mButtonPanel = canvas->Child<GameButtonPanel>("ButtonPanel");
  mScalePanel = canvas->Child("BoardRoom/BoardFit/ScalePanel");
  initScalePanelPos = mScalePanel->AnchoredPosition();
  GridPanel = mScalePanel->Child("GridPanel");
  NoParentPanel = mScalePanel->Child("NoParentPanel");
  TmpMovePanel = canvas->Child("TmpMovePanel");
  firstShowImagePanel = canvas->Child<FirstShowImagePanel>("FirstShowImagePanel");
  mLoading = canvas->Child<GameLoadingBig>("GameLoadingBig");

  mPause_Panel = canvas->Child<Pause_Panel>("PausePanel");
  mPause_Panel->SetData(this);
  mPause_Panel->object->SetActive(false);

  ListPanel = canvas->Child("ListPanel");
  downListManger = ListPanel->Child<ListManger>("");
  downListManger->SetData(this);

  WinImage = canvas->Child<WinParticleImage>("WinImage");
  WinImage->SetData(this, {this, [] { JumpNow(SceneUtils::WinScene); }}, {this, [this] { FinishNormal(); }});
  WinImage->object->SetActive(false);

  // Unlike the parts above, this one is not looked up in the scene but added to the controller's
  // own object.
  pieceGroupManger = object->Add<PieceGroupManger>();
  pieceGroupManger->SetData(this);
}

// An override must fill devavaGrids too, because GetLefttop, GetRightBottom and GetOneDevavaGrid
// index it without a check.
void DevavaPuzzleController::LayOutBoard() { devavaGrids = LayOutCells(GridPanel); }

void DevavaPuzzleController::ReadGame() {
  GameConfiguration& game = GameConfiguration::Instance();
  // A continued game is played as it was saved, whatever the home screen chose meanwhile; and the pieces, the gestures
  // and the win, which ask the model, hear the same.
  if (const BuildingPuzzleInfoPtr saved = game.GetNowPlayGameInfo()) game.SetNowPlayGameInfo(saved);
  mapSid = game.chooseMapname;
  puzzleInfo = game.GetOnePuzzleInfo(mapSid);
  gameReferrer = game.gameReferrer;
  gameMode = game.gameMode;
  piecesShape = game.piecesShape;
  isRotation = game.isRotation;
  piecesCount = game.piecesCount;
  max_row = PiecesCountExtension::GetSide(piecesCount);
  Progress_number = PiecesCountExtension::GetAnalyticNumber(piecesCount);
  Progress_bool = PiecesCountExtension::GetAnalyticBool(piecesCount);
  InSceneTimer = DownFinishTimer = Clock::Steady();
  // Until a piece is dropped or locked, the win wave would start from the middle of the screen,
  // (540, 960) on one of 1080 by 1920.
  LastPos = Screen::Size() * 0.5f;
  // The overlay can call GetDevavaTexture again after the first call in OnWake, so that method has
  // to bear being repeated.
  mLoading->SetShowBigData(mapSid, {this, [this] { GetDevavaTexture(); }});
}

Handle<Object> DevavaPuzzleController::GetLefttop() const { return devavaGrids[{0, 0}]->object; }

Handle<Object> DevavaPuzzleController::GetRightBottom() const {
  return devavaGrids[{max_row - 1, max_row - 1}]->object;
}

Texture DevavaPuzzleController::GetStyle_Image() {
  const std::string& id = PlayerConfiguration::Instance().GameBackGroundStyleID.Get();
  const BGStyleDataPtr style = GameConfiguration::Instance().GetStyleData_OneStyle(id);
  // A style that is no longer offered falls back to the light one.
  return style && style->BGTexture ? style->BGTexture : resources::LoadTexture("UITexture/Game/Game/Light/BG");
}

void DevavaPuzzleController::ShowLoading(bool show) {
  mLoading->ShowLoading(show);
  mLoading->SetAnimation(false);
}

// Reads puzzleInfo and gameReferrer, so it has to come after ReadGame.
void DevavaPuzzleController::StartPrefetch() { prefetch = StartRoutine(GetNetData(puzzleInfo, gameReferrer)); }

void DevavaPuzzleController::OnUpdate() {
  if (!isPause) {
    TimeCost += Time::Delta();
    mPauseTimer += Time::Delta();
  }
  // A touch clears the idle time before the test below, so the dialog cannot open in a frame with
  // a finger down.
  if (Input::TouchCount() > 0) ReSetPauseTime();
  if (mPauseTimer > kIdleSeconds) {
    // The test is not tied to isPause, so without this reset the dialog would be shown again in
    // every frame.
    ReSetPauseTime();
    // Set here as well because ShowPausePanel returns early after a win; the timers stop even
    // then.
    isPause = true;
    ShowPausePanel();
  }
  // This countdown runs during a pause too. With 0.25 seconds set and frames of 0.125, the second
  // update reaches 0 and allows taps again.
  if (!canHandRoutation) {
    timecount_canHandRoutation -= Time::Delta();
    canHandRoutation = timecount_canHandRoutation <= 0;
  }
}

// A new call replaces the time left instead of adding to it. When taps are allowed, the seconds
// have no effect, as the countdown only runs while they are forbidden.
void DevavaPuzzleController::SetNotCanHandRoutation(bool can, float seconds) {
  canHandRoutation = can;
  timecount_canHandRoutation = seconds;
}

void DevavaPuzzleController::PauseGame() {
  isPause = true;
  // Reports how much of the building was done when the player left during loading: 9 of 36 pieces
  // give 25. The float factor comes first, as dividing the two whole numbers would give 0.
  if (!canSendGamePlay_PV && !IsInAd()) Analytic::GameLoadLeave(100.0f * finishSplicePiece / PieceTotal());
}

// Coming back from an ad lets play go on at once. Otherwise ShowPausePanel sets isPause again, so
// the timers wait until the dialog is closed; after a win it does nothing and they run on.
void DevavaPuzzleController::ResumeGame() {
  isPause = false;
  if (IsInAd()) return;
  ShowPausePanel();
  if (!willBack) AnalyticSceneData::Instance().TypeData = AnalyticSceneData::Type_OnResume;
}

void DevavaPuzzleController::ShowPausePanel() {
  if (isAlreadyWin) return;
  isPause = true;
  mButtonPanel->ShowGameSetting(false);
  mPause_Panel->Show_PausePanel(TimeCost);
}

void DevavaPuzzleController::ReadyClosePausePanel() {
  isPause = false;
  ClosePausePanel();
}

// Leaves isPause as it is; a caller that wants the timers to run again uses ReadyClosePausePanel.
void DevavaPuzzleController::ClosePausePanel() { mPause_Panel->ClosePanel(); }

void DevavaPuzzleController::ClosePausePanel_SendPlayEvent() {
  // Play is reported only between the end of loading and the win.
  if (isAlreadyWin || !canSendGamePlay_PV) return;
  ReportPlayView();
  ReportDailyPlayView();
}

void DevavaPuzzleController::ReadyShowAD() { AnalyticSceneData::Instance().TypeData = AnalyticSceneData::Type_AD; }

void DevavaPuzzleController::EndShowAD() { AnalyticSceneData::Instance().TypeData = AnalyticSceneData::Type_OnResume; }

void DevavaPuzzleController::ShowInterstitial(std::string_view placementBase, Action then) {
  // Here the callback runs before this method returns, so callers cannot count on a delay.
  if (!ADManager::CanShowInterstitalAd()) return then();
  // Read once and captured, so that EndShowAD runs exactly when ReadyShowAD did, even if the cache
  // has changed by the time the ad closes.
  const bool cached = ADManager::HadCachedInterstital();
  if (cached) ReadyShowAD();
  ADManager::ShowInterstitial(placementBase, {this, [this, cached, then](bool, ADManager::FailReason) {
                                                if (cached) EndShowAD();
                                                then();
                                              }});
}

void DevavaPuzzleController::BackHome() {
  // Saved before the jump, while the board's pieces are still there to be read.
  Savemap("BackHome");
  JumpNow(SceneUtils::Home);
}

}  // namespace devava
