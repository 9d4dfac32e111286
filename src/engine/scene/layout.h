#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Layouts: trees of objects written in XML under assets/layouts. docs/layouts.md describes the format.
namespace devava {

/// Builds a layout as the last child of `parent`, or as a root of the scene, placed as authored. It has woken when this
/// returns, unless it or its parent is inactive. A missing or broken layout is logged as a fault and gives null.
Handle<Object> Instantiate(std::string_view path, Handle<Object> parent = nullptr);

/// The same, giving the root's component. Throws `MissingPart` when the root has none of that class.
template <class T>
Handle<T> Instantiate(std::string_view path, Handle<Object> parent = nullptr) {
  const Handle<Object> root = Instantiate(path, parent);
  return root ? root->Child<T>("") : Handle<T>();
}

/// Builds a layout given as text. Throws `LayoutError`.
Handle<Object> InstantiateXml(std::string_view xml, Handle<Object> parent = nullptr);

bool HasLayout(std::string_view path);
/// The path of every packaged layout, scenes included.
std::vector<std::string> AllLayouts();
/// Builds a layout or scene without waking it, and drops it again. Throws `LayoutError`.
void CheckLayout(std::string_view path);

}  // namespace devava
