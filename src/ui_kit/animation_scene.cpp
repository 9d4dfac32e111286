/*
 * Holds the parts of the transitions that need no template: the fault report for a null element
 * and the gathering of a subtree.
 */
#include "ui_kit/animation_scene.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace devava {

void detail::FaultNoElement(const AnimationScene& scene, size_t index) {
  logging::Fault(fmt::format("{}: element {} handed over to animate is null, no part", scene.Where(), index));
}

Elements PartsOf(Handle<Object> root, const Elements& except) {
  Elements parts = root->Descendants(Inactive::Include);
  // A null entry in `except` leaves nothing out.
  std::erase_if(parts, [&](const Handle<Object>& part) {
    return std::ranges::any_of(except, [&](const Handle<Object>& left) { return left && part->IsInside(left); });
  });
  return parts;
}

}  // namespace devava
