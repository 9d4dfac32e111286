#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/scene/object.h"

namespace devava {

namespace ui {
class ScrollView;
}

/// A row of cards that comes to rest with one of them on its mark: the content's anchored x that puts each card there,
/// the card nearest to it, the glide onto a card, and the ends that the content keeps within. A carousel owns one,
/// lays it out with its own measures and decides for itself when to choose a card.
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
  };

  void Lay(Handle<Object> movedContent, int cardCount, float firstX, float cardPitch);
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
  /// Starts the glide to that card; an index outside the row is ignored.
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
  std::optional<int> target;
  Tween tween;
};

}  // namespace devava
