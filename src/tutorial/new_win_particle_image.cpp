/*
 * Times the end of the tutorial as one routine: a short wait, the wave and its sound, the capture
 * of the board, then the finish step under a dissolving flash. SetData supplies the two actions
 * and must come before PlayParticle, because the routine calls them unchecked. The routine's
 * handle ties it to this component, which stops it when disabled. The object destroys itself after
 * the dissolve, so it serves for one win.
 */
#include "tutorial/new_win_particle_image.h"

#include "app/debug_my.h"
#include "engine/anim/tween.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "pictures/other_tool.h"
#include "services/audio_manger.h"
#include "services/game_manager.h"
#include "tutorial/new_player_control.h"

namespace devava {
namespace {

constexpr float kBeforeWave = 0.5f;
constexpr float kWaveSeconds = 2;
// The reveal value at which the flash is complete; the dissolve runs from here down to 0.
constexpr float kWhole = 0.5f;

}  // namespace

void NewWinParticleImage::SetData(Handle<NewPlayerControl> controller_, Action finish, Action wave) {
  controller = controller_;
  finishAction = std::move(finish);
  finishNormalAction = std::move(wave);
}

void NewWinParticleImage::OnEnable() {
  image = Child<ui::RawImage>("");
  needMoveImage = Child<ui::RawImage>("Panel/NeedMoveImage");
  congratulationsImage = Child<ui::Image>("CongratulationsImage");
  Child<ui::Button>("")->onClick.Add(this, [] {});
  // The same value ToFadeShow starts from, so the dissolve begins without a jump.
  image->material.amount = kWhole;
}

void NewWinParticleImage::OnDisable() {
  // Needed because the routine may run on the game manager, which outlives this image and would
  // carry on with it.
  running.Stop();
  running = {};
}

void NewWinParticleImage::PlayParticle(Handle<Object> gridPanel) {
  // The persistent object hosts the sequence, but it is this image's: it ends with the tutorial.
  const Handle<GameManager> host = GameManager::Instance();
  running = host ? host->StartRoutine(StartPlayParticle(gridPanel)) : StartRoutine(StartPlayParticle(gridPanel));
}

Routine NewWinParticleImage::StartPlayParticle(Handle<Object> gridPanel) {
  co_await Seconds(kBeforeWave);
  // Tested again after the waits, since the tutorial can be closed during them.
  if (!IsEnabled()) co_return;
  finishNormalAction();
  AudioManger::Play(AudioManger::ShengLi_Effect);
  co_await Seconds(kWaveSeconds);
  // The capture waits for the end of the frame so that it reads a finished picture.
  co_await EndOfFrame();
  if (!IsEnabled()) co_return;

  const Vec2 from = InScene("New_GridLT")->Position();
  const Vec2 to = InScene("New_GridRB")->Position();
  Texture capture;
  try {
    // The markers are the upper left and lower right corners, and the capture starts at the lower
    // left. With (100, 900) and (500, 400) it takes x 100, y 400, width 400 and height 500.
    capture = OtherTool::CaptureScreenshot2(from.x, to.y, to.x - from.x, from.y - to.y);
  } catch (const std::runtime_error& failure) {
    // The finish screen can do without the capture; it must not be kept from the player.
    DeBug_My::LogError("NewWinParticleImage: the board could not be captured: {}", failure.what());
  }
  const Vec2 at = gridPanel ? gridPanel->Position() : Vec2{0, 0};
  // The capture is handed over before ReadyFinishPlay, whose action opens the finish screen. The
  // image is switched on only after the capture, which therefore does not show the flash.
  controller->GetFinishData(std::move(capture), at.x, at.y);
  object->SetActive(true);
  ReadyFinishPlay();
}

void NewWinParticleImage::ReadyFinishPlay() {
  // The finish step is requested first, so its screen is already on its way in while the flash
  // dissolves.
  finishAction();
  ToFadeShow();
}

void NewWinParticleImage::FinishPlay() {
  tween::After(this, 1, [this] { ReadyFinishPlay(); });
}

void NewWinParticleImage::ShowCongratulations() {
  ReadyFinishPlay();
  congratulationsImage->SetAlpha(1);
  congratulationsImage->SetEnabled(false);
  congratulationsImage->object->SetScale(0);
}

void NewWinParticleImage::ResetWH() {
  object->SetScale(ui::ScreenFit::Of(Screen::Size(), {design_w, design_h}).Share() * tmpScale);
}

void NewWinParticleImage::ToFadeShow() {
  tween::Value<float>(this, kWhole, 0, fadetime, [this](float reveal) {
    image->material.amount = reveal;
  }).OnComplete(this, [this] { object->Destroy(); });
}

}  // namespace devava
