/*
 * Runs the pause dialog: it shows the time played and a thumbnail, and leads each button to a way
 * out. Close and Continue share one path, which may show an ad before the board resumes. Back and
 * Restart set a flag that bars the other buttons and any late resume, and put up the loading
 * screen before they leave. The board has to be handed over through SetData before a button is
 * used.
 */
#include "game_screen/pause_panel.h"

#include <fmt/format.h>

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/coroutine_manger.h"
#include "app/scene_utils.h"
#include "board/devava_puzzle_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "model/game_configuration.h"
#include "services/ad_manager.h"

namespace devava {

void Pause_Panel::OnWake() {
  const auto bind = [this](std::string_view path, void (Pause_Panel::*handler)()) {
    Child<ui::Button>(path)->onClick.Add(this, [this, handler] {
      // Tested at the click, not when binding, so a press on Back or Restart silences all four
      // buttons.
      if (!leaving) (this->*handler)();
    });
  };
  bind("Pause_BG/Pause_Close", &Pause_Panel::Close_PausePanel);
  bind("Pause_BG/ButtonGroup/Pause_Continue", &Pause_Panel::Continue_PausePanel);
  bind("Pause_BG/ButtonGroup/Pause_Back", &Pause_Panel::Back_PausePanel);
  bind("Pause_BG/ButtonGroup/Pause_Restart", &Pause_Panel::Restart_PausePanel);
  scaleIn.SetData({Child("Pause_BG")});
  scaleIn.SetNormalData({0.2f, {1.1f, 1}, {0.25f, 0.1f}});
}

void Pause_Panel::SetData(Handle<DevavaPuzzleController> controller) { board = controller; }

// Fractions are cut off, not rounded: 59.9 gives "00:00:59". Hours are not wrapped into days, so
// 360000 gives "100:00:00".
std::string Pause_Panel::TimeText(float seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void Pause_Panel::Show_PausePanel(float secondsPlayed) {
  // A repeated call would otherwise count a second page view and start the animation again.
  if (object->IsActiveSelf()) return;
  Analytic::Game_Pause_Pv();
  object->SetActive(true);
  Child<ui::Text>("Pause_BG/Pause_Timer")->SetText(TimeText(secondsPlayed));
  ShowThumbnail();
  scaleIn.In_Scene(nullptr, 0, 0);
}

void Pause_Panel::ShowThumbnail() {
  const GameConfiguration& game = GameConfiguration::Instance();
  const PuzzleInfoPtr puzzle = game.GetOnePuzzleInfo(game.chooseMapname);
  if (!puzzle) return;
  puzzle->GetImageOneTime("PausePanel Show_PausePanel", PuzzleImageType::Thumbnail, true,
                          {this, [this, puzzle](GetNetDateType, PuzzleInfoPtr) {
                             // The image can arrive later or not at all; the photo is made opaque
                             // only once it has a texture.
                             if (!puzzle->thumbnail) return;
                             const auto photo = Child<ui::RawImage>("Pause_BG/PhotoImage");
                             photo->texture = puzzle->thumbnail;
                             photo->SetAlpha(1);
                           }});
}

void Pause_Panel::Close_PausePanel() {
  ResumeAfterAd();
  Analytic::Game_Pause_Resume();
}

void Pause_Panel::Continue_PausePanel() {
  ResumeAfterAd();
  Analytic::Game_Pause_Continue();
  Analytic::Game_Pause_Resume();
}

void Pause_Panel::ResumeAfterAd() {
  if (!ADManager::CanShowInterstitalAd()) return ReadyClosePanel();
  // Remembered before the ad is shown, because the cache may have changed by the time the callback
  // runs, and EndShowAD must match an earlier ReadyShowAD.
  const bool cached = ADManager::HadCachedInterstital();
  if (cached) board->ReadyShowAD();
  ADManager::ShowInterstitial("interstitial_gamepause", {this, [this, cached](bool, ADManager::FailReason) {
                                                           // The result is ignored, so an ad that fails resumes
                                                           // the game as well.
                                                           ReadyClosePanel();
                                                           if (cached) board->EndShowAD();
                                                         }});
}

void Pause_Panel::ReadyClosePanel() {
  // The buttons are already barred, but an ad's callback can still arrive after the player has
  // chosen to leave.
  if (leaving) return;
  board->ClosePausePanel_SendPlayEvent();
  board->ReadyClosePausePanel();
}

void Pause_Panel::Back_PausePanel() {
  leaving = true;
  board->WillBack();
  Analytic::Game_Pause_Back();
  board->ShowLoading(true);
  // On the app's host, so that nothing that hides the dialog can keep the player from going home.
  board->ShowInterstitial("interstitial_gameback",
                          {this, [this] { CoroutineManger::Start(this, CorutineBackHome()); }});
}

Routine Pause_Panel::CorutineBackHome() {
  co_await NextFrame();
  board->BackHome();
}

void Pause_Panel::Restart_PausePanel() {
  leaving = true;
  Analytic::Game_Pause_Restart();
  const auto last = SceneUtils::LastScenedata();
  // With no record of an earlier jump, the gallery is taken as the page to return to. The fields
  // set below override either record, so that home opens on the difficulty selection without
  // animation.
  FromJumpSceneData record = last ? *last : FromJumpSceneData{.wentToHomeScene = FromJumpSceneData::GalleryPanel};
  record.ShowDifficultySelection = true;
  record.doAimation = FromJumpSceneData::NoAnimation;
  record.FromPageScene = FromJumpSceneData::PlayGame;
  AnalyticSceneData::Instance().TypeData = AnalyticSceneData::Type_Restart;
  AnalyticSceneData::Instance().FromData = AnalyticSceneData::From_GamePause;
  board->ShowLoading(true);
  SceneUtils::JumpSceneAync(SceneUtils::Home, std::move(record));
  SceneUtils::AllowSceneActive();
}

}  // namespace devava
