/*
 * Declares the one call that registers the rewards components.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterRewardsComponents(ComponentRegistry& registry);

}  // namespace devava
