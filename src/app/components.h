/*
 * Declares the call that enters the app-wide components into a registry.
 */
#pragma once

namespace devava {

class ComponentRegistry;

void RegisterAppComponents(ComponentRegistry& registry);

}  // namespace devava
