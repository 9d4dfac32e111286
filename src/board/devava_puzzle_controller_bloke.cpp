/*
 * Plays the board as a loop of routines and tween callbacks. `ResMapPos_Do` zooms in,
 * `EndBlockZoom` opens play, `IsWin` finds the block complete, `DoOverOneAnimation` and
 * `DoOneStepScaleToSmall` lead back out, and `DoOneStepAD` starts the next round. `mBlokeStepData`
 * tells them all which block is current, and it moves on in `OverOneStep_ReSetData`, once the
 * board is small again. From a block's end until the next zoom is over, `isCanMovePiece` is false
 * and `mCurrentStep_AlreadyWin` is true, so the block cannot be finished twice.
 */
#include "board/devava_puzzle_controller_bloke.h"

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/debug_my.h"
#include "board/pieces/devava_grid.h"
#include "board/pieces/piece.h"
#include "board/save/saved_board.h"
#include "board/tray/list_manger_bloke.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/properties.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/one_step_particle.h"
#include "model/game_configuration.h"
#include "rewards/win/one_step_finish_panel.h"

namespace devava {
namespace {

constexpr float kZoomSeconds = 1;
constexpr float kWinZoomSeconds = 1;
constexpr float kWinWaveDelay = 1.5f;
/// How far from the last piece the end of a block blinks.
constexpr int kBlinkRings = 13;
// Sets the wait in `DoOverOneAnimation`: a full 13 rings take 13 * 0.1 + 0.2 = 1.5 seconds.
constexpr float kRingSeconds = 0.1f;
constexpr float kAfterBlink = 0.2f;
/// A darkened slot, reached through a lighter shade.
constexpr Color kSlotStart{0, 0, 0, 1};
constexpr Color kSlotMid{0.4f, 0.4f, 0.4f, 1};
constexpr Color kSlotFinish{0.35f, 0.35f, 0.35f, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};

}  // namespace

void DevavaPuzzleController_BLOKE::Describe(Properties& properties) {
  properties.Add("needEveryBlokeEdge", needEveryBlokeEdge);
}

void DevavaPuzzleController_BLOKE::FindParts() {
  DevavaPuzzleController::FindParts();
  const Handle<Object> canvas = InScene("Canvas");
  // Must be read before the first `ReSetPivot`, because `RestPosition` measures each later pivot
  // against it.
  initScalePanelPivot = mScalePanel->Pivot();
  mBGGridPanel = mScalePanel->Child("BGGrid");
  // Its absence is a fault that `ReSetPivot` counts, and the board goes on without it.
  mCalPivot = FindInScene("CalPivot");
  mAnyBlokeShowPos = InScene("AnyBlokeShowPos");
  mOneStepFinishPanel = canvas->Child<OneStepFinishPanel>("OneStepFinishPanel");
  mOneStepFinishPanel->HidePanel(false);
  mOneStepParticle = canvas->Child<OneStepParticle>("OneStepWinPanel");
  mOneStepParticle->HidePanel(false);
  BGImage = GetStyle_Image();
}

void DevavaPuzzleController_BLOKE::LayOutBoard() {
  DevavaPuzzleController::LayOutBoard();
  mDevavaGrids_BG = LayOutCells(mBGGridPanel);
  for (const Handle<DevavaGrid>& cell : mDevavaGrids_BG) cell->ChangeToBGGrid();
  mPieceEdgeList = PieceGrid(max_row);
}

// One background piece for each cell, with the shape of the real one, cut from the background and locked in place.
Routine DevavaPuzzleController_BLOKE::AfterPiecesBuilt() {
  // Counting from 1, the routine yields before pieces 36, 72 and so on, so a 16 by 16 board is
  // spread over seven waits.
  int made = 1;
  for (int col = 0; col < max_row; ++col) {
    for (int row = 0; row < max_row; ++row) {
      if (made % kPiecesPerFrame == 0) co_await NextFrame();
      ++made;
      OnePieceInfo info = InfoOf(*DevavaPuzzle[{row, col}]);
      // The slot stands upright however the real piece is turned, since it marks the home cell and
      // not the piece's present state.
      info.pieceDirection = PieceDirection::TOP;
      const Handle<Piece> piece = MakePiece(info, mBGGridPanel, BGImage, true);
      piece->ChangeToBGGrid();
      piece->CanShow(false);
      piece->ForceLockToMap(mDevavaGrids_BG[{row, col}]);
      mPieceEdgeList[{row, col}] = piece;
    }
  }
}

bool DevavaPuzzleController_BLOKE::isUnUse(Handle<Piece> piece) const { return mBlokeStepData.isUnUse(*piece); }

bool DevavaPuzzleController_BLOKE::isBlokeEdge(Handle<Piece> piece) const {
  return needEveryBlokeEdge && mBlokeStepData.isBlokeEdge(piece->GetRightRowCol());
}

bool DevavaPuzzleController_BLOKE::GetBlockAllLockOver(int startRow, int endRow, int startCol, int endCol) const {
  return std::ranges::all_of(GetBlokePieces(startRow, endRow, startCol, endCol),
                             [](const Piece* piece) { return piece->inLock_Map; });
}

// The end row and column are exclusive, and cells without a piece are left out, so a range without
// pieces gives an empty list, which `GetBlockAllLockOver` takes as locked.
PieceList DevavaPuzzleController_BLOKE::GetBlokePieces(int startRow, int endRow, int startCol, int endCol) const {
  PieceList pieces;
  for (int row = startRow; row < endRow; ++row) {
    for (int col = startCol; col < endCol; ++col) {
      if (const Handle<Piece> piece = DevavaPuzzle.Get({row, col})) pieces.push_back(piece);
    }
  }
  return pieces;
}

// The block's pieces, pivots and scales are worked out first, and the base class comes last: its
// start ad leads to `BeginPlay`, whose zoom reads them. Pieces stay fixed and the buttons hidden
// until `EndBlockZoom`.
void DevavaPuzzleController_BLOKE::FinishInitMap() {
  mBlokeStepData.ReCalCurrentBlokePieces();
  mBlokeStepData.initEveryPosPivot(piecesCount);
  mBlokeStepData.initEveryScale(piecesCount);
  downListManger.As<ListManger_BLOKE>()->ResetListPieces();
  mButtonPanel->HideAll();
  isCanMovePiece = false;
  DevavaPuzzleController::FinishInitMap();
}

void DevavaPuzzleController_BLOKE::BeginPlay() {
  Reveal({this, [this] { StartRoutine(ResMapPos_Do()); }});
}

void DevavaPuzzleController_BLOKE::ReSetPivot(Vec2 pivot) {
  if (!mCalPivot) {
    mScalePanel->SetPivot(pivot);
    return logging::Fault("Bloke:ReSetPivot Error _CalPivot==null");
  }
  // "CalPivot" serves as a marker: whatever distance the new pivot shifts it is taken off the
  // panel's position. If it goes from x 100 to x 130, the panel moves by -30. The position must be
  // read before and after `SetPivot`, or the shift is lost.
  const Vec2 before = mCalPivot->Position();
  mScalePanel->SetPivot(pivot);
  mScalePanel->SetPosition(mScalePanel->Position() + before - mCalPivot->Position());
}

Vec2 DevavaPuzzleController_BLOKE::RestPosition() const {
  // `SizeDelta` is unscaled, so the result fits a panel at scale 1. With a width of 1000, going
  // from pivot 0.5 to 0.25 moves the rest position by -250.
  return initScalePanelPos + (mScalePanel->Pivot() - initScalePanelPivot) * mScalePanel->SizeDelta();
}

// The block's pivot is brought to the middle of the view as the board grows to the block's zoom.
Routine DevavaPuzzleController_BLOKE::ResMapPos_Do() {
  co_await NextFrame();
  ReSetPivot(mBlokeStepData.GetNowPivot());
  co_await NextFrame();
  tween::Scale(mScalePanel, mBlokeStepData.GetBlokeScale(), kZoomSeconds);
  // Both tweens last equally long, so the end of the move also stands for the end of the scaling.
  tween::Move(mScalePanel, mAnyBlokeShowPos->Position(), kZoomSeconds).OnComplete(this, [this] { EndBlockZoom(); });
}

void DevavaPuzzleController_BLOKE::EndBlockZoom() {
  DoGridSnap();
  StartRoutine(DeleteBGGrid());
  mButtonPanel->ShowAll();
  // Cleared only now and not when the step changes, so that `IsWin` during the ad or the zoom
  // still answers true and starts nothing.
  mBlokeStepData.mCurrentStep_AlreadyWin = false;
  isCanMovePiece = true;
  // Runs for every block; `ReportsPlayAtOnce` is false here, so the base class leaves this report
  // to the zoom's end.
  ReportPlayView();
  // The exchange lets the prefetch start after the first zoom only.
  if (std::exchange(needGetNetData, false)) StartPrefetch();
}

void DevavaPuzzleController_BLOKE::DoGridSnap() {
  // Closing every cell first also shuts those of the block before. The open cells are the home
  // cells of the current pieces, wherever those pieces lie now.
  for (const Handle<DevavaGrid>& cell : devavaGrids) cell->CanSnap(false);
  for (const Handle<Piece>& piece : mBlokeStepData.CurrentPieces()) devavaGrids[piece->GetRightRowCol()]->CanSnap(true);
}

Routine DevavaPuzzleController_BLOKE::DeleteBGGrid() {
  // Kept as a copy, as the routine runs on for one frame per cell.
  const BlokeStepData::OneStepData block = mBlokeStepData.CurrentBlock();
  const int rows = block.mEndBlokeRow - block.mStartBlokeRow;
  const int cols = block.mEndBlokeCol - block.mStartBlokeCol;
  for (const int v : GameConfiguration::Self_AddArray(rows * cols)) {
    // Each number stands for one cell, counted down the columns: with 4 rows, 6 is row 6 % 4 = 2
    // and column 6 / 4 = 1 of the block.
    const Handle<Piece> slot = mPieceEdgeList.Get({block.mStartBlokeRow + v % rows, block.mStartBlokeCol + v / rows});
    if (slot) slot->ReSetImageTint(false, kSlotStart, kSlotMid, kSlotFinish);
    co_await NextFrame();
  }
  co_await NextFrame();
}

void DevavaPuzzleController_BLOKE::OnePieceLockMap(Handle<Piece> piece) {
  // A locked piece covers its slot, so the slot goes; the lookup may give null while the
  // background layer is still being made.
  if (const Handle<Piece> slot = mPieceEdgeList.Get(piece->GetRightRowCol())) slot->CanShow(false);
}

// True means that the current block is done, not necessarily the whole board. The pause timer and
// the move report come before any return, so they run on every call.
bool DevavaPuzzleController_BLOKE::IsWin() {
  ReSetPauseTime();
  OneMoveAnalytic();
  if (mBlokeStepData.mCurrentStep_AlreadyWin || (mBlokeStepData.isLastStep() && GetIsAlreadyWin())) return true;
  for (const Handle<Piece>& piece : DevavaPuzzle) {
    // Pieces of other blocks are passed over; one loose piece of those in use is enough to go on
    // playing.
    if (piece && !isUnUse(piece) && !piece->inLock_Map) return false;
  }

  // Steps count from 0 and are reported from 1.
  Analytic::GameWin_Segment(mapSid, PieceTotal(), mBlokeStepData.GetNowStep() + 1, MinutesPlayed());
  if (!mBlokeStepData.isLastStep()) {
    mButtonPanel->HideAll();
    mBlokeStepData.mCurrentStep_AlreadyWin = true;
    StartRoutine(DoOverOneAnimation());
    isCanMovePiece = false;
    return true;
  }
  ReSetPivot(kCentre);
  Win(kWinZoomSeconds, kWinWaveDelay);
  return true;
}

Routine DevavaPuzzleController_BLOKE::DoOverOneAnimation() {
  // Without a last piece there are no rings, and the wait shrinks to 0.2 seconds.
  const RingTable rings = LastPiece ? GetCrossNeighbour_Lock(LastPiece, kBlinkRings) : RingTable();
  BlinkRings(rings);
  co_await Seconds(static_cast<float>(rings.size()) * kRingSeconds + kAfterBlink);
  mOneStepParticle->ShowParticle_OneSetpPanel({this, [this] { DoOneStepScaleToSmall(); }});
}

void DevavaPuzzleController_BLOKE::DoOneStepScaleToSmall() {
  // The step has not moved on yet, hence the + 1; a next block exists because `IsWin` comes this
  // way only before the last step. The pivot has to be set before `RestPosition`, which reads it.
  ReSetPivot(mBlokeStepData.GetNowPivot(mBlokeStepData.GetNowStep() + 1));
  tween::Scale(mScalePanel, 1.0f, kZoomSeconds);
  tween::MoveAnchored(mScalePanel, RestPosition(), kZoomSeconds).OnComplete(this, [this] { OverOneStep_ReSetData(); });
}

void DevavaPuzzleController_BLOKE::OverOneStep_ReSetData() {
  mBlokeStepData.ToNextStep();
  downListManger.As<ListManger_BLOKE>()->ResetListPieces();
  DoOneStepAD();
}

void DevavaPuzzleController_BLOKE::DoOneStepAD() {
  const Action zoom{this, [this] { StartRoutine(ResMapPos_Do()); }};
  try {
    ShowInterstitial("interstitial_game_segment", zoom);
  } catch (...) {
    // Asking for an ad never throws: whatever did is a fault, counted, and the player goes on.
    ReportEscapedException(this);
    zoom();
  }
}

// The wave starts from the middle of the board.
void DevavaPuzzleController_BLOKE::FinishNormal() {
  // An even side has no middle cell: 16 gives row 8, column 8, just below and right of the centre.
  // The position must be set before the base class runs its finish.
  const Handle<Piece> centre = DevavaPuzzle[{max_row / 2, max_row / 2}];
  SetLastPos(centre->GetMoveRectTransform()->Position(), centre);
  DevavaPuzzleController::FinishNormal();
}

void DevavaPuzzleController_BLOKE::ChangeStyle() {
  // Kept for later as well: background pieces not yet made are cut from the new picture.
  BGImage = GetStyle_Image();
  for (const Handle<Piece>& slot : mPieceEdgeList) {
    if (slot) slot->ReSetImageTexture(BGImage);
  }
}

void DevavaPuzzleController_BLOKE::PauseGame() {
  DeBug_My::Log("TESTPAUSE  PauseGame:{}", AnalyticSceneData::Instance().TypeData);
  DevavaPuzzleController::PauseGame();
}

void DevavaPuzzleController_BLOKE::ResumeGame() {
  DeBug_My::Log("TESTPAUSE ResumeGame:{}", AnalyticSceneData::Instance().TypeData);
  DevavaPuzzleController::ResumeGame();
}

void DevavaPuzzleController_BLOKE::OnUpdate() {
  DevavaPuzzleController::OnUpdate();
  // The developer's keys only, as a player's keyboard would otherwise shake the board.
  if (!GameConfiguration::Instance().HaveTestButtonGroup) return;
  // The switch holds after the key is released, until S is pressed.
  if (Input::KeyPressed("A")) aaa = true;
  if (Input::KeyPressed("S")) aaa = false;
  if (aaa) ReSetPivot({Random::Real(), Random::Real()});
}

}  // namespace devava
