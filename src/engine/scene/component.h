#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/properties.h"

namespace devava {

class Painter;

/// A piece of behaviour or looks on an object. It is made by a layout or by `Object::Add`, never directly, and has no
/// object yet while its constructor runs.
///
/// Life cycle: wake (once, when its object is first active, enabled or not), enable, start (once, before the first
/// update), update (every frame), disable, destroy (if it woke). An exception that escapes one of these is logged and
/// counted, and ends that call alone.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The object that carries this component.
  Handle<Object> object;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, and on an active object.
  bool IsRunning() const { return running; }

  /// Removes this component alone, at the end of the frame. `object->Destroy()` removes the whole object.
  void DestroyComponent();
  void DestroyComponentNow();

  /// Shorthands for the look-ups of `Object`.
  template <class T = Object>
  Handle<T> Child(std::string_view path) const {
    return object->Child<T>(path);
  }
  template <class T = Object>
  Handle<T> FindChild(std::string_view path) const {
    return object->FindChild<T>(path);
  }
  template <class T>
  Handle<T> Get() const {
    return object->Get<T>();
  }

  /// Runs a routine until it ends, this component is destroyed or its object is deactivated. On an inactive object it
  /// does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Names the fields that a layout can set and a clone copies. An override calls its base's first.
  virtual void Describe(Properties&) {}

  /// Called in draw order while running inside a canvas: before the object's children, and after them.
  virtual void Draw(Painter&) {}
  virtual void DrawAfterChildren(Painter&) {}

  std::string ClassName() const { return TypeName(typeid(*this)); }
  std::string Where() const override;

 protected:
  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  /// Every frame after updates, routines and tweens, before drawing.
  virtual void OnLayout() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;

  void Wake();
  void FollowActivity();
  void Retire();

  ComponentMaker maker = nullptr;
  std::vector<RoutineHandle> routines;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool enlisted = false;
  bool started = false;
  bool retired = false;
};

/// Base of a component of which the game has one, reached as `T::Instance()`: null until it registers itself, which
/// it usually does as it wakes, and null again once it is destroyed.
template <class T>
class UniqueComponent : public Component {
 public:
  static Handle<T> Instance() { return instance; }

 protected:
  void RegisterInstance() { instance = static_cast<T*>(this); }

 private:
  static inline Handle<T> instance;
};

// The look-ups of Object that need the whole of Component.

template <class T>
Handle<T> Object::Get() const {
  for (const auto& component : components) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<Handle<T>> Object::GetAll() const {
  std::vector<Handle<T>> matches;
  for (const auto& component : components) {
    if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
  }
  return matches;
}

template <class T>
Handle<T> Object::Add() {
  return static_cast<T*>(Add(MakeComponent<T>).Pointer());
}

}  // namespace devava
