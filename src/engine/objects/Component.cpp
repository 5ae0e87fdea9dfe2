/*
 * Runs a component's hooks by comparing what its flags call for with what has already happened. A
 * change of its own enabled flag or of its object's activity ends in Reconcile, which creates,
 * enables or disables as needed and stops the tasks of an inactive object.
 */
#include "engine/objects/Component.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

std::string Component::Describe() const {
  return TypeName(typeid(*this)) + " on " + owner_->Path();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Reconcile();
}

void Component::Destroy() { World::DestroyLater(*this); }

TaskHandle Component::Start(Task task) {
  if (!owner_->IsActiveInHierarchy() || leaving_) {
    Log::Error(Describe() + " cannot start a task: its object is inactive");
    return {};
  }
  std::erase_if(tasks_, [](const TaskHandle& each) { return !each.Running(); });
  TaskRun& run = Scheduler::Add(std::move(task), [this] { return Describe(); });
  // Listed before its first step, which may already deactivate the object.
  const TaskHandle handle = tasks_.emplace_back(run);
  run.Step();
  return handle;
}

void Component::StopAllTasks() {
  for (const TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
}

void Component::LogHookFailure() const {
  Log::Error(Describe() + " failed: " + CurrentExceptionMessage());
}

void Component::CreateIfDue() {
  if (stage_ != Stage::Fresh || !owner_->IsActiveInHierarchy() || leaving_) return;
  // Keeps a nested Reconcile from creating again, or from enabling before OnCreated has returned.
  stage_ = Stage::Creating;
  Call(&Component::OnCreated);
  stage_ = Stage::Created;
}

void Component::Reconcile() {
  CreateIfDue();
  // Asked again after creation, since OnCreated may have deactivated the object.
  const auto active = [&] { return owner_->IsActiveInHierarchy() && !leaving_; };
  if (!active()) StopAllTasks();

  const bool live = active() && enabled_ && stage_ == Stage::Created;
  if (live == live_) return;
  // Set before the hook, so that a nested call does not repeat it.
  live_ = live;
  if (live && !started_) World::StartLater(*this);
  Call(live ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::StartIfDue() {
  if (live_ && !std::exchange(started_, true)) Call(&Component::OnStart);
}

void Component::NotifyDestroyed() {
  // A component that was never created gets no OnDestroyed, and a second call does nothing.
  if (std::exchange(stage_, Stage::Destroyed) == Stage::Created) Call(&Component::OnDestroyed);
}

}  // namespace engine
