#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

/// What stands around the board in a play scene; the templates are in "Prefabs/GameScene".
// INTERIM: not called until the board links. Call it from main then; the templates land with that call.
void RegisterPlayScreenComponents(ComponentRegistry& registry);

}  // namespace devava
