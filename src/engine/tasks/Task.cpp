/*
 * Passes control between a task and the tasks it awaits by telling their shared TaskRun what to
 * resume next, instead of resuming it directly.
 */
#include "engine/tasks/Task.h"

#include "engine/tasks/Scheduler.h"

namespace engine {

void Task::promise_type::ReturnToCaller::await_suspend(Coroutine finished) noexcept {
  // The outermost task has no caller, so the null handle ends the loop in TaskRun::Step.
  finished.promise().run->ContinueWith(finished.promise().caller);
}

void Task::Awaiter::await_suspend(Coroutine caller) const {
  promise_type& promise = coroutine.promise();
  promise.run = caller.promise().run;
  promise.caller = caller;
  promise.run->ContinueWith(coroutine);
}

void Task::Awaiter::await_resume() const {
  if (const auto& failure = coroutine.promise().failure) std::rethrow_exception(failure);
}

bool TaskHandle::Running() const { return run_ && run_->Running(); }

void TaskHandle::Stop() const {
  if (run_) run_->Stop();
}

void Wait::await_suspend(Task::Coroutine waiting) {
  waiting.promise().run->Suspend(waiting, *this);
}

}  // namespace engine
