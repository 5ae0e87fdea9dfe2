#include "engine/tasks/Task.h"

#include "engine/tasks/Scheduler.h"

namespace engine {

std::coroutine_handle<> Task::promise_type::ReturnToCaller::await_suspend(
    Coroutine finished) noexcept {
  const promise_type& promise = finished.promise();
  if (promise.caller && promise.run->Running()) return promise.caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Coroutine caller) {
  promise_type& promise = coroutine_.promise();
  promise.run = caller.promise().run;
  promise.caller = caller;
  if (promise.run->Running()) return coroutine_;
  return std::noop_coroutine();
}

void Task::await_resume() const {
  if (const auto& failure = coroutine_.promise().failure) std::rethrow_exception(failure);
}

bool TaskHandle::Running() const { return run_ && run_->Running(); }

void TaskHandle::Stop() const {
  if (run_) run_->Stop();
}

void Wait::await_suspend(Task::Coroutine waiting) {
  waiting.promise().run->Suspend(waiting, *this);
}

}  // namespace engine
