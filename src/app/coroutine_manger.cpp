/*
 * Starts routines and remembers them, so that the host can stop them when it is destroyed.
 */
#include "app/coroutine_manger.h"

namespace devava {

RoutineHandle CoroutineManger::Start(Owner owner, Routine routine) {
  const RoutineHandle started = RunRoutine(owner, std::move(routine));
  if (const auto host = Instance()) {
    std::erase_if(host->hosted, [](const RoutineHandle& old) { return !old.IsRunning(); });
    host->hosted.push_back(started);
  }
  return started;
}

void CoroutineManger::OnDestroy() {
  // The list is emptied first, so a stopping routine cannot change it during the loop.
  for (const RoutineHandle& routine : std::exchange(hosted, {})) routine.Stop();
}

}  // namespace devava
