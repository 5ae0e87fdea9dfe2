#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {

/// One started task, with all the tasks that it awaits.
class TaskRun : public Tracked {
 public:
  /// Names the task's owner in an error.
  using Describe = std::function<std::string()>;

  TaskRun(Task task, Describe describe);

  bool Running() const { return !stopped_; }
  /// Nothing of it remains to run or to be destroyed.
  bool Finished() const { return !task_; }
  void Stop();

  /// Runs up to the next wait.
  void Step();
  void StepIfDue(TaskPhase phase);
  /// From a coroutine that is suspending: what Step resumes next, if anything. Going back through
  /// Step keeps the stack flat however many tasks end without waiting.
  void ContinueWith(std::coroutine_handle<> next) { next_ = next; }
  void Suspend(std::coroutine_handle<> waiting, Wait& wait);

 private:
  template <class Work>
  void Execute(Work work);

  std::optional<Task> task_;
  Describe describe_;
  std::coroutine_handle<> next_;
  Wait* wait_ = nullptr;
  std::uint64_t dueFrame_ = 0;
  bool executing_ = false;
  bool stopped_ = false;
};

/// Resumes tasks, in the order in which they were started. Game code starts them through Component.
class Scheduler {
 public:
  /// The caller takes the first step.
  static TaskRun& Add(Task task, TaskRun::Describe describe);
  static void ResumeDue(TaskPhase phase);
};

}  // namespace engine
