#pragma once

#include <optional>

#include "game_screen/arbiter/board_gestures.h"

namespace devava {

class DevavaPuzzleController;
class Piece;

/// What the fingers on the play screen are doing.
enum class JigaseInputMode {
  NONE,
  /// Holding a piece.
  SELECT,
  /// Panning the board; pinching it.
  MOVEPANEL,
  SCALEPANEL,
  /// On the tray or a control, so the board holds still.
  UNDO,
};

/// Decides once a frame what the touches mean, and carries out pans and pinches. A decision holds until every finger
/// has lifted, except that a pan can become a pinch. It is idle until a subclass calls `Bind`.
class TouchArbiter : public Component {
 public:
  /// While true, pieces cannot be dragged and the top bar ignores presses.
  bool IsPanningOrPinching() const {
    return jigaseInputMode == JigaseInputMode::MOVEPANEL || jigaseInputMode == JigaseInputMode::SCALEPANEL;
  }

  JigaseInputMode jigaseInputMode = JigaseInputMode::NONE;
  /// The piece of the last `SELECT`. It is only ever replaced.
  Handle<Piece> SelectPiece;

 protected:
  /// Gestures will move `board`, with this object following it if it is another. Where this object lies now is where it
  /// rests while it is not zoomed.
  void Bind(Handle<Object> board);
  void OnUpdate() override;

  /// Whether a finger on the tray or a control gives `UNDO`.
  virtual bool RespectsControls() const { return true; }
  /// Whether two fingers on the board give `SCALEPANEL`. By default that depends on the puzzle's size alone.
  virtual bool RecognisesPinch() const;
  virtual void OnPieceSelected() {}
  /// After every frame of a pinch.
  virtual void OnPinched() {}

 private:
  bool IsSuspended() const;
  void Recognise();
  void ClearState();
  void ChooseGesture();

  Handle<DevavaPuzzleController> devavaPuzzleController;
  GestureTarget target;
  Vec2 orginVector2{0, 0};
  Vec2 restPivot{0.5f, 0.5f};
  std::optional<MovePanel> pan;
  std::optional<ScalePanel> pinch;
};

}  // namespace devava
