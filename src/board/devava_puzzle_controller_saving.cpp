// The board and the game as they are stored.
#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "app/game_times.h"
#include "board/cutting/devava_puzzle_create.h"
#include "board/devava_puzzle_controller.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece.h"
#include "board/pieces/piece_group_manger.h"
#include "config/player_configuration.h"
#include "engine/scene/object.h"
#include "model/game_configuration.h"
#include "store/devava_database.h"

namespace devava {

OnePieceInfo DevavaPuzzleController::InfoOf(const Piece& piece) const {
  return {.anchorsPos = piece.GetMoveRectTransform()->AnchoredPosition(),
          .gameScale = piece.gameScale,
          .groupIndex = piece.groupIndex,
          .currentCol = piece.currentCol,
          .currentRow = piece.currentRow,
          .inLock_Map = piece.inLock_Map,
          .inList = piece.inList,
          .edgeShape_Top = piece.EdgeShape_Up,
          .edgeShape_Down = piece.EdgeShape_Down,
          .edgeShape_Left = piece.EdgeShape_Left,
          .edgeShape_Right = piece.EdgeShape_Right,
          .fragments = piece.fragments,
          .pieceDirection = piece.pieceDirection};
}

OneMapInfo DevavaPuzzleController::CurrentBoard() const {
  OneMapInfo board{.mapid = mapSid};
  for (const Handle<Piece>& piece : DevavaPuzzle) board.onePieceInfos.push_back(InfoOf(*piece));
  for (const Handle<OnePieceGroup>& group : pieceGroupManger->GetUseGroup()) {
    // A group without pieces can still be in this list, and it is not stored.
    if (!group || group->GetAllPieces().empty()) continue;
    board.oneGroupInfos.push_back({group->groupIndex, group->object->AnchoredPosition(), group->groupDirection});
  }
  return board;
}

BuildingPuzzleInfoPtr DevavaPuzzleController::CurrentGame() const {
  auto game = std::make_shared<BuildingPuzzleInfo>();
  // The number of locked pieces is multiplied by 100 before the division, so that whole numbers
  // keep the percentage: 37 of 48 pieces give 3700 / 48 = 77. PieceTotal must not be zero here.
  game->SetData(mapSid, GameTimes::GetTime(StartTime), WriteBoard(CurrentBoard()), TipCount, TimeCost, isRotation,
                piecesShape, gameReferrer, gameMode, piecesCount, GetFinishPiecesCount() * 100 / PieceTotal(),
                ThisMapPlayCount);
  return game;
}

void DevavaPuzzleController::Savemap(std::string_view scene) {
  // Nothing is stored before the board is built, after the win, when Win writes the finished game
  // itself, or while a hint is locking a group.
  if (!isBuilt || isAlreadyWin || holdSaves) return;
  GameConfiguration& model = GameConfiguration::Instance();
  // A save that fails leaves the game being played as the last one that was stored.
  const BuildingPuzzleInfoPtr stored = model.GetNowPlayGameInfo();
  // The model takes the new game before it is written, so both handlers put the former one back.
  // Handlers are tried in order, which is why MissingPart stands above the general one: it is
  // thrown on to the caller, while other failures are logged and reported and play goes on.
  try {
    const BuildingPuzzleInfoPtr game = CurrentGame();
    model.SetNowPlayGameInfo(game);
    model.SaveBuilding(*game);
    // Reached only when SaveBuilding has returned, so a save that throws does not set it.
    PlayerConfiguration::Instance().ShowSuspension.Set(1);
  } catch (const MissingPart&) {
    // A board that lacks a part is a fault of the game, not a save that failed.
    model.SetNowPlayGameInfo(stored);
    throw;
  } catch (const std::exception& failure) {
    model.SetNowPlayGameInfo(stored);
    const std::string report = fmt::format("Savemap_Exception {}   {}", scene, failure.what());
    DeBug_My::LogError("{}", report);
    Analytic::GameSaveFail(report);
  }
}

// Takes the counters from the record before it reads the board, so they hold even when the layout
// cannot be read and a new one takes its place. The play count goes up by one with each reading: a
// stored 2 becomes 3. Errors other than UnreadableBoard pass to the caller.
OneMapInfo DevavaPuzzleController::Readmap(const BuildingPuzzleInfo& game) {
  StartTime = GameTimes::GetTime(game.startTimeinfo);
  TimeCost = game.timeSpend;
  TipCount = game.TipCount;
  ThisMapPlayCount = game.ThisMapPlayCount + 1;
  try {
    return ReadBoard(game.mapInfo, max_row);
  } catch (const UnreadableBoard& failure) {
    const std::string report = fmt::format("Readmap_ExceptionHaveNoneMessage   {}", failure.what());
    DeBug_My::LogError("{}", report);
    Analytic::GameReadFail(report);
    // The next save would replace the player's row, and its text with it.
    DevavaDatabase::Instance().KeepUnreadableSave(game, failure.what());
    return DevavaPuzzleCreate::NewBoard(max_row, isRotation);
  }
}

}  // namespace devava
