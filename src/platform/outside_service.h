#pragma once

#include <memory>

#include "engine/core/singleton.h"

namespace devava::platform {

/// Base of the narrow interface of an outside service, reached as `Interface::Instance()`. The interface declares
/// `static std::unique_ptr<Interface> MakeLocal()`, which platform/local/ defines: a stand-in that answers every
/// request in a later frame and sends nothing off the machine.
template <class Interface>
class OutsideService : public Tracked {
 public:
  static Interface& Instance() {
    auto& service = Slot::Instance().service;
    if (!service) service = Interface::MakeLocal();
    return *service;
  }

  /// Puts another implementation in the stand-in's place, before its first use.
  template <class Implementation>
  static Implementation& Provide() {
    auto& service = Slot::Instance().service;
    service = std::make_unique<Implementation>();
    return static_cast<Implementation&>(*service);
  }

 private:
  struct Slot : Singleton<Slot> {
    std::unique_ptr<Interface> service;
  };
};

}  // namespace devava::platform
