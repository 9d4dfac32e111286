#pragma once

#include "engine/scene/component_registry.h"

namespace devava {

/// The texts and pictures that follow the language.
void RegisterI18nComponents(ComponentRegistry& registry);

}  // namespace devava
