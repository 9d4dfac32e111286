/*
 * Gets a test straight into a play scene by filling the GameConfiguration singleton and then
 * jumping. An arrangement is a closure that edits a freshly cut board; StoreGame runs the
 * closures, writes the board as text and saves it, and JumpToSavedGame picks up the last saved
 * game. JumpToNewGame sets the choices directly instead. A setup without a sid needs the catalogue
 * loaded first.
 */
#include "tests/support/direct_start.h"

#include "analytics/analytic_scene_data.h"
#include "app/game_times.h"
#include "app/scene_utils.h"
#include "board/cutting/devava_puzzle_create.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

void Jump(GameMode mode, const char* type) {
  AnalyticSceneData::Instance().FromData = AnalyticSceneData::From_Home;
  AnalyticSceneData::Instance().TypeData = type;
  SceneUtils::JumpSceneAync(SceneUtils::PlaySceneOf(mode));
  SceneUtils::AllowSceneActive();
}

}  // namespace

std::string PuzzleSetup::Sid() const {
  if (!sid.empty()) return sid;
  const PuzzleInfoList& pictures = GameConfiguration::Instance().everyPuzzleInfo;
  // The first match in catalogue order. An empty catalogue and one without such a sid end in the
  // same exception.
  const auto first = std::ranges::find_if(pictures, [](const auto& one) { return one->PuzzleSid.starts_with("0001"); });
  if (first == pictures.end()) throw std::logic_error("the catalogue has not been loaded");
  return (*first)->PuzzleSid;
}

// The closure holds its own copy of the predicate, so it may outlive this call.
Arrangement Locked(std::function<bool(BoardCell)> cells) {
  return [=](OneMapInfo& board) {
    for (OnePieceInfo& piece : board.onePieceInfos) {
      if (!cells(piece.Home())) continue;
      piece.inLock_Map = true;
      piece.inList = false;
      piece.pieceDirection = PieceDirection::TOP;
    }
  };
}

// A home that is not on the board matches no piece and leaves the board as it was, without an
// error.
Arrangement Loose(BoardCell home, Vec2 at, PieceDirection direction) {
  return [=](OneMapInfo& board) {
    for (OnePieceInfo& piece : board.onePieceInfos) {
      if (piece.Home() != home) continue;
      piece.inList = false;
      piece.anchorsPos = at;
      piece.pieceDirection = direction;
    }
  };
}

Arrangement Grouped(std::function<bool(BoardCell)> cells, int groupIndex, Vec2 at) {
  return [=](OneMapInfo& board) {
    // Pieces are tied to their group by this index alone, so two groups on one board need
    // different ones. The group is added even when no cell matches.
    board.oneGroupInfos.push_back({groupIndex, at, PieceDirection::TOP});
    for (OnePieceInfo& piece : board.onePieceInfos) {
      if (!cells(piece.Home())) continue;
      piece.groupIndex = groupIndex;
      piece.inList = false;
      piece.pieceDirection = PieceDirection::TOP;
    }
  };
}

void StoreGame(const PuzzleSetup& setup, const std::string& boardText) {
  BuildingPuzzleInfo game;
  game.SetData(setup.Sid(), GameTimes::NowText(), boardText, 0, 0, setup.rotation, PiecesShape::RABET, setup.referrer,
               setup.mode, setup.size, 0, 1);
  GameConfiguration::Instance().SaveBuilding(game);
}

void StoreGame(const PuzzleSetup& setup, const std::vector<Arrangement>& arrangements) {
  OneMapInfo board = DevavaPuzzleCreate::NewBoard(PiecesCountExtension::GetSide(setup.size), setup.rotation);
  board.mapid = setup.Sid();
  // Run in the given order: where two arrangements touch the same piece, the later one overwrites
  // the fields it sets.
  for (const Arrangement& arrange : arrangements) arrange(board);
  StoreGame(setup, WriteBoard(board));
}

void StoreWin(const PuzzleSetup& setup) {
  GameConfiguration& game = GameConfiguration::Instance();
  // SaveFinish takes a saved game, so one with an empty board text is stored first and then looked
  // up by its sid.
  StoreGame(setup, "");
  game.SaveFinish(*game.GetOneBuildingPuzzleInfo(setup.Sid()));
  game.GetBuildingPuzzleInfo();
}

void JumpToNewGame(const PuzzleSetup& setup) {
  GameConfiguration& game = GameConfiguration::Instance();
  game.ClearNowPlayGameInfo();
  game.chooseMapname = setup.Sid();
  game.piecesCount = setup.size;
  game.isRotation = setup.rotation;
  game.gameMode = setup.mode;
  game.gameReferrer = setup.referrer;
  Jump(setup.mode, AnalyticSceneData::Type_new);
}

void JumpToSavedGame() {
  GameConfiguration& game = GameConfiguration::Instance();
  game.GetBuildingPuzzleInfo();
  const BuildingPuzzleInfoPtr saved = game.GetLastOneBuildingPuzzleInfo();
  if (!saved) throw std::logic_error("there is no saved game");
  game.SetNowPlayGameInfo(saved);
  Jump(saved->gameMode, AnalyticSceneData::Type_Continue);
}

}  // namespace devava
