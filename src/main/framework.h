#pragma once

#include "framework/core/registry.h"

namespace devava {

/// The framework's settings, modules, extensions and launchers, in the order in which they start.
zorvan::Registry FrameworkRegistry();

/// Starts the framework, before the first scene.
void StartFramework(zorvan::Registry registry = FrameworkRegistry());

}  // namespace devava
