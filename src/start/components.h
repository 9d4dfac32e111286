#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

/// The start's screens: boot, loading and the privacy dialog.
void RegisterStartComponents(ComponentRegistry& registry);

}  // namespace devava
