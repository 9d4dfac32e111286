/*
 * Declares the call that hands the engine's component types to a registry.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace devava
