#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/cutting/edge_texture_data.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "tutorial/tutorial_rules.h"

namespace devava {

namespace ui {
class RawImage;
}

class HomePanelControler;
class NewDevavaGrid;
class NewListGrid;
class NewListManger;
class NewPiece;
class NewPieceGroupManger;
class NewWinParticleImage;
class StepContrl;

/// The first-time tutorial, on the root of "Prefabs/Newplayer/NewPlayerPanel": it builds the miniature board of three
/// pieces, runs the win test after every lock, and plays the win wave and the fade-out. Its two callers, the popup
/// queue and the help button, create the panel and at once hand it the home controller.
class NewPlayerControl : public Component {
 public:
  NewPlayerControl();
  ~NewPlayerControl() override;

  /// `isFirstPlayer` is false for a replay, which reports nothing and leaves the first-player flags alone. `finish`
  /// runs when the tutorial ends.
  void setControll(Handle<HomePanelControler> home, bool isFirstPlayer, Action finish);

  /// The win test, after every lock: true once all three pieces are in their cells.
  bool IsWin();
  /// Asks for the finish screen.
  void JumpFinish();
  /// The win wave: every piece of the picture is pushed away from the middle piece and back, later the farther it lies.
  void DoAnimation();
  /// Keeps the capture of the finished board, and where the board lay.
  void GetFinishData(Texture capture, float x, float y);
  /// Fades out the board.
  void Hide();

  // What the board asks of its controller.

  /// Takes a piece out of the tray.
  void OutListContent(Handle<NewPiece> piece);
  /// Puts a piece back into the tray, in front of that slot or at the end.
  void InListContent_ListGrid(Handle<NewPiece> piece, Handle<NewListGrid> slot);
  void AllLockMapPieceStartMove();
  void AllLockMapPieceEndMove();
  /// What blinks around a piece, or a group, ring by ring.
  tutorial::Rings<Handle<NewPiece>> GetNeighbour_Lock(Handle<NewPiece> piece) const;
  tutorial::Rings<Handle<NewPiece>> GetNeighbour_Lock(const std::vector<Handle<NewPiece>>& pieces) const;
  tutorial::Rings<std::string> GetNeighbour_NoPiece_Lock(Handle<NewPiece> piece) const;
  tutorial::Rings<std::string> GetNeighbour_NoPiece_Lock(const std::vector<Handle<NewPiece>>& pieces) const;
  /// Blinks the silhouette of that name.
  void DoBlink_NoPiece(float delay, const std::string& name);

  Handle<Object> GetScalePanel() const { return scalePanel; }
  Handle<Object> GetNoParentPanel() const { return noParentPanel; }
  Handle<Object> GetTmpMovePanel() const { return TmpMovePanel; }
  Handle<NewListManger> GetDownListManger() const { return newListManger; }
  NewPieceGroupManger& GetPieceGroupManger() const { return *newPieceGroupManger; }
  Handle<HomePanelControler> GetHome() const { return homePanelControler; }
  /// The cell of a piece's place: row 0 has one, row 1 two; null elsewhere.
  Handle<NewDevavaGrid> GetOneDevavaGrid(int row, int col) const;
  const std::array<Handle<NewPiece>, tutorial::kPieceCount>& GetAllPieces() const { return AllPieces; }
  const Texture& GetCapture() const { return mScreenshoot_Photo; }
  Vec2 GetCapturePosition() const { return mScreenShootector; }

  /// The material of the silhouettes.
  static constexpr char kSilhouetteMaterial[] = "UITexture/NewPlayer/NewPlayerPiece";
  /// The whole picture of the tutorial.
  static constexpr char kPicture[] = "UITexture/NewPlayer/0024_p";

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void FindBoard();
  void PaintBoard();
  void Paint(const Handle<ui::RawImage>& image, BoardCell cell);
  std::array<bool, tutorial::kPieceCount> Locked() const;
  int IndexOf(const Handle<NewPiece>& piece) const;
  void Wave(Handle<Object> element, Vec2 point, Vec2 centre, float diagonal);

  Handle<HomePanelControler> homePanelControler;
  Material NewPlayer_MaskMat;
  Handle<Object> WinParticle;
  Handle<NewWinParticleImage> winParticleImage;
  Handle<Object> scalePanel, gridPanel, listPanel, noParentPanel, TmpMovePanel;
  std::array<Handle<NewDevavaGrid>, tutorial::kPieceCount> devavaGrids;
  std::array<Handle<NewListGrid>, tutorial::kPieceCount> listGrids;
  std::array<Handle<NewPiece>, tutorial::kPieceCount> AllPieces;
  std::vector<Handle<ui::RawImage>> OtherPieces;
  std::vector<Handle<Object>> OtherPiecesPos;
  Handle<NewListManger> newListManger;
  std::unique_ptr<NewPieceGroupManger> newPieceGroupManger;
  const BoardGrid<Fragments> types = tutorial::TutorialTypes();
  EdgeTextureData masks;
  bool isFirstPlayer = false;
  Handle<StepContrl> stepContrl;
  std::string mapid = tutorial::kPictureId;
  /// When the tutorial began: on the calendar for its record, and in seconds of `Clock::Steady` for how long it took.
  DateTime starttime;
  double startSteady = 0;
  Texture mScreenshoot_Photo;
  Vec2 mScreenShootector{0, 0};
  float fadetime = 0.6f;
};

}  // namespace devava
