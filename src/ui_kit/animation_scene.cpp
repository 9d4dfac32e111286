#include "ui_kit/animation_scene.h"

namespace devava {

Elements PartsOf(Handle<Object> root, const Elements& except) {
  Elements parts = root->Descendants(Inactive::Include);
  std::erase_if(parts, [&](const Handle<Object>& part) {
    return std::ranges::any_of(except, [&](const Handle<Object>& left) { return left && part->IsInside(left); });
  });
  return parts;
}

}  // namespace devava
