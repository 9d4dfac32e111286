#pragma once

#include "engine/core/handle.h"

namespace devava {

/// Destroys every singleton, the newest first. The application does this as it ends, so the next one in the same
/// process (a test's second start) begins afresh. State that should end with the game therefore lives in a singleton,
/// never in a mutable static.
void DestroySingletons();

namespace detail {
void RememberSingleton(void (*destroy)());
}

/// Base of a class with one instance, made on first use: `class Wallet : public Singleton<Wallet>`.
template <class T>
class Singleton : public Tracked {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Instance() {
    if (!instance) {
      instance = new T();
      detail::RememberSingleton([] {
        delete static_cast<Tracked*>(instance);
        instance = nullptr;
      });
    }
    return *instance;
  }

  /// The instance if it has been made, for destructors that must not make one.
  static T* Existing() { return instance; }

 protected:
  Singleton() = default;

 private:
  static inline T* instance = nullptr;
};

}  // namespace devava
