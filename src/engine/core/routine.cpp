/*
 * Runs coroutines as stacks of nested frames. `Routines` keeps the started ones and offers them
 * turns in `Update` and `UpdateAtEndOfFrame`; a `RunningRoutine` then resumes its innermost frame
 * again and again until one registers a wait or nothing is left. Awaiting a `Routine` pushes its
 * frame, and finishing pops it. Handles hold weak pointers, so they keep no routine alive.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace devava {

/// A started routine and the nested routines that it is inside of.
class RunningRoutine : public std::enable_shared_from_this<RunningRoutine> {
 public:
  RunningRoutine(Owner owner, Routine routine) : owner(owner), root(std::move(routine)) { Enter(root.frame); }

  bool IsRunning() const { return !stopped && owner.IsAlive(); }

  void Enter(Routine::Frame frame) {
    frame.promise().running = this;
    stack.push_back(frame);
  }

  void WaitFor(Wait* what) {
    wait = what;
    waitingSince = Time::Frame();
  }

  void Stop() {
    stopped = true;
    // The frame that is executing must not be destroyed under itself, so only the flag is set;
    // `Poll` calls `Stop` again once control is back.
    if (executing) return;
    stack.clear();
    wait = nullptr;
    root = {};  // The nested routines and the wait live in the root's frame, and go with it.
  }

  void TakeTurn(bool atEndOfFrame) {
    if (executing || !wait) return;
    // A `NextFrame` begun in frame 7 is passed over for the rest of 7 and ends in 8. An
    // end-of-frame wait may end in the frame in which it began.
    const bool itsTurn = wait->IsAtEndOfFrame() ? atEndOfFrame : !atEndOfFrame && waitingSince != Time::Frame();
    if (itsTurn) Poll();
  }

  void Poll() {
    if (executing || stopped) return;
    executing = true;
    try {
      Run();
    } catch (...) {
      stopped = true;
      ReportEscapedException(owner);
    }
    executing = false;
    if (stopped) Stop();
  }

 private:
  void Run() {
    if (!DropFramesOfTheDead() || (wait && !wait->IsOver())) return;
    wait = nullptr;
    // A resumed frame comes back because it set a wait, entered a nested routine or finished. Only
    // a wait ends the loop while there are live frames.
    while (!wait && DropFramesOfTheDead()) {
      const Routine::Frame frame = stack.back();
      frame.resume();
      if (!frame.done()) continue;
      stack.pop_back();
      // A nested failure is rethrown in the outer frame by its `co_await`. The root has no outer
      // frame, so its failure is rethrown here for `Poll` to catch.
      if (stack.empty()) root.await_resume();
    }
  }

  /// Leaves the nested routines whose `this` has died. False when nothing is left to run.
  bool DropFramesOfTheDead() {
    // If the second of three frames has lost its `this`, the second and third go, and the first
    // continues after its `co_await`. The wait belonged to the innermost frame, so it is dropped
    // too.
    for (size_t depth = 0; depth < stack.size(); ++depth) {
      if (stack[depth].promise().self.IsAlive()) continue;
      stack.resize(depth);
      wait = nullptr;
    }
    stopped = !IsRunning() || stack.empty();
    return !stopped;
  }

  Owner owner;
  Routine root;
  std::vector<Routine::Frame> stack;
  Wait* wait = nullptr;
  int64_t waitingSince = 0;
  bool executing = false;
  bool stopped = false;
};

void Routine::await_suspend(Frame outer) { outer.promise().running->Enter(frame); }

void Routine::await_resume() const {
  if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

RoutineHandle RoutineHandle::Of(Routine::Frame frame) {
  return RoutineHandle(frame.promise().running->weak_from_this());
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->Stop();
}

void RoutineHandle::Poll() const {
  if (const auto routine = running.lock()) routine->Poll();
}

RoutineHandle RunRoutine(Owner owner, Routine routine) {
  const RoutineHandle handle = Routines::Instance().Prepare(owner, std::move(routine));
  handle.Poll();
  return handle;
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().running->WaitFor(this); }

Seconds::Seconds(double seconds) : end(Time::Now() + seconds) {}
bool Seconds::IsOver() { return Time::Now() + Time::kSlack >= end; }

RealSeconds::RealSeconds(double seconds) : end(Time::UnscaledNow() + seconds) {}
bool RealSeconds::IsOver() { return Time::UnscaledNow() + Time::kSlack >= end; }

RoutineHandle Routines::Prepare(Owner owner, Routine routine) {
  if (!routine) return {};
  return RoutineHandle(running.emplace_back(std::make_shared<RunningRoutine>(owner, std::move(routine))));
}

void Routines::Resume(bool atEndOfFrame) {
  // Walks a copy, because a routine may start others during its turn and so change `running`.
  for (const auto& routine : std::vector(running)) {
    if (routine->IsRunning()) {
      routine->TakeTurn(atEndOfFrame);
    } else {
      routine->Stop();
    }
  }
  std::erase_if(running, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routines::StopAll() {
  for (const auto& routine : std::exchange(running, {})) routine->Stop();
}

}  // namespace devava
