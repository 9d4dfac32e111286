/*
 * Builds a jigsaw of kPieceCount loose pieces on a picture of silhouettes, tests for the win and
 * drives what follows it. Waking notes the start times, finds the grids, tray slots and pieces by
 * object name, and then gives each image its mask and its window of the picture. One index ties an
 * entry of kPieceCells to its grid, slot and piece; the neighbour queries turn pieces into these
 * indices for the tutorial rules and turn the answers back. A win goes to the win image, which
 * calls back for the wave and then for the finish step.
 */
#include "tutorial/new_player_control.h"

#include <cmath>

#include "analytics/analytic.h"
#include "app/game_times.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/layout.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "store/building_puzzle_info.h"
#include "store/devava_database.h"
#include "tutorial/new_devava_grid.h"
#include "tutorial/new_list_manger.h"
#include "tutorial/new_one_piece_group.h"
#include "tutorial/new_piece.h"
#include "tutorial/new_win_particle_image.h"
#include "tutorial/step_contrl.h"

namespace devava {
namespace {

constexpr float kBoardScale = 0.34f;
constexpr char kParticleTemplate[] = "Prefabs/Win/NewWinParticle";
// Half a blink: a silhouette takes this long to light up and as long again to go dark, 0.4 s in
// all.
constexpr float kBlinkSeconds = 0.2f;
// One leg of the wave, out or back, so an element moves for 0.5 s once its delay has passed.
constexpr float kWaveStepSeconds = 0.25f;
constexpr Color kSilhouette{0, 0, 0, 1};
constexpr Color kSilhouetteLit{0.5f, 0.5f, 0.5f, 1};

/// The cell of the picture that a silhouette stands on, by its centre; none for one off the picture.
std::optional<BoardCell> CellUnder(const Object& silhouette, const Object& picture) {
  const Vec2 size = picture.Size();
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  // Measured from the rectangle's minimum corner, so the result does not depend on where the
  // picture's pivot lies.
  const Vec2 at = picture.ToLocal(silhouette.Position()) - picture.LocalRect().min;
  const float side = static_cast<float>(tutorial::kBoardSide);
  // Rows count from the top while y grows upwards, hence size.y - at.y. With four cells a side on
  // a 400 by 400 picture, the point (150, 350) gives row floor(0.5) = 0 and column floor(1.5) = 1.
  // The floor matters just outside the picture: a bare cast would turn -0.3 into 0 and accept it,
  // the floor makes it -1.
  const BoardCell cell{static_cast<int>(std::floor((size.y - at.y) / size.y * side)),
                       static_cast<int>(std::floor(at.x / size.x * side))};
  // The top and left edges still belong to the picture; a point exactly on the bottom or right
  // edge comes out as kBoardSide and is refused.
  if (cell.row < 0 || cell.row >= tutorial::kBoardSide || cell.col < 0 || cell.col >= tutorial::kBoardSide) {
    return std::nullopt;
  }
  return cell;
}

double SecondsSince(double start) { return Clock::Steady() - start; }

}  // namespace

// Constructor and destructor are defined here because the header only declares
// NewPieceGroupManger, and a unique_ptr needs the complete type to delete it.
NewPlayerControl::NewPlayerControl() = default;
NewPlayerControl::~NewPlayerControl() = default;

void NewPlayerControl::OnWake() {
  starttime = Clock::Now();
  startSteady = Clock::Steady();
  // Loaded before FindBoard, which assigns this material to the silhouettes.
  NewPlayer_MaskMat = resources::LoadMaterial(kSilhouetteMaterial);
  FindBoard();
  PaintBoard();
}

void NewPlayerControl::FindBoard() {
  scalePanel = Child("PiecesPanel/ScalePanel");
  TmpMovePanel = Child("PiecesPanel/TmpMovePanel");
  noParentPanel = scalePanel->Child("NoParentPanel");
  gridPanel = scalePanel->Child("GridPanel");
  for (int i = 0; i < tutorial::kPieceCount; ++i) {
    const BoardCell cell = tutorial::kPieceCells[i];
    devavaGrids[i] = gridPanel->Child<NewDevavaGrid>("OneDevavaGrid" + std::to_string(i + 1));
    devavaGrids[i]->SetData(cell.row, cell.col, tutorial::kBoardSide, tutorial::kBoardSide);
  }

  listPanel = Child("PiecesPanel/ListPanel");
  newListManger = listPanel->Child<NewListManger>("");
  newListManger->SetData(this);
  for (int i = 0; i < tutorial::kPieceCount; ++i) {
    listGrids[i] = listPanel->Child<NewListGrid>("ScrollView/Viewport/Content/ListGrid" + std::to_string(i + 1));
    const BoardCell cell = tutorial::kPieceCells[i];
    AllPieces[i] = listGrids[i]->object->ChildAt(0)->Child<NewPiece>("Image");
    // The piece takes its column before its row, the other way round from the grid's SetData
    // above.
    AllPieces[i]->setData(this, cell.col, cell.row, kBoardScale, kBoardScale, listGrids[i]->object);
  }
  newPieceGroupManger = std::make_unique<NewPieceGroupManger>(this);

  // The win scene has its celebration; elsewhere the tutorial brings its own.
  WinParticle = FindInScene("WinParticle");
  if (!WinParticle) {
    WinParticle = Instantiate(kParticleTemplate);
    if (WinParticle) WinParticle->SetName("WinParticle");
  }
  winParticleImage = Child<NewWinParticleImage>("WinImage");
  // The first action runs when the sequence ends and the second when its wave is due; the image
  // stays switched off until the board has been captured.
  winParticleImage->SetData(this, {this, [this] { JumpFinish(); }}, {this, [this] { DoAnimation(); }});
  winParticleImage->object->SetActive(false);
  // Either this method or setControll finds the step machine, whichever runs first.
  if (!stepContrl) stepContrl = Get<StepContrl>();

  const Handle<Object> background = InScene("BGGroup");
  for (const auto& image : background->Child("PieceImage")->GetAllInDescendants<ui::RawImage>()) {
    image->material = NewPlayer_MaskMat;
    image->material.color = kSilhouette;
    OtherPieces.push_back(image);
  }
  OtherPiecesPos = background->Child("groupPos")->Descendants();
}

void NewPlayerControl::PaintBoard() {
  // The masks are composed from the whole grid of types before the first Paint, which looks them
  // up by type.
  masks.Compose(types);
  for (const Handle<NewPiece>& piece : AllPieces) {
    Paint(piece->GetImage(), piece->GetRightRowCol());
    // The blink lights the piece's own shape.
    if (const auto overlay = Handle<ui::RawImage>(dynamic_cast<ui::RawImage*>(piece->GetAnimationImage().Pointer()))) {
      overlay->material = NewPlayer_MaskMat;
      overlay->material.color = kWhite;
      overlay->material.amount = 1;
      Paint(overlay, piece->GetRightRowCol());
    }
  }
  const Handle<Object> picture = InScene("BGGroup")->Child("PieceImage");
  for (const Handle<ui::RawImage>& image : OtherPieces) {
    // Silhouettes are matched to cells by where they stand, not by name. One that lies off the
    // picture keeps its black material but gets no texture, mask or window.
    if (const auto cell = CellUnder(*image->object, *picture)) Paint(image, *cell);
  }
}

void NewPlayerControl::Paint(const Handle<ui::RawImage>& image, BoardCell cell) {
  const float window = 1.0f / tutorial::kBoardSide;
  // Texture coordinates start at the bottom, rows at the top. With four cells a side the window is
  // 0.25, so cell (1, 2) has its lower corner at (0.5, 1 - 2 * 0.25) = (0.5, 0.5).
  const Vec2 corner{cell.col * window, 1 - (cell.row + 1) * window};
  // The image reaches beyond its cell by the margin that holds the tabs.
  const Vec2 margin = Vec2{window, window} * EdgeTextureData::kMargin;
  image->texture = resources::LoadTexture(kPicture);
  image->material.mask = masks.GetTextureData(types[cell]);
  image->uv = {corner - margin, corner + Vec2{window, window} + margin};
}

void NewPlayerControl::OnDestroy() {
  // Runs from the last image down to index 1, so the first one found keeps its component. An empty
  // list fails the test at once, before the unsigned index is used.
  for (size_t i = OtherPieces.size(); i-- > 1;) {
    if (OtherPieces[i]) OtherPieces[i]->DestroyComponent();
  }
  OtherPieces.clear();
}

void NewPlayerControl::setControll(Handle<HomePanelControler> home, bool isFirstPlayer_, Action finish) {
  homePanelControler = home;
  isFirstPlayer = isFirstPlayer_;
  if (isFirstPlayer) Analytic::TutorialStart();
  if (!stepContrl) stepContrl = Get<StepContrl>();
  // Hands over the start time that OnWake stored, so the step machine measures from the same
  // moment as the win report.
  stepContrl->SetData(isFirstPlayer, startSteady, home, std::move(finish));
}

// The win

std::array<bool, tutorial::kPieceCount> NewPlayerControl::Locked() const {
  // In index order, as the neighbour rules expect. A piece that is not set counts as unlocked.
  std::array<bool, tutorial::kPieceCount> locked{};
  for (int i = 0; i < tutorial::kPieceCount; ++i) locked[i] = AllPieces[i] && AllPieces[i]->inLock_Map;
  return locked;
}

// More than a query: once the last piece is in, it hides the skip button, stores the record and
// starts the win sequence. Nothing here remembers an earlier win, so call it once per lock.
bool NewPlayerControl::IsWin() {
  for (const Handle<NewPiece>& piece : AllPieces) {
    if (!piece->inLock_Map) return false;
  }
  stepContrl->FinishLastPiece();
  GameConfiguration& model = GameConfiguration::Instance();
  // The record is written only when this picture has none yet, so a replay does not replace or
  // repeat it.
  if (!model.GetOneFinishPuzzleInfo(mapid)) {
    BuildingPuzzleInfo record;
    record.SetIsNewPlayer(true);
    record.SetData(mapid, GameTimes::GetTime(starttime), "", 36, static_cast<float>(SecondsSince(startSteady)), false,
                   PiecesShape::RABET, GameReferrer::NORMAL, GameMode::OVERALL, PiecesCount::P_6X6, 100, 1);
    DevavaDatabase::Instance().SetFinishPuzzleInformation(record);
    if (homePanelControler) homePanelControler->ShowCompleted();
  }
  model.GetFinishPuzzleInfo();
  winParticleImage->PlayParticle(gridPanel);
  if (isFirstPlayer) {
    if (homePanelControler) homePanelControler->thisNewPlayer = false;
    Analytic::TutorialStartWin(SecondsSince(startSteady));
  }
  return true;
}

// Step 4 is accepted only from step 3, so the request has no effect while a hint is still the
// current step.
void NewPlayerControl::JumpFinish() { stepContrl->ChangeStep(4); }

// Runs before the finish step is requested. The capture is an empty texture if taking it failed.
void NewPlayerControl::GetFinishData(Texture capture, float x, float y) {
  mScreenshoot_Photo = std::move(capture);
  mScreenShootector = {x, y};
}

void NewPlayerControl::DoAnimation() {
  const Handle<NewPiece> middle = AllPieces[1];
  const Vec2 centre = middle->GetMoveRectTransform()->Position();
  const float diagonal = glm::length(InScene("New_GridLT")->Position() - InScene("New_GridRB")->Position());
  const Handle<Object> background = InScene("BGGroup");
  // All pieces change parent before the first wave starts, because Wave saves the local position
  // as the place to return to, and that position depends on the parent.
  for (const Handle<NewPiece>& piece : AllPieces) piece->GetMoveRectTransform()->SetParent(background);
  for (const Handle<NewPiece>& piece : AllPieces) {
    Wave(piece->GetMoveRectTransform(), piece->GetMoveRectTransform()->Position(), centre, diagonal);
  }
  for (const Handle<ui::RawImage>& image : OtherPieces) {
    // The distance is measured from the anchor that shares the silhouette's name, not from the
    // silhouette itself. Without such an anchor the point stays (0, 0) and the silhouette still
    // takes part.
    Vec2 point{0, 0};
    for (const Handle<Object>& anchor : OtherPiecesPos) {
      if (anchor && anchor->Name() == image->object->Name()) {
        point = anchor->Position();
        break;
      }
    }
    Wave(image->object, point, centre, diagonal);
  }
}

void NewPlayerControl::Wave(Handle<Object> element, Vec2 point, Vec2 centre, float diagonal) {
  // Scale and local position are read at rest, since both are restored at the end. A second wave
  // started during the first would take the displaced values for the resting ones.
  const Vec2 scale = element->Scale();
  const tutorial::WaveStep step = tutorial::WaveFor(point, centre, diagonal, element->Size() * scale);
  const Vec2 home = element->LocalPosition();
  const Vec2 out = home + step.push;
  tween::Sequence(this)
      .Wait(step.delay)
      .Append(tween::MoveLocal(element, out, kWaveStepSeconds))
      .Join(tween::Scale(element, scale + scale * step.grow, kWaveStepSeconds));
  // The way back is a sequence of its own that starts when the way out ends: with a delay of 0.3 s
  // the element leaves at 0.3, turns at 0.55 and is home at 0.8.
  tween::Sequence(this)
      .Wait(step.delay + kWaveStepSeconds)
      .Append(tween::MoveLocal(element, home, kWaveStepSeconds))
      .Join(tween::Scale(element, scale, kWaveStepSeconds));
}

void NewPlayerControl::Hide() {
  for (const Handle<Object>& element : scalePanel->Descendants()) {
    if (element == scalePanel) continue;
    for (const auto& graphic : element->GetAll<ui::Graphic>()) {
      // Only raw images, images and texts fade; other kinds of graphic keep their alpha.
      if (!dynamic_cast<ui::RawImage*>(graphic.Pointer()) && !dynamic_cast<ui::Image*>(graphic.Pointer()) &&
          !dynamic_cast<ui::Text*>(graphic.Pointer())) {
        continue;
      }
      // Starts each fade from full strength, whatever alpha the graphic had before.
      graphic->SetAlpha(1);
      tween::Fade(graphic, 0, fadetime).Delay(0.01f).BoundTo(this);
    }
  }
}

// The board's services

void NewPlayerControl::OutListContent(Handle<NewPiece> piece) {
  piece->GetMoveRectTransform()->SetParent(TmpMovePanel);
  newListManger->WillOutList(piece, nullptr);
}

void NewPlayerControl::InListContent_ListGrid(Handle<NewPiece> piece, Handle<NewListGrid> slot) {
  // WillInList is a routine, so the piece may settle into the tray over several frames; it runs on
  // this component.
  StartRoutine(newListManger->WillInList(piece, slot));
}

void NewPlayerControl::AllLockMapPieceStartMove() {
  for (const Handle<NewPiece>& piece : AllPieces) {
    if (piece->inLock_Map) piece->ShowAnimation_ToWhite();
  }
}

void NewPlayerControl::AllLockMapPieceEndMove() {
  for (const Handle<NewPiece>& piece : AllPieces) {
    if (piece->inLock_Map) piece->ShowAnimation_ToFade();
  }
}

Handle<NewDevavaGrid> NewPlayerControl::GetOneDevavaGrid(int row, int col) const {
  // Row 0 ignores the column, so any column there yields the first grid.
  if (row == 0) return devavaGrids[0];
  if (row == 1 && col == 0) return devavaGrids[1];
  if (row == 1 && col == 1) return devavaGrids[2];
  return nullptr;
}

int NewPlayerControl::IndexOf(const Handle<NewPiece>& piece) const {
  for (int i = 0; i < tutorial::kPieceCount; ++i) {
    if (AllPieces[i] == piece) return i;
  }
  // The rules answer -1 with no rings, so an unknown piece simply has no neighbours.
  return -1;
}

tutorial::Rings<Handle<NewPiece>> NewPlayerControl::GetNeighbour_Lock(Handle<NewPiece> piece) const {
  return GetNeighbour_Lock(std::vector{piece});
}

tutorial::Rings<Handle<NewPiece>> NewPlayerControl::GetNeighbour_Lock(
    const std::vector<Handle<NewPiece>>& pieces) const {
  std::vector<tutorial::Rings<int>> maps;
  // Members of a group are not taken out: for pieces 0 and 1, both locked, each appears as the
  // other's neighbour.
  for (const Handle<NewPiece>& piece : pieces) maps.push_back(tutorial::LockedNeighbours(IndexOf(piece), Locked()));
  tutorial::Rings<Handle<NewPiece>> rings;
  for (const auto& [ring, indices] : tutorial::MergeRings(maps)) {
    for (const int index : indices) rings[ring].push_back(AllPieces[index]);
  }
  return rings;
}

tutorial::Rings<std::string> NewPlayerControl::GetNeighbour_NoPiece_Lock(Handle<NewPiece> piece) const {
  return GetNeighbour_NoPiece_Lock(std::vector{piece});
}

tutorial::Rings<std::string> NewPlayerControl::GetNeighbour_NoPiece_Lock(
    const std::vector<Handle<NewPiece>>& pieces) const {
  std::vector<tutorial::Rings<std::string>> maps;
  for (const Handle<NewPiece>& piece : pieces) {
    maps.push_back(tutorial::SilhouetteNeighbours(IndexOf(piece), Locked()));
  }
  return tutorial::MergeRings(maps);
}

void NewPlayerControl::DoBlink_NoPiece(float delay, const std::string& name) {
  if (name.empty()) return;
  for (const Handle<ui::RawImage>& image : OtherPieces) {
    // The first image of that name blinks and ends the search; an unknown name does nothing.
    if (!image || image->object->Name() != name) continue;
    tween::Sequence(this)
        .Wait(delay)
        .Append(tween::MaterialColor(image, kSilhouetteLit, kBlinkSeconds))
        .Append(tween::MaterialColor(image, kSilhouette, kBlinkSeconds));
    return;
  }
}

}  // namespace devava
