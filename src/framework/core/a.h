#pragma once

#include <string_view>

#include "framework/core/a_container.h"

namespace devava::zorvan {

/// The door to the framework.
///
///     if (IAnalysis* analysis = A::Resolve<IAnalysis>()) analysis->SendEvent("app_open", {});
class A {
 public:
  A() = delete;

  /// The module behind an API, or an extension; it lives for the run. Null, with a warning, when it is not registered.
  template <class T>
  static T* Resolve() {
    return dynamic_cast<T*>(AContainer::Instance().Resolve(TypeKey::Of<T>()));
  }

  template <std::derived_from<SerializeSetting> T>
  static const T* ResolveSetting() {
    return Resolve<T>();
  }

  /// Whether this is an internal build: one whose application identifier ends with "inner".
  static bool IsInnerDebug();

  /// Writes under the tag "A_CORE", at the levels that `CoreSetting` lets through.
  static void Log(std::string_view log, LogLevel level);
};

}  // namespace devava::zorvan
