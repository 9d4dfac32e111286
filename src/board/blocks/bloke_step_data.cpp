/*
 * Divides a board into blocks that are played one after another, and gives each step its pivot and
 * scale. `ReCalCurrentBlokePieces` chooses the current block by asking the board's control which
 * blocks are complete. The cell tests and the scale lookup read that choice, so it has to be made
 * before they are used. Pivots and scales are kept in tables by step number and filled for the
 * played size when an entry is missing.
 */
#include "board/blocks/bloke_step_data.h"

#include "board/pieces/piece.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

using Block = BlokeStepData::OneStepData;

/// Rows and columns of each block, in play order: {band row, band column, start row, start column, end row, end
/// column}.
std::vector<Block> BlocksOf(PiecesCount size) {
  using enum PiecesCount;
  // End rows and columns are exclusive, so neighbours share a number: the first 6X6 block covers
  // rows and columns 0 to 2, and the next starts at column 3. The blocks of a size must cover each
  // cell exactly once.
  switch (size) {
    case P_6X6: return {{0, 0, 0, 0, 3, 3}, {0, 1, 0, 3, 3, 6}, {1, 0, 3, 0, 6, 3}, {1, 1, 3, 3, 6, 6}};
    case P_10X10: return {{0, 0, 0, 0, 10, 5}, {0, 1, 0, 5, 10, 10}};
    case P_12X12: return {{0, 0, 0, 0, 6, 6}, {0, 1, 0, 6, 6, 12}, {1, 0, 6, 0, 12, 6}, {1, 1, 6, 6, 12, 12}};
    case P_16X16: return {{0, 0, 0, 0, 8, 8}, {0, 1, 0, 8, 8, 16}, {1, 0, 8, 0, 16, 8}, {1, 1, 8, 8, 16, 16}};
    case P_20X20:
      // The middle blocks are 8 columns wide and the outer ones 6.
      return {{0, 0, 0, 0, 10, 6},  {0, 1, 0, 6, 10, 14},  {0, 2, 0, 14, 10, 20},
              {1, 0, 10, 0, 20, 6}, {1, 1, 10, 6, 20, 14}, {1, 2, 10, 14, 20, 20}};
    default: {
      // A size without blocks of its own plays the whole board at once.
      const int side = PiecesCountExtension::GetSide(size);
      if (side == 0) return {};
      return {{0, 0, 0, 0, side, side}};
    }
  }
}

std::vector<Vec2> PivotsOf(PiecesCount size) {
  using enum PiecesCount;
  // The order must follow `BlocksOf`, because the position in the list is the step number. Sizes
  // not listed, 6X6 with its four blocks among them, use the centre.
  switch (size) {
    case P_10X10: return {{0.263f, 0.5f}, {0.737f, 0.5f}};
    case P_12X12:
    case P_16X16: return {{0.263f, 0.695f}, {0.737f, 0.695f}, {0.263f, 0.305f}, {0.737f, 0.305f}};
    case P_20X20:
      return {{0.168f, 0.695f}, {0.5f, 0.695f}, {0.832f, 0.695f}, {0.168f, 0.305f}, {0.5f, 0.305f}, {0.832f, 0.305f}};
    default: return {};
  }
}

std::vector<float> ScalesOf(PiecesCount size) {
  using enum PiecesCount;
  switch (size) {
    case P_3X3:
    case P_4X4:
    case P_6X6:
    // 6X6 has four blocks but one entry here; its later steps fall back to `kNoZoom`, which is the
    // same 1.
    case P_8X8: return {1.0f};
    case P_10X10: return {1.2f, 1.2f};
    case P_12X12: return std::vector(4, 1.9f);
    case P_16X16: return std::vector(4, 2.0f);
    case P_20X20: return std::vector(6, 2.5f);
    default: return {};
  }
}

PiecesCount PlayedSize() { return GameConfiguration::Instance().piecesCount; }

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kNoZoom = 1;

}  // namespace

void BlokeStepData::InitBlokeData(PiecesCount size) {
  // A filled table is kept, whatever `size` a later call brings.
  if (!mEvertStepBloke.empty()) return;
  const std::vector<Block> blocks = BlocksOf(size);
  for (int index = 0; index < std::ssize(blocks); ++index) mEvertStepBloke[index] = blocks[index];
}

