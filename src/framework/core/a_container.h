#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/singleton.h"
#include "framework/core/registry.h"

namespace devava::zorvan {

/// The framework's settings, modules and extensions, by type. Reached through `A`.
class AContainer : public Singleton<AContainer> {
 public:
  /// Until it has a registry the container stays empty and uninitialised.
  void SetRegistry(Registry newRegistry) { registry = std::move(newRegistry); }

  /// Fills the container and starts what is in it, once. An exception ends that for good, keeping what is registered.
  void AutoRegister();
  bool IsInitialized() const { return initialized; }

  /// Fills the container first if need be. Null, with a warning, when nothing is registered under the key.
  Tracked* Resolve(const TypeKey& key);

 private:
  void RegisterSettings();
  void RegisterModules();
  void RegisterApis(const Registry::Module& entry, ModuleBase& module);
  void RegisterExtension();

  std::optional<Registry> registry;
  bool initialized = false;
  std::map<std::type_index, Handle<Tracked>> instances;
  std::vector<std::unique_ptr<ModuleBase>> modules;
  std::vector<std::unique_ptr<IExtension>> extensions;
};

}  // namespace devava::zorvan
