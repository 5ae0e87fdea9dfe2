#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Handle.h"

namespace engine {

class TaskRun;

/// Work that spans frames: a coroutine that a component starts, and that awaits the waits of
/// Waits.h or other tasks.
///
///     Task Panel::FadeOut(float seconds) {
///       co_await Seconds(seconds);
///       Task shrink = Shrink();
///       co_await shrink;  // runs as a part of this task
///     }
///     fade_ = Start(FadeOut(0.5f));
///
/// Take arguments by value, and never make a capturing lambda a coroutine: both would dangle.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      void await_suspend(Coroutine finished) noexcept;
    };

    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    TaskRun* run = nullptr;
    Coroutine caller;
    std::exception_ptr failure;
  };

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  struct Awaiter {
    bool await_ready() const { return coroutine.done(); }
    void await_suspend(Coroutine caller) const;
    void await_resume() const;

    Coroutine coroutine;
  };

  Awaiter operator co_await() & { return {coroutine_}; }
  /// Put the task in a variable first. Inside a co_await, GCC 12 destroys some arguments twice:
  /// lambdas that capture by value, braced aggregates and the results of ?:.
  Awaiter operator co_await() && = delete;

 private:
  friend class TaskRun;

  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// Refers to a task that was started. Dropping it leaves the task running.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(Handle<TaskRun> run) : run_(std::move(run)) {}

  bool Running() const;
  /// Ends the task where it waits. A task that stops itself goes on to its next co_await.
  void Stop() const;

 private:
  Handle<TaskRun> run_;
};

/// When in a frame a task is resumed.
enum class TaskPhase { Update, EndOfFrame };

/// The base of what a task can wait for. No wait ends in the pass in which it began.
class Wait {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Task::Coroutine waiting);
  void await_resume() const {}

  virtual TaskPhase Phase() const { return TaskPhase::Update; }
  /// Asked once a frame, from the frame after the wait began.
  virtual bool IsOver() { return true; }

 protected:
  ~Wait() = default;
};

}  // namespace engine
