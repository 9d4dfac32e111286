/*
 * Declares the one call that registers the board's component types.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace devava
