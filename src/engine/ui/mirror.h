#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace devava::ui {

/// Lays everything below its object out mirrored, left for right, while the game reads from right to left: at every
/// level the rectangles swap sides in their parent, texts align to the other side and shades fade the other way.
/// Layout groups and filled images read the direction by themselves. Pictures, and the glyphs of a text, stay as they
/// are, and the clips of an animator on its object or below play mirrored. `turnsOver` also turns the object itself
/// over, as an arrow that points the way the reading goes. It acts once, when it wakes; a mirror further down acts for
/// what is below it.
class Mirror final : public Component {
 public:
  /// Set by the game once it knows its language, before it builds its screens.
  static void SetRightToLeft(bool on);
  static bool RightToLeft();
  /// The anchored x of a part that code places `distance` in from the edge it hangs from, for parts that a mirror
  /// may have moved from the left edge to the right one.
  static float Along(const Object& part, float distance);

  void Describe(Properties& properties) override;

  bool turnsOver = false;
  /// Also moves the object itself over to the other side of its parent, for a part that keeps to the side of
  /// something beyond its parent, as a panel's balance keeps to the header's.
  bool movesOver = false;
  /// Children that stay where they are, with all below them, such as a dialog's close button or a list.
  std::vector<Handle<Object>> keep;
  /// Set once it has acted, so that a copy of a mirrored object is not mirrored back.
  bool mirrored = false;
  /// Set once the object itself lies on the other side, by its own move or by a mirror above it, so that a part that
  /// moves over inside a mirrored box moves once and not back.
  bool movedOver = false;

 protected:
  void OnWake() override;
};

}  // namespace devava::ui
