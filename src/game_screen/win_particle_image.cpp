/*
 * Runs the timed end of a won puzzle: a delay, the wave with its sound, the captures, then the
 * jump. SetData has to come before PlayParticle, which needs both actions and the board that hosts
 * the routine.
 */
#include "game_screen/win_particle_image.h"

#include "app/coroutine_manger.h"
#include "app/scene_utils.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "pictures/other_tool.h"
#include "services/audio_manger.h"

namespace devava {
namespace {

constexpr float kWaveSeconds = 2;

/// The board between its corner markers.
Texture CaptureBoard() {
  const Vec2 a = InScene("GridLT")->Position();
  const Vec2 b = InScene("GridRB")->Position();
  // Heights grow upwards: corners (100, 900) and (700, 300) give a square of 600 from (100, 300).
  return OtherTool::CaptureScreenshot2(a.x, b.y, b.x - a.x, a.y - b.y);
}

}  // namespace

void WinParticleImage::SetData(Handle<Component> board, Action jump, Action winWave) {
  mBoard = board;
  finishJumpAction = std::move(jump);
  finishNormalAction = std::move(winWave);
}

void WinParticleImage::PlayParticle(Handle<Object> gridPanel, float firstDelay) {
  // Hosted by the board, since this object is still hidden.
  CoroutineManger::Start(mBoard, StartPlayParticle(gridPanel, firstDelay));
}

Routine WinParticleImage::StartPlayParticle(Handle<Object> gridPanel, float firstDelay) {
  co_await Seconds(firstDelay);
  finishNormalAction();
  AudioManger::Play(AudioManger::ShengLi_Effect);
  co_await Seconds(kWaveSeconds);
  co_await EndOfFrame();
  // A capture that fails is none, and the win scene does without it.
  SceneUtils::SetWinSceneData(
      {.AllScreenImage_Win = OtherTool::CaptureScreenshot2(0, 0, Screen::Width(), Screen::Height()),
       .Photo_Win = CaptureBoard(),
       .PhotoPos = gridPanel ? gridPanel->AnchoredPosition() : Vec2(0, 0)});
  // Shown only after the captures, so that it does not appear in them.
  object->SetActive(true);
  finishJumpAction();
}

void WinParticleImage::ResetWH() { object->SetScale(ui::ScreenFit::Current().Share()); }

}  // namespace devava
