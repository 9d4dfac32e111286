// Progress, the win and its wave.
#include "analytics/analytic.h"
#include "board/devava_puzzle_controller.h"
#include "board/next_puzzles.h"
#include "board/pieces/piece.h"
#include "config/player_configuration.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/win_particle_image.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "services/ad_manager.h"

namespace devava {
namespace {

/// The time that the wave takes to cross the board's diagonal.
constexpr float kWaveSeconds = 1.4f;

}  // namespace

// Progress_bool remembers the steps already sent, so none is sent twice. A group that locks
// several pieces can pass more than one threshold before the next call: if two of them were 10 and
// 20, going from 8 to 21 would send both.
void DevavaPuzzleController::OneMoveAnalytic() {
  const int locked = GetFinishPiecesCount();
  const bool firstGame = PlayerConfiguration::Instance().NewGameCount.Get() == 1;
  for (int step = 0; step < std::ssize(Progress_number); ++step) {
    if (Progress_bool[step] || locked < Progress_number[step]) continue;
    Progress_bool[step] = true;
    Analytic::Game_Progress(step, mapSid, MinutesPlayed(), firstGame);
  }
}

void DevavaPuzzleController::Win(float zoomSeconds, float firstDelay) {
  // Set before anything else, as from here on Savemap returns at once and cannot store this board
  // as a game still in progress.
  isAlreadyWin = true;
  ClosePausePanel();
  prefetch.Stop();
  const BuildingPuzzleInfoPtr finished = CurrentGame();
  GameConfiguration::Instance().SetNowPlayGameInfo(finished);
  GameConfiguration::Instance().SaveFinish(*finished);
  ReadyToWinImage(puzzleInfo, gameReferrer);
  DealWinData();

  tween::Scale(mScalePanel, 1.0f, zoomSeconds);
  tween::MoveAnchored(mScalePanel, initScalePanelPos, zoomSeconds);
  WinImage->PlayParticle(GridPanel, firstDelay);
  mButtonPanel->HideAll();
  ADManager::HiddenBanner();
}

void DevavaPuzzleController::DealWinData() {
  PlayerConfiguration& player = PlayerConfiguration::Instance();
  // Raised before it is reported below, so that this win is included: the first one is sent as 1.
  player.WinGameCount.Set(player.WinGameCount.Get() + 1);
  Analytic::GameWin_Pv(mapSid, ThisMapPlayCount, MinutesPlayed(), PieceTotal(), isRotation, player.WinGameCount.Get(),
                       (Clock::Now() - player.InstallDay.Get()).TotalMinutes(), gameMode);
  const Activity_DataManger& festivals = Activity_DataManger::Instance();
  for (const Activity_type festival : Activity_DataManger::kFestivals) {
    if (!festivals.GetNowActivityIsActivityPuzzle_Info(festival, mapSid)) continue;
    int groups = 0, puzzles = 0;
    festivals.GetNowActivityFinish_Info(festival, groups, puzzles);
    Analytic::Activity_Game_Win(groups, puzzles);
  }
  if (GameConfiguration::Instance().GetOneIsDaily(mapSid)) {
    Analytic::Daily_GameWin_Pv(mapSid, ThisMapPlayCount, MinutesPlayed(), PieceTotal(), isRotation);
  }
}

void DevavaPuzzleController::FinishNormal() {
  ReSetSibling();
  const float diagonal = glm::length(GridPanel->WorldBounds().Size());
  for (const Handle<Piece>& piece : DevavaPuzzle) {
    if (piece == LastPiece) continue;
    const Handle<Object> root = piece->GetMoveRectTransform();
    const Vec2 away = root->Position() - LastPos;
    const float distance = glm::length(away);
    // The direction is brought to length one before the piece's size scales it: 30 across and 40
    // up is 50 long, which gives 0.6 of the width and 0.8 of the height. A piece exactly at
    // LastPos has no direction, and the test keeps the division from being by zero.
    const Vec2 offset = distance > 0 ? away / distance * root->Size() * root->WorldScale() : Vec2(0, 0);
    // The wave reaches a piece in proportion to its distance: half a diagonal away, that is 1.4 *
    // 0.5 = 0.7 seconds.
    piece->ShowAnimation_Win(kWaveSeconds, kWaveSeconds * distance / diagonal, offset);
  }
}

/// Draws the pieces nearer the last one above the farther ones.
void DevavaPuzzleController::ReSetSibling() {
  if (!LastPiece) return;
  // Sorted from the highest key down, so the first entry is the farthest ring.
  std::map<int, PieceList, std::greater<>> rings;
  for (const Handle<Piece>& piece : DevavaPuzzle) {
    rings[RingDistance(piece->GetRightRowCol(), LastPiece->GetRightRowCol())].push_back(piece);
  }
  const Handle<Object> holders = mScalePanel->Child("ReSortPanel");
  const int farthest = rings.empty() ? 0 : rings.begin()->first;
  for (int distance = farthest; distance >= 0; --distance) {
    const std::string name = fmt::format("ReSort_{}", distance);
    // Each ring's holder is made the first time a board has that many rings.
    Handle<Object> holder = holders->FindChild(name);
    if (!holder) {
      holder = Object::Create(name, holders);
      // The farthest ring goes to the back: with a farthest distance of 5, ring 5 gets index 0 and
      // ring 0 gets 5. On a later, larger board the new far holders go in before those that exist,
      // which move up.
      holder->SetSiblingIndex(farthest - distance);
    }
    // A distance may have no pieces, and at() throws for a key that is absent.
    if (rings.contains(distance)) {
      for (const Handle<Piece>& piece : rings.at(distance)) piece->GetMoveRectTransform()->SetParent(holder);
    }
  }
}

}  // namespace devava
