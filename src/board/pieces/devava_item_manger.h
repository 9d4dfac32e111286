#pragma once

#include "board/pieces/fragments.h"
#include "engine/scene/component.h"

namespace devava {

/// Makes piece objects, each as the last child of `parent`. The `Piece` is on the child "Image".
class DevavaItemManger : public Component {
 public:
  /// The object that serves every type; null when its template is missing.
  Handle<Object> Out_GetFragmentsObject_Edge(Handle<Object> parent) const;
  /// From the template that is named after the type; null when there is none.
  Handle<Object> Out_GetFragmentsObject(Fragments fragments, Handle<Object> parent) const;
};

}  // namespace devava