void BlokeStepData::ReCalCurrentBlokePieces() {
  InitBlokeData(PlayedSize());
  // Play order rests on the map yielding its steps in ascending order. With blocks 0 and 1 of four
  // complete, the loop stops at 2.
  for (const auto& [index, block] : mEvertStepBloke) {
    mCurrent = block;
    mCurrentStep = index;
    hasCurrent = true;
    const bool complete = mControl->GetBlockAllLockOver(block.mStartBlokeRow, block.mEndBlokeRow, block.mStartBlokeCol,
                                                        block.mEndBlokeCol);
    if (!complete || index + 1 == std::ssize(mEvertStepBloke)) {
      // When every block is complete the last stays current, with its pieces, so that the win test finds it done.
      mCurrentBlokePiece =
          mControl->GetBlokePieces(block.mStartBlokeRow, block.mEndBlokeRow, block.mStartBlokeCol, block.mEndBlokeCol);
      return;
    }
  }
}

BlokeStepData::OneStepData BlokeStepData::CurrentBlock() const { return mCurrent; }

bool BlokeStepData::isUnUse(BoardCell cell) const {
  // Until a block has been chosen, every cell counts as unused.
  return !hasCurrent || cell.row < mCurrent.mStartBlokeRow || cell.row >= mCurrent.mEndBlokeRow ||
         cell.col < mCurrent.mStartBlokeCol || cell.col >= mCurrent.mEndBlokeCol;
}

bool BlokeStepData::isUnUse(const Piece& piece) const { return isUnUse(piece.GetRightRowCol()); }

bool BlokeStepData::isBlokeEdge(BoardCell cell) const {
  // The ends are exclusive, hence the - 1. Row and column are tested separately, so cell (0, 5)
  // passes for the first 6X6 block although it lies outside; `isUnUse` tells whether a cell
  // belongs.
  return hasCurrent && (cell.row == mCurrent.mStartBlokeRow || cell.row == mCurrent.mEndBlokeRow - 1 ||
                        cell.col == mCurrent.mStartBlokeCol || cell.col == mCurrent.mEndBlokeCol - 1);
}

void BlokeStepData::initEveryPosPivot(PiecesCount size) {
  mEvertStepPivot.clear();
  const std::vector<Vec2> pivots = PivotsOf(size);
  for (int index = 0; index < std::ssize(pivots); ++index) {
    // The pivots depend on the screen's size at this moment and keep it until the table is filled
    // again.
    mEvertStepPivot[index] = ResetEveryStepPivot(pivots[index], Screen::Size());
  }
}

void BlokeStepData::initEveryScale(PiecesCount size) {
  mEvertStepScale.clear();
  const std::vector<float> scales = ScalesOf(size);
  for (int index = 0; index < std::ssize(scales); ++index) mEvertStepScale[index] = scales[index];
}

Vec2 BlokeStepData::ResetEveryStepPivot(Vec2 pivot, Vec2 screen) {
  constexpr float kWiderSpread = 1.1f;
  // Without a real size there is no shape to work out, so the pivot stays as it is.
  if (screen.x <= 0 || screen.y <= 0) return pivot;
  // Above 1 the screen is relatively wider than the design, below 1 taller.
  const float shape = ui::ScreenFit::Of(screen).Shape();
  // Each side of the middle is drawn in towards it by r, measured from its edge; the middle itself stays.
  const auto spread = [](float value, float r) {
    if (value < 0.5f) return value * r;
    if (value > 0.5f) return 1 - r * (1 - value);
    return value;
  };
  // With shape 1.25, r is 1.375, and 0.263 and 0.737 move to about 0.362 and 0.638, still
  // symmetric.
  if (shape > 1) return {spread(pivot.x, shape * kWiderSpread), pivot.y};
  // With shape 0.8, r is 1.25, and 0.695 becomes about 0.619. A shape of exactly 1 also comes here
  // and changes nothing.
  return {pivot.x, spread(pivot.y, 1 / shape)};
}

Vec2 BlokeStepData::GetNowPivot(int block) {
  // A size without pivots finds nothing even after filling, so each call tries again and ends at
  // the centre.
  if (!mEvertStepPivot.contains(block)) initEveryPosPivot(PlayedSize());
  const auto found = mEvertStepPivot.find(block);
  return found != mEvertStepPivot.end() ? found->second : kCentre;
}

Vec2 BlokeStepData::GetBlokeScale() {
  if (!mEvertStepScale.contains(mCurrentStep)) initEveryScale(PlayedSize());
  const auto found = mEvertStepScale.find(mCurrentStep);
  return Vec2(found != mEvertStepScale.end() ? found->second : kNoZoom);
}

}  // namespace devava
