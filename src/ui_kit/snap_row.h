#pragma once

#include <limits>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/scene/object.h"

namespace devava {

namespace ui {
class HorizontalLayout;
class ScrollView;
}  // namespace ui

/// A row of cards that comes to rest with one of them on its mark: the content's anchored x that puts each card there,
/// the card nearest to it, the glide onto a card, the ends that the content keeps within, and when a row that a drag
/// has let go settles. A carousel owns one, lays it out with its own measures, and chooses the card once it settles.
///
/// Card `i` rests at x = `first` + `direction` * `i` * `pitch`: with the default direction of -1 the content moves left
/// to bring later cards in, left to right; +1 runs the row right to left.
class SnapRow : public Tracked {
 public:
  /// How the content gets to a card: each frame by the share `speed` of the rest of the way a second, or by a tween
  /// of `seconds`.
  struct Glide {
    float speed = 9;
    float seconds = 0;
    /// A row let go settles once it moves slower than this, in the carousel's measure of speed; at once by default.
    float settleBelow = std::numeric_limits<float>::infinity();
  };

  void Lay(Handle<Object> movedContent, int cardCount, float firstX, float cardPitch);
  /// Empties the row and finds the horizontal layout that spaces the cards of `movedContent`, for laying the row over
  /// them; without one the fault is logged, and the row stays empty.
  const ui::HorizontalLayout* EmptyOver(Handle<Object> movedContent);
  void SetDirection(int rightToLeft) { direction = rightToLeft; }

  int Count() const { return count; }
  bool IsLaid() const { return count > 0 && content; }
  float Slot(int index) const { return first + direction * index * pitch; }
  /// How far apart two slots lie.
  float Pitch() const { return pitch; }
  /// The card whose slot is nearest to the content's x.
  int Nearest() const;
  /// The card that a glide goes to, while it goes.
  std::optional<int> Target() const { return target; }

  float X() const { return content->AnchoredPosition().x; }
  void SetX(float x) const { content->SetAnchoredPosition({x, content->AnchoredPosition().y}); }

  /// Holds the content between the first and the last slot; at either end the scroll view coasts no further.
  void KeepWithinEnds(ui::ScrollView& view) const;
  /// A drag moves the row.
  void Hold() { held = true; }
  /// The drag has let the row go: it coasts until it settles.
  void Release();
  /// For a carousel that asks each frame whether a drag is on: holds the row while it is, and lets it go when it ends.
  void Follow(bool dragging);
  bool IsCoasting() const { return coasting; }
  /// Neither held by a drag nor coasting from one: free to glide.
  bool IsFree() const { return !held && !coasting; }
  /// Whether the coasting row, moving at `speed`, settles now: true once after a release, when the speed has come
  /// down below `glide.settleBelow`. Then the carousel chooses its card.
  bool Settles(float speed);
  /// Starts the glide to that card, which ends any coasting; an index outside the row is ignored.
  void GlideTo(int index);
  /// Puts that card on its mark at once.
  void JumpTo(int index);
  /// Ends the glide where the content is.
  void Stop();
  /// One frame of a per-frame glide. Answers whether the content moved.
  bool Step(float delta);

  Glide glide;

 private:
  Handle<Object> content;
  int count = 0;
  float first = 0;
  float pitch = 0;
  int direction = -1;
  bool held = false;
  bool coasting = false;
  std::optional<int> target;
  Tween tween;
};

}  // namespace devava
