/*
 * Sets a piece up and decides when its image is drawn. The component sits on the image object and
 * steers its parent, the moving rectangle, which OnWake looks up, so SplitSprite must come after
 * it. setData fixes the home cell against which a right place is judged, and SplitSprite fits the
 * picture and the mask. From then on OnLayout shows or hides the image.
 */
#include "board/pieces/piece.h"

#include "board/devava_puzzle_controller.h"
#include "board/pieces/long_point.h"
#include "board/tray/list_manger.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/storage/resources.h"
#include "engine/ui/raw_image.h"
#include "game_screen/arbiter/ui_scale_manger1.h"

namespace devava {

void Piece::OnWake() {
  moveRectTransform = object->Parent();
  image = Child<ui::RawImage>(".");
  longPoint = Child<LongPoint>(".");
  longPoint->OnLongPress = {this, [this] { PointDownAction(); }};
  longPoint->OnLongPressUp = {this, [this] { PointUpAction(); }};
}

void Piece::setData(Handle<DevavaPuzzleController> controller, Fragments type, BoardCell home, Vec2 scale) {
  devavaPuzzleController = controller;
  fragments = type;
  currentRow = home.row;
  currentCol = home.col;
  gameScale = scale;
  ListHeight = controller->GetDownListManger()->GetUpEdge();
  arbiter = controller->GetScalePanel()->Get<UIScaleManger1>();
}

void Piece::setData(Handle<DevavaPuzzleController> controller, Fragments type, BoardCell home, Vec2 scale,
                    const EdgeShapes& shapes) {
  EdgeShape_Up = shapes.up;
  EdgeShape_Down = shapes.down;
  EdgeShape_Left = shapes.left;
  EdgeShape_Right = shapes.right;
  // Runs after the copies, so the type decides: a border side loses whatever shape was passed for
  // it.
  for (const FragmentDirection side : kFragmentSides) {
    if (FragmentsExtension::IsEdge(type, side)) EdgeShapeOf(side) = PieceEdgeShape::EdgeShape;
  }
  setData(controller, type, home, scale);
}

PieceEdgeShape& Piece::EdgeShapeOf(FragmentDirection side) {
  // The order must follow the numbering of FragmentDirection, as the side is the index; at()
  // throws for a value beyond the four.
  const std::array sides{&EdgeShape_Up, &EdgeShape_Right, &EdgeShape_Down, &EdgeShape_Left};
  return *sides.at(static_cast<size_t>(side));
}

void Piece::SplitSprite(Vec2 maskscale, Vec2 offset, Texture devavaPhoto, EdgeTextureData& edgeTexture, bool isBG) {
  image->material = resources::LoadMaterial(isBG ? "GridOnePuzzleMask" : "OnePuzzleMat");
  image->material.mask = edgeTexture.GetTextureData(fragments);
  // The four sides share one mask, so a missing one leaves every side uncut. The picture is still placed.
  if (!image->material.mask) {
    using enum FragmentDirection;
    for (const auto& [side, letter] : {std::pair{TOP, 'T'}, {DOWN, 'B'}, {LEFT, 'L'}, {RIGHT, 'R'}}) {
      logging::Error("{}:{}:{}:{}:{}", letter, moveRectTransform->Name(), GetEdgeName(side), "True",
                     fmt::format("no mask for {}", EnumName(fragments)));
    }
  }
  image->texture = std::move(devavaPhoto);
  // The image is larger than the cell, so the picture region grows by the same ratio. With
  // maskscale 0.1 and an image 1.5 times the root's size, the margin is 0.1 * 0.5 * 0.5 = 0.025 on
  // each side, and 0.15 is shown in all.
  const Vec2 margin = maskscale * (object->Size() / moveRectTransform->Size() - 1.0f) * 0.5f;
  image->uv = {offset - margin, offset + maskscale + margin};
}

void Piece::ReSetImageTexture(Texture devavaPhoto) { image->texture = std::move(devavaPhoto); }

std::string_view Piece::GetEdgeName(FragmentDirection side) const {
  // By side, then by kind: a border, a blank, a tab.
  static constexpr std::string_view kNames[][3] = {
      {"T_E", "T_B", "T_A"}, {"R_E", "R_B", "R_A"}, {"B_E", "B_B", "B_A"}, {"L_E", "L_B", "L_A"}};
  const FragmentAOTU kind = FragmentsExtension::IsAOTO(fragments, side);
  // Tested before the table is read, which has only three kinds per side.
  if (kind == FragmentAOTU::MAX) return "Max";
  return kNames[static_cast<size_t>(side)][static_cast<size_t>(kind)];
}

// The picture belongs to the board.
void Piece::OnDestroy() {
  if (image) image->texture = {};
}

void Piece::One_SetRoutationOnce(PieceDirection direction) {
  pieceDirection = direction;
  moveRectTransform->SetAngle(PieceDirectionExtension::GetPieceRoutationZ(direction));
}

void Piece::ChangeToBGGrid() {
  longPoint->SetEnabled(false);
  // BecomeLocked reads this and does not report a background piece to the board.
  mIsBG = true;
}

bool Piece::IsCarried() const { return moveRectTransform->Parent() == devavaPuzzleController->GetTmpMovePanel(); }

void Piece::OnLayout() { image->SetEnabled(mIsCanShowImage && IsInView()); }

bool Piece::IsInView() const {
  // The size on the screen, zoom included, so that no piece vanishes while a part of it can still be seen.
  const Affine& pose = moveRectTransform->WorldTransform();
  // The length of the x axis is the scale, whatever the turn: a width of 100 at scale 2 gives 200.
  const float size = moveRectTransform->Width() * glm::length(pose.x);
  const Vec2 at = pose.origin;
  const Vec2 screen = Screen::Size();
  if (at.x <= -size || at.x >= screen.x + size || at.y <= 0 || at.y >= screen.y + size) return false;
  // A piece wholly below the tray's edge is hidden, unless it lies in the tray or is being
  // carried.
  const bool underTray = at.y + size < ListHeight && !inList && !IsCarried();
  return !underTray;
}

}  // namespace devava
