/*
 * Declares the one call that enters the home components in a ComponentRegistry.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterHomeComponents(ComponentRegistry& registry);

}  // namespace devava
