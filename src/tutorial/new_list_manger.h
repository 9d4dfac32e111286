#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "ui_kit/idle_pool.h"

namespace devava {

namespace ui {
class Scrollbar;
}

class NewListGrid;
class NewPiece;
class NewPlayerControl;

/// The tutorial's tray, on "PiecesPanel/ListPanel": a horizontal strip of slots that holds the pieces at the start and
/// takes them back.
class NewListManger : public Component {
 public:
  /// The slots across the 1080-unit reference width.
  static constexpr int ShowNumber = 5;

  void SetData(Handle<NewPlayerControl> controller) { devavaPuzzleController = controller; }
  /// Puts a piece into a new slot in front of `slot`, or at the end, and slides it there.
  Routine WillInList(Handle<NewPiece> piece, Handle<NewListGrid> slot);
  /// Gives up the slot of a piece that has been taken out, and gives it its board scale; `done` runs then.
  void WillOutList(Handle<NewPiece> piece, Action done);
  bool isInList(Handle<NewPiece> piece) const;
  Handle<Object> GridOutFactory();
  void GridInFactory(Handle<Object> slot);
  void SetSliderStartValue();
  /// Scrolls by a horizontal distance from where a press on a tray piece began.
  void SetSliderValue(float distance);

  Handle<Object> GetContent() const { return content; }
  /// 1080 / `ShowNumber`, in whole units.
  Vec2 OneGridSize{216, 216};

 protected:
  void OnWake() override;

 private:
  void FindParts();

  IdlePool<Object> AllGrid;
  Handle<Object> content;
  Handle<ui::Scrollbar> scrollbar;
  float sliderStartValue = 0;
  Handle<NewPlayerControl> devavaPuzzleController;
};

}  // namespace devava
