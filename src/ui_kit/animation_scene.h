#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace devava {

using Elements = std::vector<Handle<Object>>;

/// `root` and everything below it, inactive parts too, leaving out the listed objects and what lies inside them.
Elements PartsOf(Handle<Object> root, const Elements& except = {});

/// Base of a panel's entrances and exits. A transition only starts tweens and schedules the action; it never stops what
/// an earlier call started. An operation that a variant does not override does nothing, and never runs its action.
class AnimationScene : public Tracked {
 public:
  /// Hands over the elements to animate.
  virtual void SetData(const Elements&) {}
  /// Shows the element at once.
  virtual void NoAnimation_InScene() {}
  virtual void In_Scene(Action) {}
  virtual void Out_Scene(Action) {}
  virtual void In_Scene(Action, float /*NormalDelay*/, float /*NormalShowTime*/) {}
  virtual void Out_Scene(Action, float /*NormalDelay*/, float /*NormalShowTime*/) {}
};

namespace detail {
/// Counts a fault for an element that was handed over null: a part that its layout lacks, or one gone already.
void FaultNoElement(const AnimationScene& scene, size_t index);
}  // namespace detail

/// A transition over many elements, some of which follow a `Special` record of their own instead of the common rule.
/// Both lists only grow. An element must be there when it is handed over; one that is not is a fault, and is left
/// out. One destroyed later, while the panel lives on, is passed over in silence.
template <class Special>
class ListedScene : public AnimationScene {
 public:
  void SetData(const Elements& elements) override {
    for (size_t k = 0; k < elements.size(); ++k) {
      if (!elements[k]) {
        detail::FaultNoElement(*this, k);
      } else if (!IsSpecial(elements[k])) {
        normal.push_back(elements[k]);
      }
    }
  }

  void SetSpecialData(const std::vector<Special>& records) {
    for (const Special& record : records) {
      if (std::ranges::find(special, record) == special.end()) special.push_back(record);
    }
    std::erase_if(normal, [&](const auto& element) { return IsSpecial(element); });
  }

 protected:
  Elements normal;
  std::vector<Special> special;

 private:
  bool IsSpecial(const Handle<Object>& element) const {
    return element && std::ranges::any_of(special, [&](const Special& record) { return record.transform == element; });
  }
};

}  // namespace devava
