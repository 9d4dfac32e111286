/*
 * Runs the steps of a frame over the enlisted components and carries out destruction. Callbacks
 * may enable, disable or destroy anything, so the loops work on handles and check them again
 * before use. Destroyed things first move to remains, and RunDestruction frees them once nothing
 * more is doomed.
 */
#include "engine/scene/world.h"

namespace devava {

World::World() : top(new Object("")) { top->placement.sizeDelta = {}; }

World::~World() = default;

void World::ActivateTogether(const std::vector<Handle<Object>>& objects) {
  std::vector<Handle<Object>> changed;
  for (const Handle<Object>& object : objects) {
    object->activeSelf = true;
    object->MarkActivity(changed);
  }
  // Announced only after the whole group is marked, so a component that wakes finds the others
  // active already.
  Object::AnnounceActivity(changed);
}

void World::RunStarts() {
  // What a start enables is started in the same pass.
  while (!unstarted.empty()) {
    // The list is swapped for an empty one first, so that starts which add to it do not disturb
    // this loop.
    for (const Handle<Component>& component : std::exchange(unstarted, {})) {
      if (!component || !component->running || component->started) continue;
      // Set before the call, so that a start which throws is not run again.
      component->started = true;
      Guarded(component, [&] { component->OnStart(); });
    }
  }
}

void World::RunUpdates() { Run(&Component::OnUpdate); }

void World::RunLayout() { Run(&Component::OnLayout); }

void World::Run(void (Component::*step)()) {
  const bool needsStart = step == &Component::OnUpdate;
  // Goes by index and reads the size anew, since a step may enlist more components and move the
  // list's storage. Those get their turn in this pass too, but OnUpdate waits until they have
  // started.
  for (size_t i = 0; i < enlisted.size(); ++i) {
    Component* component = enlisted[i];
    if (!component || !component->running || (needsStart && !component->started)) continue;
    try {
      (component->*step)();
    } catch (...) {
      ReportEscapedException(enlisted[i]);
    }
  }
}

void World::RunDestruction() {
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Destroy(*component);
    }
    for (const Handle<Object>& object : std::exchange(doomedObjects, {})) {
      if (object) Destroy(*object);
    }
  }
  if (remains.empty()) return;
  // Erasing shifts the later entries, so it must not happen while Run is counting through the
  // list.
  std::erase(enlisted, nullptr);
  std::exchange(remains, {}).clear();
}

void World::Destroy(Component& component) {
  if (component.retired) return;
  const Handle<Component> alive = &component;
  component.Retire();
  if (!alive) return;  // Its last words destroyed its object.
  auto& siblings = component.object->components;
  // Looked up only after Retire, as its last words may have changed the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  component.EndLife();
  remains.push_back(std::move(*place));
  siblings.erase(place);
}

void World::Destroy(Object& object) {
  if (object.dying) return;
  object.dying = true;
  const Handle<Object> alive = &object;

  // Everything is disabled before anything is destroyed, and handles stay good until the last word has been said.
  object.UpdateActivity();
  if (!alive) return;
  for (const Handle<Component>& component : object.GetAllInDescendants<Component>(Inactive::Include)) {
    // An earlier component's last words may have destroyed this one or moved it out of the tree,
    // and one that has left is spared.
    if (component && component->object->IsInside(alive)) component->Retire();
  }
  if (!alive) return;

  for (const Handle<Object>& part : object.Descendants(Inactive::Include)) {
    for (const auto& component : part->components) component->EndLife();
    part->dying = true;
    part->EndLife();
  }
  remains.push_back(object.Detach());
}

void World::DestroyScene() { DestroyRoots(false); }

void World::DestroyEverything() { DestroyRoots(true); }

void World::DestroyRoots(bool keptToo) {
  std::vector<Handle<Object>> roots = Roots();
  std::erase_if(roots, [&](const Handle<Object>& root) { return root->kept && !keptToo; });
  for (const Handle<Object>& root : roots) {
    // All roots go inactive before the first is destroyed, so what runs on disabling can still
    // reach objects under other roots.
    if (root) root->SetActive(false);
  }
  for (const Handle<Object>& root : roots) {
    if (root) Destroy(*root);
  }
  RunDestruction();
}

}  // namespace devava
