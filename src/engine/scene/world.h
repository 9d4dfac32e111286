#pragma once

#include <memory>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/component.h"

namespace devava {

/// Owns every object and gives the components their turns, in the order in which they were first enabled.
class World : public Singleton<World> {
 public:
  World();
  ~World() override;

  /// The scene's roots and the kept ones, in order.
  std::vector<Handle<Object>> Roots() const { return top->Children(); }

  /// Activates objects as one: all count as active before the first of them wakes.
  void ActivateTogether(const std::vector<Handle<Object>>& objects);
  /// Destroys the roots that are not kept, or all of them.
  void DestroyScene();
  void DestroyEverything();

  // The steps of a frame.
  void RunStarts();
  void RunUpdates();
  void RunLayout();
  void RunDestruction();

 private:
  friend class Component;
  friend class Object;

  void Run(void (Component::*step)());
  void Destroy(Object& object);
  void Destroy(Component& component);
  void DestroyRoots(bool keptToo);

  /// The unseen parent of the roots.
  std::unique_ptr<Object> top;
  std::vector<Handle<Component>> enlisted;
  std::vector<Handle<Component>> unstarted;
  std::vector<Handle<Object>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  /// Destroyed, but perhaps still on the call stack.
  std::vector<std::unique_ptr<Tracked>> remains;
};

}  // namespace devava
