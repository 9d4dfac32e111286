#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace devava {

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

/// Thrown when a null or dead handle is used.
class DeadHandle : public std::logic_error {
 public:
  explicit DeadHandle(const std::type_info& pointerType);
};

/// One life of one `Tracked` thing. It can be asked after that life has ended.
class Life {
 public:
  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Life&) const = default;

 private:
  friend class Tracked;
  static Life Begin();
  void End();

  static std::vector<uint32_t>& generations;
  uint32_t slot = 0;
  uint32_t generation = 0;
};

/// Base of whatever handles point at and callbacks are bound to: objects, components, singletons, and any plain class
/// that wants it. Main thread only. A copy has a life of its own.
class Tracked {
 public:
  Tracked() : life(Life::Begin()) {}
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { EndLife(); }

  Life GetLife() const { return life; }
  /// How the log names this.
  virtual std::string Where() const { return TypeName(typeid(*this)); }

 protected:
  /// Makes every handle read null ahead of the destructor.
  void EndLife() { life.End(); }

 private:
  Life life;
};

/// A pointer that reads null once its target is destroyed. `->` and `*` on a null one throw `DeadHandle`.
/// It converts to and from a plain pointer, so `if (handle)`, `handle == this` and `handle = nullptr` all work.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) : target(target), life(target ? target->GetLife() : Life()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : target(other.Pointer()), life(other.life) {}

  T* Pointer() const { return life.IsAlive() ? target : nullptr; }
  operator T*() const { return Pointer(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.IsAlive()) throw DeadHandle(typeid(T*));
    return target;
  }

  /// The same target as another class; null when it is none.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Pointer());
  }

 private:
  template <class>
  friend class Handle;

  T* target = nullptr;
  Life life;
};

/// Whom a callback, tween or routine belongs to: it is dropped when the owner dies. Made from `this` or a handle.
class Owner {
 public:
  Owner(const Tracked* owner) : owner(owner) {}
  template <class T>
  Owner(const Handle<T>& handle) : owner(handle.Pointer()) {}

  /// For a callback that captures nothing that can die.
  static Owner Forever();

  bool IsAlive() const { return owner != nullptr; }
  bool Is(const Owner& other) const { return IsAlive() && owner == other.owner; }
  std::string Where() const { return owner ? owner->Where() : "a destroyed owner"; }

 private:
  Handle<const Tracked> owner;
};

/// Logs and counts the exception that is being handled.
void ReportEscapedException(const Owner& owner);

/// Runs `call`. An exception that escapes it is logged with the owner's path and counted, and goes no further.
template <class Call>
void Guarded(const Owner& owner, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportEscapedException(owner);
  }
}

}  // namespace devava
