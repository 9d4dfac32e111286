#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

/// The framework's own widgets.
void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace devava
