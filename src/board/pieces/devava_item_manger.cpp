#include "board/pieces/devava_item_manger.h"

#include "engine/core/enum_names.h"
#include "engine/scene/layout.h"

namespace devava {

Handle<Object> DevavaItemManger::Out_GetFragmentsObject_Edge(Handle<Object> parent) const {
  return Instantiate("Prefabs/Puzlle/OnePuzzle/OnePuzzle", parent);
}

Handle<Object> DevavaItemManger::Out_GetFragmentsObject(Fragments fragments, Handle<Object> parent) const {
  const std::string path = "Prefabs/Puzlle/" + EnumName(fragments);
  // The folder holds templates for some names only; for the others none is the answer, not a fault.
  return HasLayout(path) ? Instantiate(path, parent) : Handle<Object>();
}

}  // namespace devava
