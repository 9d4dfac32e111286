#pragma once

#include <optional>
#include <vector>

#include "config/pieces_count.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "ui_kit/snap_row.h"

namespace devava {

namespace ui {
class ScrollView;
}

class SelectDiffItem;
class SelectionPanel;

/// The start dialog's carousel of sizes, beside a horizontal scroll view. The card nearest the middle is the size that
/// the dialog shows. After a flick, the furthest card that came through the middle glides back to it. A notch of the
/// wheel takes the next card, down to the larger sizes.
///
/// It keeps its size to itself: the dialog's Start alone hands it to the game model. A game that is being continued
/// meanwhile, or a row that glides back to the remembered size, can then never change what the next scene plays.
class SelectDiff : public Component, public IDrag, public IEndDrag, public IWheel {
 public:
  /// Makes a card for each size that the dialog's picture offers, and glides to the size played last.
  void Build(Handle<SelectionPanel> dialog);
  /// Glides that card to the middle.
  void ChoseIndex(int index);
  int CurrentIndex() const { return currentIndex; }
  /// The size under the middle, which the mask and the rewards show.
  PiecesCount CurrentSize() const;
  /// The size that Start plays: the card that a glide goes to, while it goes, else the one under the middle.
  PiecesCount ChosenSize() const;

  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override { row.Release(); }
  bool OnWheel(float notches) override;
  void Describe(Properties& properties) override { properties.Add("centerSpeed", row.glide.speed); }

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnLayout() override;

 private:
  /// The lowest and the highest card that have come through the middle.
  struct Passed {
    int min;
    int max;
  };

  void PlaceCards();
  void Centre(float speed);
  void SetCurrentIndex(int index);

  int CardCount() const { return static_cast<int>(ChooseContent.size()); }
  /// Without them, for want of sizes or of a layout, the carousel idles.
  bool HasPositions() const { return !ChooseContent.empty() && row.Count() == CardCount(); }
  /// How far that card lies to the right of the middle, whichever way the row runs.
  float OffsetOf(int index) const { return row.X() - row.Slot(index); }

  Handle<ui::ScrollView> scrollView;
  Handle<Object> container;
  Handle<SelectionPanel> selectionPanel;
  std::vector<PiecesCount> ChooseContent;
  /// Those beyond the offered sizes are hidden, and wait for a picture with more.
  std::vector<Handle<SelectDiffItem>> selectDiffItems;
  /// The content's x that puts each card in the middle, and the glide there. Its speed is the share of the way that a
  /// glide would cover in a second, at its first pace. It coasts from the end of a drag until a card is chosen.
  SnapRow row;
  /// The cards run from the right, in a right-to-left language.
  bool fromRight = false;
  int currentIndex = 0;
  std::optional<Passed> passed;
  /// The content's x in the last frame, and how far it moved then.
  float Lastpos = 0;
  float lastStep = 0;
  /// The part of a notch that a fine wheel has turned and no card has answered yet.
  float wheelNotches = 0;
};

}  // namespace devava
