#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace devava {

/// A box that the point query finds, whether or not anything is drawn there. Its layer is its object's.
class BoxCollider : public Component {
 public:
  /// In its object's own space.
  Rect LocalBox() const;
  Rect WorldBounds() const { return object->WorldTransform().Bounds(LocalBox()); }
  bool Contains(Vec2 world) const;

  void Describe(Properties& properties) override;

  /// (0, 0) follows the object's rectangle. Any other size is centred on the pivot.
  Vec2 size{0, 0};
  Vec2 offset{0, 0};
  bool isTrigger = false;

  /// Raised at the start of a frame with the other box, when the upright bounds of the two have begun or ceased to
  /// overlap and either is a trigger. Disabling or destroying a box ends its overlaps; a destroyed one reads null.
  Event<Handle<BoxCollider>> onTriggerEnter;
  Event<Handle<BoxCollider>> onTriggerExit;

 protected:
  void OnWake() override;

 private:
  friend class Colliders;

  std::vector<Handle<BoxCollider>> touching;
};

/// The point query: the running boxes that hold a screen point, on one layer or on all, in the order in which they
/// woke.
std::vector<Handle<BoxCollider>> CollidersAt(Vec2 point, std::optional<int> layer = std::nullopt);

/// Raises the trigger events that are due. `Input` calls it once a frame.
void UpdateTriggers();

}  // namespace devava
