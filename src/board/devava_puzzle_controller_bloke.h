#pragma once

#include <optional>

#include "board/blocks/bloke_step_data.h"
#include "board/devava_puzzle_controller.h"

namespace devava {

class OneStepFinishPanel;
class OneStepParticle;

/// Block by block: the board zooms in on one block of cells at a time, whose pieces alone the tray offers and whose
/// cells alone take pieces. Under the board a second layer of pieces, cut from the background, shows the current
/// block's empty cells as darkened slots. A finished block is celebrated, the board zooms out, an interstitial may
/// come, and the board zooms in on the next block; the last block's end is the win. Only a saved game plays this way.
class DevavaPuzzleController_BLOKE : public DevavaPuzzleController, public BlokeBoard {
 public:
  bool IsWin() override;
  void OnePieceLockMap(Handle<Piece> piece) override;
  void ChangeStyle() override;
  bool isUnUse(Handle<Piece> piece) const override;
  bool isBlokeEdge(Handle<Piece> piece) const override;

  bool GetBlockAllLockOver(int startRow, int endRow, int startCol, int endCol) const override;
  PieceList GetBlokePieces(int startRow, int endRow, int startCol, int endCol) const override;
  const BlokeStepData& GetBlokeStepData() const { return mBlokeStepData; }
  /// The background piece of that cell; null until the background layer is made.
  Handle<Piece> GetBackgroundPiece(BoardCell cell) const { return mPieceEdgeList.Get(cell); }

  /// Changes the pivot of "ScalePanel" without moving what is on the screen.
  void ReSetPivot(Vec2 pivot);

  void Describe(Properties& properties) override;

  /// Whether hints and the edge filter also take the current block's border for an edge.
  bool needEveryBlokeEdge = true;

 protected:
  void OnUpdate() override;
  std::string PictureLabel() const override { return "DevavaPuzzleControl GetDevavaTexture_Bloke"; }
  int PiecesPerFrame() const override { return kPiecesPerFrame; }
  void FindParts() override;
  void LayOutBoard() override;
  Routine AfterPiecesBuilt() override;
  void FinishInitMap() override;
  void BeginPlay() override;
  bool ReportsPlayAtOnce() const override { return false; }
  const PieceGrid* BackgroundPieces() const override { return &mPieceEdgeList; }
  void FinishNormal() override;
  void PauseGame() override;
  void ResumeGame() override;

 private:
  static constexpr int kPiecesPerFrame = 36;

  /// The panel's anchored position at rest for its present pivot.
  Vec2 RestPosition() const;
  Routine ResMapPos_Do();
  void EndBlockZoom();
  void DoGridSnap();
  Routine DeleteBGGrid();
  Routine DoOverOneAnimation();
  void DoOneStepScaleToSmall();
  void OverOneStep_ReSetData();
  void DoOneStepAD();

  BoardGrid<Handle<DevavaGrid>> mDevavaGrids_BG;
  PieceGrid mPieceEdgeList;
  Handle<Object> mBGGridPanel;
  Handle<Object> mCalPivot;
  Handle<Object> mAnyBlokeShowPos;
  Handle<OneStepFinishPanel> mOneStepFinishPanel;
  Handle<OneStepParticle> mOneStepParticle;
  BlokeStepData mBlokeStepData{*this};
  Texture BGImage;
  Vec2 initScalePanelPivot{0.5f, 0.5f};
  bool needGetNetData = true;
  /// For developers: the pivot jumps about every frame.
  bool aaa = false;
};

}  // namespace devava
