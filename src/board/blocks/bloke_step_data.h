#pragma once

#include <map>
#include <vector>

#include "board/board_grid.h"
#include "config/pieces_count.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace devava {

class Piece;

/// What the block table asks of the board it belongs to. Ranges are start inclusive, end exclusive.
class BlokeBoard {
 public:
  virtual ~BlokeBoard() = default;
  /// Whether every piece whose home cell lies in the range is locked in it.
  virtual bool GetBlockAllLockOver(int startRow, int endRow, int startCol, int endCol) const = 0;
  /// The pieces of the range, rows ascending and, within a row, columns ascending.
  virtual std::vector<Handle<Piece>> GetBlokePieces(int startRow, int endRow, int startCol, int endCol) const = 0;
};

/// The blocks of a block-mode board, in the order in which they are played, with the zoom of each; which one is
/// current, and the tests of a cell against it. The sizes that have no blocks of their own play the whole board as one
/// block. Nothing of it is saved: a restored game finds its block again, as the first that is not complete.
class BlokeStepData {
 public:
  /// One block: its place in the layout of blocks, and its rows and columns.
  struct OneStepData {
    int mCurrentBlokeRow = 0;
    int mCurrentBlokeCol = 0;
    int mStartBlokeRow = 0;
    int mStartBlokeCol = 0;
    int mEndBlokeRow = 0;
    int mEndBlokeCol = 0;
  };

  explicit BlokeStepData(const BlokeBoard& control) : mControl(&control) {}

  /// Fills the table for the size, once.
  void InitBlokeData(PiecesCount size);
  /// Makes the first block that is not complete current. When all are, the last one stays current.
  void ReCalCurrentBlokePieces();
  void ToNextStep() { ReCalCurrentBlokePieces(); }
  bool isLastStep() const { return std::ssize(mEvertStepBloke) == mCurrentStep + 1; }
  int GetNowStep() const { return mCurrentStep; }
  OneStepData CurrentBlock() const;

  /// Whether the cell lies outside the current block. With no current block, every cell does.
  bool isUnUse(BoardCell cell) const;
  bool isUnUse(const Piece& piece) const;
  /// Whether the cell lies on a line of the current block's border, inside the block or not.
  bool isBlokeEdge(BoardCell cell) const;
  /// The pieces of the current block; empty before a block is current.
  const std::vector<Handle<Piece>>& CurrentPieces() const { return mCurrentBlokePiece; }

  /// The zoom pivots of the size, in the board panel's rectangle from 0 to 1, corrected for the screen.
  void initEveryPosPivot(PiecesCount size);
  void initEveryScale(PiecesCount size);
  /// Brings a pivot of the 1080 by 1920 reference to a screen of another shape.
  static Vec2 ResetEveryStepPivot(Vec2 pivot, Vec2 screen);
  /// The current block's, or that block's; the centre where the table has none.
  Vec2 GetNowPivot() { return GetNowPivot(mCurrentStep); }
  Vec2 GetNowPivot(int block);
  /// The current block's zoom on both axes; 1 where the table has none. The board is flat, so there is no depth.
  Vec2 GetBlokeScale();

  /// The block is complete, and the board is moving on to the next.
  bool mCurrentStep_AlreadyWin = false;

 private:
  const BlokeBoard* mControl;
  int mCurrentStep = 0;
  OneStepData mCurrent;
  bool hasCurrent = false;
  std::vector<Handle<Piece>> mCurrentBlokePiece;
  std::map<int, Vec2> mEvertStepPivot;
  std::map<int, float> mEvertStepScale;
  std::map<int, OneStepData> mEvertStepBloke;
};

}  // namespace devava
