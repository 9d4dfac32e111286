#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

void RegisterTutorialComponents(ComponentRegistry& registry);

}  // namespace devava
