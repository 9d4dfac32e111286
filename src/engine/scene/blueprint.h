#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layout_element.h"

namespace devava {

/// An object of a layout, with its template and styles worked in.
struct Blueprint {
  struct Part {
    ComponentMaker maker = nullptr;
    /// The tag, the attributes that remain after every override, and the nested elements.
    LayoutElement element;
  };

  std::string name = "Object";
  Placement placement;
  bool active = true;
  /// Unset, it is the parent's.
  std::optional<int> layer;
  std::vector<Part> components;
  std::vector<Blueprint> children;
};

/// Builds the objects under `parent`, or as roots, and leaves them inactive, so that nothing has woken yet.
/// Throws `LayoutError`, leaving nothing behind.
std::vector<Handle<Object>> BuildDormant(std::span<const Blueprint> blueprints, Handle<Object> parent);

/// The same, and then activates those that are authored active, together.
std::vector<Handle<Object>> Build(std::span<const Blueprint> blueprints, Handle<Object> parent);

/// Runs `apply`, and turns what it throws into a `LayoutError` that names the attribute and its place.
void ApplyAttribute(const LayoutElement::Attribute& attribute, const std::function<void()>& apply);

}  // namespace devava
