/*
 * Runs the check of the services and holds actions back until it succeeds. The answer is posted to
 * the main thread, where ApplyAnswer updates the shared flags, raises the signals and calls the
 * callback. An action that comes too early waits in a task of the gate instance, which watches
 * DependenciesValid rather than the signals.
 */
#include "services/Gate/Firebase_Template.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

using engine::MainThread;
using Gate = Firebase_Template;

void ApplyAnswer(Gate::Status status, const std::function<void()>& callback) {
  const bool available = status == Gate::Status::Available;
  // Both flags are set before the signals, so listeners and the callback already see the new
  // state.
  Gate::Checking = false;
  Gate::DependenciesValid = available;
  if (!available) {
    engine::Log::Error(
        fmt::format("Not all of the services' dependencies could be resolved: {}", NameOf(status)));
  }
  Gate::OnDependenciesChecked.Emit(status);
  if (available) Gate::OnDependenciesValid.Emit();
  if (callback) callback();
}

engine::Task RunWhenValid(std::function<void()> act) {
  co_await engine::Until([] { return Gate::DependenciesValid.load(); });
  co_await engine::NextFrame();
  if (act) act();
}

}  // namespace

void Firebase_Template::Initialize(std::function<void()> callback) {
  DependenciesValid = false;
  Checking = true;
  platform::ServiceCheck::Current().Run([callback = std::move(callback)](Status status) {
    MainThread::Post([status, callback] { ApplyAnswer(status, callback); });
  });
}

void Firebase_Template::DoFirebaseAction(std::function<void()> act) {
  if (!act) return;
  if (DependenciesValid) return act();
  // The repeated call tests the gate again, as it may have become valid before the main thread
  // gets to it.
  if (!MainThread::IsCurrent()) return MainThread::Post([act] { DoFirebaseAction(act); });
  if (const auto gate = instance()) return gate->WaitDependencies(std::move(act));
  engine::Log::Error(
      "A service action was attempted without resolved dependencies and without a gate instance");
}

void Firebase_Template::WaitDependencies(std::function<void()> act) {
  Start(RunWhenValid(std::move(act)));
}

}  // namespace game
