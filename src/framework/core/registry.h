#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/extension.h"
#include "framework/core/module_base.h"

namespace devava::zorvan {

/// A class or an interface, as the container knows it.
struct TypeKey {
  template <class T>
  static TypeKey Of() {
    return {typeid(T), T::kFullName};
  }

  std::type_index type;
  std::string_view fullName;
};

/// What the container is filled from. Each kind is made and started in the order in which it was added.
struct Registry {
  struct Setting {
    TypeKey key;
    std::function<SerializeSetting*()> load;
  };
  struct Module {
    std::string_view fullName;
    std::vector<TypeKey> apis;
    std::function<std::unique_ptr<ModuleBase>()> create;
  };
  struct Extension {
    TypeKey key;
    std::function<std::unique_ptr<IExtension>()> create;
  };

  template <class... Settings>
  void AddSettings() {
    (settings.push_back({TypeKey::Of<Settings>(), LoadSetting<Settings>}), ...);
  }

  /// A module, and the interfaces under which it is handed out.
  template <class T, std::derived_from<IAPI>... Apis>
  void AddModule() {
    static_assert((std::derived_from<T, Apis> && ...));
    modules.push_back({T::kFullName, {TypeKey::Of<Apis>()...}, [] { return std::make_unique<T>(); }});
  }

  template <class... Extensions>
  void AddExtensions() {
    (extensions.push_back({TypeKey::Of<Extensions>(), [] { return std::make_unique<Extensions>(); }}), ...);
  }

  /// Runs last, when every module and extension has started.
  void AddLauncher(std::function<void()> launcher) { launchers.push_back(std::move(launcher)); }

  std::vector<Setting> settings;
  std::vector<Module> modules;
  std::vector<Extension> extensions;
  std::vector<std::function<void()>> launchers;
};

}  // namespace devava::zorvan
