/*
 * Declares the one call that registers the service components.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace devava
