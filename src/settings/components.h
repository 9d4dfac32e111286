/*
 * Declares the one call that registers the settings' components.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterSettingsComponents(ComponentRegistry& registry);

}  // namespace devava
