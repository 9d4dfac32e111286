/*
 * Declares the single entry point that registers the festival components.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterEventsComponents(ComponentRegistry& registry);

}  // namespace devava
