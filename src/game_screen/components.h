#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

/// What stands around the board in a play scene; the templates are in "Prefabs/GameScene".
void RegisterGameScreenComponents(ComponentRegistry& registry);

}  // namespace devava
