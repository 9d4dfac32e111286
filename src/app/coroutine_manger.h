#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace devava {

/// The app-wide host of routines that must go on while their starter is hidden, or across a scene change.
class CoroutineManger : public UniqueComponent<CoroutineManger> {
 public:
  /// Runs the routine until it ends, `owner` dies or the host is destroyed. It also runs where there is no host.
  static RoutineHandle Start(Owner owner, Routine routine);
  /// For a routine that uses nothing that can die.
  static RoutineHandle Start(Routine routine) { return Start(Owner::Forever(), std::move(routine)); }

 protected:
  void OnWake() override { RegisterInstance(); }
  void OnDestroy() override;

 private:
  std::vector<RoutineHandle> hosted;
};

}  // namespace devava
