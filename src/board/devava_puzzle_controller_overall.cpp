/*
 * Starts the prefetch after the base class has woken, and at each win check reports progress
 * first, then calls Win when the locked pieces equal the board's count.
 */
#include "board/devava_puzzle_controller_overall.h"

namespace devava {
namespace {

constexpr float kZoomBackSeconds = 0.4f;
constexpr float kWaveDelay = 0.5f;

}  // namespace

void DevavaPuzzleController_OVERALL::OnWake() {
  DevavaPuzzleController::OnWake();
  StartPrefetch();
}

bool DevavaPuzzleController_OVERALL::IsWin() {
  ReSetPauseTime();
  OneMoveAnalytic();
  if (!GetIsAlreadyWin() && GetFinishPiecesCount() == DevavaPuzzle.Count()) Win(kZoomBackSeconds, kWaveDelay);
  return GetIsAlreadyWin();
}

}  // namespace devava
