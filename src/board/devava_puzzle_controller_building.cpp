// From the request for the picture to the start of play.
#include "analytics/analytic.h"
#include "app/ad_scene_data.h"
#include "app/debug_my.h"
#include "board/cutting/devava_puzzle_create.h"
#include "board/devava_puzzle_controller.h"
#include "board/pieces/devava_grid.h"
#include "board/pieces/devava_item_manger.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece.h"
#include "board/pieces/piece_group_manger.h"
#include "config/player_configuration.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/layout.h"
#include "engine/storage/resources.h"
#include "game_screen/first_show_image_panel.h"
#include "model/game_configuration.h"
#include "services/ad_manager.h"
#include "start/loading/game_loading_big.h"

namespace devava {
namespace {

// New pieces wait here until `Build` or the background layer gives them their place.
constexpr Vec2 kOutOfSight{0, -3000};
constexpr float kAskAgainSeconds = 0.5f;

// Sorts the fragments by home cell, so the order of the board's piece list does not matter to the
// edge textures.
BoardGrid<Fragments> TypesOf(const OneMapInfo& board, int side) {
  BoardGrid<Fragments> types(side);
  for (const OnePieceInfo& piece : board.onePieceInfos) types[piece.Home()] = piece.fragments;
  return types;
}

}  // namespace

BoardGrid<Handle<DevavaGrid>> DevavaPuzzleController::LayOutCells(Handle<Object> panel) {
  BoardGrid<Handle<DevavaGrid>> cells(max_row);
  const Vec2 size = panel->Size() / float(max_row);
  for (int row = 0; row < max_row; ++row) {
    for (int col = 0; col < max_row; ++col) {
      const auto cell = Instantiate<DevavaGrid>("Prefabs/GameScene/OneDevavaGrid", panel);
      cell->object->SetSize(size);
      // Local y grows upwards while rows count from the top, hence the flipped row. In a panel
      // from -400 to 400 with 4 cells a side, cell {0, 0} has its centre at (-300, 300).
      cell->object->SetLocalPosition(panel->LocalRect().min + size * Vec2(col + 0.5f, max_row - row - 0.5f));
      cell->SetData(row, col, max_row, max_row);
      cells[{row, col}] = cell;
    }
  }
  return cells;
}

void DevavaPuzzleController::GetDevavaTexture() {
  // For an unknown picture the overlay stays, with its way home.
  if (!puzzleInfo || isfinishInit) return;
  StartTime = Clock::Now();
  // Boards up to 16 by 16 make do with the 1024 picture; larger ones, whose pieces each get a
  // smaller share of it, ask for 2048.
  const bool small = PiecesCountExtension::IsSmallOrEqual16_16(piecesCount);
  puzzleInfo->GetImageOneTime(
      PictureLabel(), small ? PuzzleImageType::PuzzleImage_1024 : PuzzleImageType::PuzzleImage_2048, true,
      {this, [this](GetNetDateType outcome, PuzzleInfoPtr) { FinishDownLoadTexture(outcome); }});
}

// Does not return after scheduling a new request: if the picture is there after all, the board is
// built at once, and the later request ends at the `isfinishInit` check.
void DevavaPuzzleController::FinishDownLoadTexture(GetNetDateType outcome) {
  // A download of this picture that ended with the last scene keeps the client from starting another for a while.
  if (outcome == GetNetDateType::CoolDown) tween::After(this, kAskAgainSeconds, [this] { GetDevavaTexture(); });
  if (!puzzleInfo->puzzleImage || isfinishInit) return;
  // Set before the build starts, so a second callback cannot start another one.
  isfinishInit = true;
  // Only a real download sets this stamp, from which `FinishInitMap` works out its times.
  if (outcome == GetNetDateType::GetByNet) DownFinishTimer = Clock::Steady();
  devavaPhoto = puzzleInfo->puzzleImage;
  const BuildingPuzzleInfoPtr saved = GameConfiguration::Instance().GetNowPlayGameInfo();
  StartRoutine(Build(saved ? Readmap(*saved) : DevavaPuzzleCreate::NewBoard(max_row, isRotation)));
  mLoading->AlreadyGetImage();
}

// Takes the board by value because the routine lives on over many frames and shuffles the list.
// Groups are made before the pieces that join them, and `isBuilt` turns true only when pieces,
// background and groups are all in place.
Routine DevavaPuzzleController::Build(OneMapInfo board) {
  edgeTextureData.Compose(TypesOf(board, max_row));
  std::map<int, Handle<OnePieceGroup>> groups;
  for (const OneGroupInfo& info : board.oneGroupInfos) {
    groups[info.groupIndex] = pieceGroupManger->PieceGroupOutFactory();
    isfirstGroup = false;
  }

  // The order of making is the order of the tray.
  Random::Shuffle(board.onePieceInfos);
  for (const OnePieceInfo& info : board.onePieceInfos) {
    // True at 0 as well, so even the first piece waits a frame; with 36 per frame the next waits
    // come at 36 and 72.
    if (finishSplicePiece % PiecesPerFrame() == 0) co_await NextFrame();
    const Handle<Piece> piece = DevavaPuzzle[info.Home()] = MakePiece(info, NoParentPanel, devavaPhoto, false);
    piece->CanShow(true);
    piece->inList = false;
    // The order of the tests matters: a piece in a group is handed to its group whatever its other
    // flags say, and a locked one never reaches the tray. A group index that the board does not
    // list makes `at` throw.
    if (info.groupIndex != OnePieceInfo::kNoGroup) {
      groups.at(info.groupIndex)->DropInList(piece);
    } else if (info.inLock_Map) {
      piece->ForceLockToMap(devavaGrids[info.Home()]);
    } else if (info.inList) {
      piece->inList = true;
      InListContent_Piece(piece);
    } else {
      piece->SetParentPos(info.anchorsPos);
    }
    ++finishSplicePiece;
  }
  co_await AfterPiecesBuilt();

  // Groups get their direction and position only after all their pieces have been dropped in.
  for (const OneGroupInfo& info : board.oneGroupInfos) {
    groups.at(info.groupIndex)->SetData(info.groupIndex, info.groupDirection, info.anchorsPos);
    groups.at(info.groupIndex)->LoadMapResetPos();
  }
  const int locked = GetFinishPiecesCount();
  // Marks the steps a saved game has already reached: with 30 pieces locked, a step at 25 is set
  // and one at 50 is not.
  for (size_t step = 0; step < Progress_number.size(); ++step) Progress_bool[step] = locked >= Progress_number[step];
  isBuilt = true;
  resources::UnloadUnused();
  FinishInitMap();
}

// Makes one piece for either layer, out of sight and without a cell; the caller places it. Throws
// `MissingPart` when the item manager has no object to give.
Handle<Piece> DevavaPuzzleController::MakePiece(const OnePieceInfo& info, Handle<Object> parent, const Texture& picture,
                                                bool isBG) {
  const auto [row, col] = info.Home();
  const Handle<Object> root = devavaItemManger->Out_GetFragmentsObject_Edge(parent);
  if (!root) throw MissingPart(fmt::format("No Fragments:{}", EnumName(info.fragments)));
  // Always measured on `GridPanel`, even for a background piece, so both layers match in size. A
  // panel of 800 with 4 cells a side and an object of 100 give 800 / 4 / 100 = 2.
  const Vec2 scale = GridPanel->Size() / float(max_row) / root->Size();
  root->SetName(fmt::format("{}_{}", row, col));
  root->SetScale(scale);

  const Handle<Piece> piece = root->Child<Piece>("Image");
  piece->SetParentPos(kOutOfSight);
  piece->One_SetRoutationOnce(info.pieceDirection);
  piece->setData(this, info.fragments, info.Home(), scale,
                 {info.edgeShape_Top, info.edgeShape_Down, info.edgeShape_Left, info.edgeShape_Right});
  const float window = 1.0f / max_row;
  // The window's offset counts from the bottom of the picture and rows from the top: with 4 a
  // side, row 0, column 1 starts at (0.25, 0.75).
  piece->SplitSprite({window, window}, {col * window, 1 - (row + 1) * window}, picture, edgeTextureData, isBG);
  return piece;
}

void DevavaPuzzleController::FinishInitMap() {
  // The stamp splits the time since the scene began into two parts, so their sum is the whole
  // wait.
  const double downloadSeconds = DownFinishTimer - InSceneTimer;
  const double cutSeconds = Clock::Steady() - DownFinishTimer;
  DeBug_My::Log("下载用时：{}", downloadSeconds);
  DeBug_My::Log("切图用时：{}", cutSeconds);
  DeBug_My::Log("总用时：{}", downloadSeconds + cutSeconds);
  // Comes before `Savemap`, so that `IsNewMap` judges the state from before this board is saved.
  DealStartData(downloadSeconds, cutSeconds);
  Savemap("FinishInitMap");
  ShowStartAd();
  if (GameConfiguration::Instance().HaveTestButtonGroup) {
    Instantiate("Prefabs/GameScene/GameTestButtonGroup", InScene("Canvas"));
  }
}

void DevavaPuzzleController::DealStartData(double downloadSeconds, double cutSeconds) {
  PlayerConfiguration& player = PlayerConfiguration::Instance();
  const GameConfiguration& game = GameConfiguration::Instance();
  const AnalyticSceneData& scene = AnalyticSceneData::Instance();
  // Counts every start, resumed games included, while `NewGameCount` grows for new maps only. It
  // is raised before `GameStart` reads it, so the report includes this game.
  player.GamePlayCount.Set(player.GamePlayCount.Get() + 1);
  if (game.IsNewMap(mapSid)) {
    player.NewGameCount.Set(player.NewGameCount.Get() + 1);
    Analytic::GameStart(downloadSeconds, cutSeconds, mapSid, PieceTotal(), isRotation, scene.FromData,
                        player.NewGameCount.Get(), gameMode);
    if (game.GetOneIsDaily(mapSid)) {
      Analytic::Daily_GameStart(downloadSeconds, cutSeconds, mapSid, PieceTotal(), isRotation, scene.FromData);
    }
  }
  Analytic::GamePlay(downloadSeconds, cutSeconds, mapSid, PieceTotal(), isRotation, scene.TypeData,
                     game.GetFinishCount(mapSid), scene.FromData, gameMode);
}

// An ad that cannot even be asked for does not keep the player from the board.
void DevavaPuzzleController::ShowStartAd() {
  // One action serves both ways out: the ad runs it when done, and the handler runs it when the
  // request throws.
  const Action play{this, [this] { FinishStartAD(); }};
  try {
    ShowInterstitial("interstitial_gameplay", play);
  } catch (...) {
    // Asking for an ad never throws: whatever did is a fault, counted, and the player goes on.
    ReportEscapedException(this);
    play();
  }
}

void DevavaPuzzleController::FinishStartAD() {
  ReadyClosePausePanel();
  // The block mode answers false and reports from `EndBlockZoom` instead.
  if (ReportsPlayAtOnce()) ReportPlayView();
  ReportDailyPlayView();
  canSendGamePlay_PV = true;
  ShowLoading(false);
  ADManager::ShowBanner(ADSceneData::Scene_ADGame);
  CheckPieceCount();
  // A board with every piece locked has no move left that could trigger the win, so `BeginPlay` is
  // skipped and `IsWin` is asked directly.
  if (GetFinishPiecesCount() < PieceTotal()) return BeginPlay();

  // The game was ended between its last hint's save and the win.
  firstShowImagePanel->FinishAnimation();
  IsWin();
}

void DevavaPuzzleController::Reveal(Action then) {
  // Compared in upper case, so "b" counts too. In that case `then` is handed to the animation; for
  // any other value, an empty one included, the panel is finished and `then` runs within this
  // call.
  if (strings::ToUpper(PlayerConfiguration::Instance().GameStartAnimation_ABTest.Get()) == "B") {
    return firstShowImagePanel->StartAnimation(devavaPhoto, then);
  }
  firstShowImagePanel->FinishAnimation();
  then();
}

void DevavaPuzzleController::ReportPlayView() {
  Analytic::GamePlay_Pv(mapSid, PieceTotal(), isRotation, AnalyticSceneData::Instance().TypeData, gameMode);
}

void DevavaPuzzleController::ReportDailyPlayView() {
  if (!GameConfiguration::Instance().GetOneIsDaily(mapSid)) return;
  Analytic::Daily_GamePlay_Pv(mapSid, PieceTotal(), isRotation, AnalyticSceneData::Instance().TypeData);
}

void DevavaPuzzleController::CheckPieceCount() {
  const Handle<Object> canvas = InScene("Canvas");
  // Counts what is really on view: empty cells, inactive pieces and pieces outside the canvas are
  // left out.
  const auto shown = [&](const PieceGrid& pieces) {
    return std::ranges::count_if(pieces, [&](const Piece* piece) {
      return piece && piece->object->IsActive() && piece->object->IsInside(canvas);
    });
  };
  const PieceGrid* background = BackgroundPieces();
  const auto count = shown(DevavaPuzzle) + (background ? shown(*background) : 0);
  // The block mode's background adds one piece for each of the board's own.
  if (count == 0 || count % PieceTotal() != 0) {
    Analytic::GamePiecesUnmatch(fmt::format("Should:{}   Now:{}", PieceTotal(), count));
  }
}

}  // namespace devava
