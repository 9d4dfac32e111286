/*
 * Declares the one call that registers the kit's component types.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterUiKitComponents(ComponentRegistry& registry);

}  // namespace devava
