#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/scene/component.h"

namespace devava {

/// The component classes that layouts can name. Each is known by its class name without namespaces.
class ComponentRegistry : public Singleton<ComponentRegistry> {
 public:
  template <class... Components>
  void Add() {
    (makers.emplace(TypeName(typeid(Components)), MakeComponent<Components>), ...);
  }

  /// Null for an unknown name.
  ComponentMaker Find(std::string_view name) const {
    const auto found = makers.find(name);
    return found == makers.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, ComponentMaker, std::less<>> makers;
};

}  // namespace devava
