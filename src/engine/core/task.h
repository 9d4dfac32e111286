#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace devava {

/// A result that arrives once. Copies share it. Any number of callbacks and routines (`T result = co_await task`) can
/// wait for it; they go on inside `Complete`, in the order in which they began to wait.
template <class T = std::monostate>
class Task {
 public:
  static Task Completed(T result = {}) {
    Task task;
    task.Complete(std::move(result));
    return task;
  }

  bool IsComplete() const { return state->result.has_value(); }
  /// Throws while the task is not complete.
  const T& Result() const { return state->result.value(); }

  /// Does nothing, and answers false, when the task is complete already.
  bool Complete(T result = {}) const {
    if (IsComplete()) return false;
    const auto shared = state;
    shared->result = std::move(result);
    std::exchange(shared->waiters, {}).Raise(*shared->result);
    return true;
  }

  /// Runs `continuation` at completion; at once when the task is complete.
  void Then(Owner owner, std::function<void(const T&)> continuation) const {
    const Callback<const T&> callback(owner, std::move(continuation));
    IsComplete() ? callback(Result()) : state->waiters.Add(callback);
  }

  auto operator co_await() const {
    struct Awaiter : Wait {
      explicit Awaiter(Task task) : task(std::move(task)) {}
      bool IsOver() override { return task.IsComplete(); }
      bool await_ready() { return task.IsComplete(); }
      void await_suspend(Routine::Frame frame) {
        Wait::await_suspend(frame);
        task.Then(Owner::Forever(), [routine = RoutineHandle::Of(frame)](const T&) { routine.Poll(); });
      }
      T await_resume() { return task.Result(); }

      Task task;
    };
    return Awaiter(*this);
  }

 private:
  struct State {
    std::optional<T> result;
    Event<const T&> waiters;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace devava
