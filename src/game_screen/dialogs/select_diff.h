#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "model/pieces_count.h"

namespace devava {

namespace ui {
class ScrollView;
}

class SelectDiffItem;
class SelectionPanel;

/// The start dialog's carousel of sizes, beside a horizontal scroll view. The card nearest the middle is the size of
/// the next game. After a flick, the furthest card that came through the middle glides back to it. A notch of the
/// wheel takes the next card, down to the larger sizes.
class SelectDiff : public Component, public IDrag, public IEndDrag, public IWheel {
 public:
  /// Makes a card for each size that the dialog's picture offers, and glides to the size played last.
  void Build(Handle<SelectionPanel> dialog);
  /// Glides that card to the middle.
  void ChoseIndex(int index);
  int CurrentIndex() const { return currentIndex; }

  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override { centering = true; }
  bool OnWheel(float notches) override;
  void Describe(Properties& properties) override { properties.Add("centerSpeed", centerSpeed); }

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
  void KeepWithinEnds();
  void Centre(float speed);
  void Glide();
  void SetCurrentIndex(int index);
  int GetMidIndex() const;

  int CardCount() const { return static_cast<int>(ChooseContent.size()); }
  /// Without them, for want of sizes or of a layout, the carousel idles.
  bool HasPositions() const { return !ChooseContent.empty() && childrenPos.size() == ChooseContent.size(); }
  /// How far that card lies to the right of the middle.
  float OffsetOf(int index) const { return ContentX() - childrenPos[index]; }
  float ContentX() const { return container->AnchoredPosition().x; }
  void SetContentX(float x) { container->SetAnchoredPosition({x, container->AnchoredPosition().y}); }

  /// The share of the way that a glide would cover in a second, at its first pace.
  float centerSpeed = 9;
  Handle<ui::ScrollView> scrollView;
  Handle<Object> container;
  Handle<SelectionPanel> selectionPanel;
  std::vector<PiecesCount> ChooseContent;
  /// Those beyond the offered sizes are hidden, and wait for a picture with more.
  std::vector<Handle<SelectDiffItem>> selectDiffItems;
  /// For each card, the content's x that puts it in the middle.
  std::vector<float> childrenPos;
  int currentIndex = 0;
  std::optional<float> targetPos;
  /// A drag has ended, and no card has been chosen yet.
  bool centering = false;
  std::optional<Passed> passed;
  /// The content's x in the last frame, and how far it moved then.
  float Lastpos = 0;
  float lastStep = 0;
  /// The part of a notch that a fine wheel has turned and no card has answered yet.
  float wheelNotches = 0;
};

}  // namespace devava
