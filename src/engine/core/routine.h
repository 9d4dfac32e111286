#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"

namespace devava {

class RunningRoutine;

/// Work that is spread over frames: a coroutine that returns `Routine` and waits with `co_await`.
///
///     Routine Door::OpenAfter(float seconds) {  // arguments by value: the routine outlives this call
///       co_await Seconds(seconds);
///       co_await Swing();                       // a nested routine; its exceptions arrive here
///     }
///     StartRoutine(OpenAfter(2));
///
/// Calling it runs nothing; starting it runs it at once to its first wait. It is a member or a free function, never a
/// capturing lambda, whose captures would be gone at the first wait. A member routine of a `Tracked` class never
/// resumes after its `this` has died, wherever it was started.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
    requires std::derived_from<std::remove_cvref_t<Self>, Tracked> promise_type(Self& self, Args&...) : self(&self) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Owner self = Owner::Forever();
    RunningRoutine* running = nullptr;
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(frame); }

  bool await_ready() const { return !frame; }
  void await_suspend(Frame outer);
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Refers to a started routine. An empty or stale one is harmless, and dropping one does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}
  /// The routine that `frame` is part of.
  static RoutineHandle Of(Routine::Frame frame);

  bool IsRunning() const;
  /// Ends the routine with its nested routines and their exchanges. From inside, it runs on to its next wait.
  void Stop() const;
  /// Goes on now, instead of at the routines' turn in the frame, if what the routine waits for is over.
  void Poll() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};

/// Starts a routine that runs for as long as `owner` lives, active or not. Components also have `StartRoutine`.
RoutineHandle RunRoutine(Owner owner, Routine routine);

/// Base of everything that a routine can wait for. `IsOver` is asked once a frame, from the next frame on.
class Wait {
 public:
  virtual ~Wait() = default;
  virtual bool IsOver() = 0;
  virtual bool IsAtEndOfFrame() const { return false; }

  bool await_ready() { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() {}
};

class NextFrame : public Wait {
 public:
  bool IsOver() override { return true; }
};

/// Waits until this frame has been drawn.
class EndOfFrame : public NextFrame {
 public:
  bool IsAtEndOfFrame() const override { return true; }
};

/// Waits in scaled time.
class Seconds : public Wait {
 public:
  explicit Seconds(double seconds);
  bool IsOver() override;

 private:
  double end;
};

/// Waits in unscaled time.
class RealSeconds : public Wait {
 public:
  explicit RealSeconds(double seconds);
  bool IsOver() override;

 private:
  double end;
};

/// Waits until a condition holds; not at all if it holds already.
class Until : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  bool IsOver() override { return condition(); }
  bool await_ready() { return condition(); }

 private:
  std::function<bool()> condition;
};

/// Resumes the running routines, in the order in which they were started.
class Routines : public Singleton<Routines> {
 public:
  /// Takes a routine in without running it; its handle's `Poll` starts it.
  RoutineHandle Prepare(Owner owner, Routine routine);
  void Update() { Resume(false); }
  void UpdateAtEndOfFrame() { Resume(true); }
  void StopAll();

 private:
  void Resume(bool atEndOfFrame);

  std::vector<std::shared_ptr<RunningRoutine>> running;
};

}  // namespace devava
