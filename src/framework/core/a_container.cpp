/*
 * Builds the framework once, at the first Resolve or AutoRegister after a registry is set.
 * Settings come first, then modules, extensions and launchers, so that each stage can resolve what
 * the earlier ones registered. The map of instances only refers to objects by type; modules and
 * extensions are owned by their vectors.
 */
#include "framework/core/a_container.h"

#include <fmt/format.h>

#include "framework/core/a.h"

namespace devava::zorvan {

void AContainer::AutoRegister() {
  // Without a registry the flag stays false, so a later call can still fill the container.
  if (initialized || !registry) return;
  initialized = true;  // First, because the constructors below resolve what is registered so far.
  RegisterSettings();
  RegisterModules();
  RegisterExtension();
  for (const auto& launcher : registry->launchers) launcher();
}

Tracked* AContainer::Resolve(const TypeKey& key) {
  AutoRegister();
  const auto found = instances.find(key.type);
  if (found == instances.end()) {
    A::Log(fmt::format("没有找到{}", key.fullName), LogLevel::Warn);
    return nullptr;
  }
  // A key can be registered while its handle is empty; that gets its own warning.
  if (!found->second) A::Log(fmt::format("{} 为空", key.fullName), LogLevel::Warn);
  return found->second;
}

void AContainer::RegisterSettings() {
  for (const auto& [key, load] : registry->settings) {
    A::Log(fmt::format("RegisterSetting : {}", key.fullName), LogLevel::Debug);
    if (SerializeSetting* setting = load()) {
      instances[key.type] = setting;
    } else {
      A::Log(fmt::format("RegisterSetting : Not Found : {}", key.fullName), LogLevel::Warn);
    }
  }
}

void AContainer::RegisterModules() {
  // Three passes, so that Init can resolve the API of any enabled module, whatever the registry's
  // order. Both lists share their indexes. A disabled module is initialised too, but no API is
  // registered for it.
  for (const auto& entry : registry->modules) modules.push_back(entry.create());
  for (size_t i = 0; i < modules.size(); ++i) RegisterApis(registry->modules[i], *modules[i]);
  for (const auto& module : modules) module->Init();
}

void AContainer::RegisterApis(const Registry::Module& entry, ModuleBase& module) {
  A::Log(fmt::format("RegisterModule : {}", entry.fullName), LogLevel::Debug);
  if (const ModuleSetting* setting = module.GetModuleSetting(); !setting || !setting->Enable) {
    const std::string_view reason = setting ? "Module Disabled" : "ModuleSetting Not Found";
    A::Log(fmt::format("RegisterModule : Continue : {} : {}", entry.fullName, reason), LogLevel::Debug);
    return;
  }
  for (const TypeKey& api : entry.apis) {
    A::Log(fmt::format("RegisterAPI : {}", api.fullName), LogLevel::Debug);
    // Several APIs may lead to one module; if two modules name the same API, the later one
    // replaces the earlier.
    instances[api.type] = &module;
  }
}

void AContainer::RegisterExtension() {
  for (const auto& [key, create] : registry->extensions) {
    std::unique_ptr<IExtension> extension = create();
    const ExtensionSetting* setting = extension->GetExtensionSetting();
    // A skipped extension is destroyed here, as nothing else owns it.
    if (!setting || !setting->Enable) continue;
    A::Log(fmt::format("RegisterExtension : {}", key.fullName), LogLevel::Debug);
    // Registered before Init, so the extension can already be resolved while it starts. Moving the
    // owner does not move the object.
    instances[key.type] = extension.get();
    extensions.emplace_back(std::move(extension))->Init();
  }
}

}  // namespace devava::zorvan
