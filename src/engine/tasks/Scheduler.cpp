#include "engine/tasks/Scheduler.h"

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<TaskRun>> runs;
/// The latest frame whose end-of-frame tasks have begun to run.
std::uint64_t endedFrame = 0;

}  // namespace

TaskRun::TaskRun(Task task, Describe describe)
    : task_(std::move(task)), describe_(std::move(describe)), next_(task_->coroutine_) {
  task_->coroutine_.promise().run = this;
}

void TaskRun::Stop() {
  stopped_ = true;
  if (executing_ || !task_) return;
  // Moved out first, because the destructors of its variables may stop it again.
  const Task ending = std::move(*task_);
  task_.reset();
}

/// Runs code that belongs to the task, whose variables must survive even if that code stops it.
template <class Work>
void TaskRun::Execute(Work work) {
  executing_ = true;
  const bool succeeded = LogFailure([&] { return "A task of " + describe_() + " failed"; }, work);
  executing_ = false;
  if (!succeeded || stopped_ || task_->coroutine_.done()) Stop();
}

void TaskRun::Step() {
  Execute([&] {
    wait_ = nullptr;
    while (next_ && !wait_ && !stopped_) next_.resume();
    Task::Awaiter{task_->coroutine_}.await_resume();
  });
}

void TaskRun::StepIfDue(TaskPhase phase) {
  if (stopped_ || wait_->Phase() != phase || Time::Frame() < dueFrame_) return;
  bool over = false;
  Execute([&] { over = wait_->IsOver(); });
  if (over && !stopped_) Step();
}

void TaskRun::Suspend(std::coroutine_handle<> waiting, Wait& wait) {
  next_ = waiting;
  wait_ = &wait;
  dueFrame_ = (wait.Phase() == TaskPhase::EndOfFrame ? endedFrame : Time::Frame()) + 1;
}

TaskRun& Scheduler::Add(Task task, TaskRun::Describe describe) {
  return *runs.emplace_back(std::make_unique<TaskRun>(std::move(task), std::move(describe)));
}

void Scheduler::ResumeDue(TaskPhase phase) {
  if (phase == TaskPhase::EndOfFrame) endedFrame = Time::Frame();
  // Tasks started meanwhile are appended, and are not due in this pass.
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->StepIfDue(phase);
  std::erase_if(runs, [](const auto& run) { return run->Finished(); });
}

}  // namespace engine
