#pragma once

#include <string_view>

#include "engine/scene/layout_element.h"
#include "engine/scene/object.h"

namespace devava {

bool IsPlacementAttribute(std::string_view name);

/// Lays an element's anchor, size, stretch and like attributes over a placement. Throws `LayoutError`.
void ApplyPlacementAttributes(const LayoutElement& element, Placement& placement);

}  // namespace devava
