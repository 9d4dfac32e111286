/*
 * Keeps a component's state in step with its object's. FollowActivity works out whether the
 * component should run and calls OnEnable or OnDisable only when that changes; SetEnabled and
 * Retire set their flag first and then go through it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace devava {

void Component::SetEnabled(bool on) {
  enabled = on;
  // Without an object, as in a constructor, only the flag is kept.
  if (object) FollowActivity();
}

void Component::DestroyComponent() { World::Instance().doomedComponents.push_back(this); }

void Component::DestroyComponentNow() { World::Instance().Destroy(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (retired || !object || !object->IsActive()) {
    logging::Warning("{}: a routine does not start on an inactive object", Where());
    return {};
  }
  // Listed before it runs, as its first stretch may already deactivate the object.
  const RoutineHandle handle = Routines::Instance().Prepare(this, std::move(routine));
  // Ended routines are cleared out here, so the list does not grow with each start.
  std::erase_if(routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  routines.push_back(handle);
  handle.Poll();
  return handle;
}

void Component::StopAllRoutines() {
  // The list is emptied before the loop, so a routine that touches it while being stopped cannot
  // upset the iteration.
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

std::string Component::Where() const { return object ? object->Path() + " (" + ClassName() + ")" : ClassName(); }

void Component::Wake() {
  if (awake || retired) return;
  awake = true;
  Guarded(this, [&] { OnWake(); });
}

void Component::FollowActivity() {
  const bool objectActive = object && object->IsActive();
  // Disabling the component alone leaves its routines running; only the object's inactivity stops
  // them here.
  if (!objectActive) StopAllRoutines();
  const bool shouldRun = objectActive && awake && enabled && !retired;
  if (shouldRun == running) return;
  // Set before the callbacks, so a nested call from one of them compares against the new state.
  running = shouldRun;
  if (!running) return Guarded(this, [&] { OnDisable(); });

  World& world = World::Instance();
  if (!std::exchange(enlisted, true)) world.enlisted.push_back(this);
  // Repeated at each enable until the component has started, whereas it is enlisted once.
  if (!started) world.unstarted.push_back(this);
  Guarded(this, [&] { OnEnable(); });
}

void Component::Retire() {
  // The flag goes up first, which makes FollowActivity disable a running component before
  // OnDestroy. A second call does nothing.
  if (std::exchange(retired, true)) return;
  FollowActivity();
  // Needed when the object is still active, where FollowActivity leaves routines alone.
  StopAllRoutines();
  if (awake) Guarded(this, [&] { OnDestroy(); });
}

}  // namespace devava
