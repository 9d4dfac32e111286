#include "board/pieces/devava_item_manger.h"

#include "engine/core/enum_names.h"
#include "engine/scene/layout.h"

namespace devava {

Handle<Object> DevavaItemManger::Out_GetFragmentsObject_Edge(Handle<Object> parent) const {
  return Instantiate("Prefabs/Puzlle/OnePuzzle/OnePuzzle", parent);
}

Handle<Object> DevavaItemManger::Out_GetFragmentsObject(Fragments fragments, Handle<Object> parent) const {
  const std::string path = "Prefabs/Puzlle/" + EnumName(fragments);
  return HasLayout(path) ? Instantiate(path, parent) : Handle<Object>();
}

}  // namespace devava
