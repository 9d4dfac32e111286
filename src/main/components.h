#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

/// Makes every component of the game known to layouts.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace devava
