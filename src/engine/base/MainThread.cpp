/*
 * Queues work from any thread and runs it on the main one. RunPosted takes the queue as a batch,
 * and can wait before and after it until the count of Awaited objects falls to zero. One mutex
 * guards both the queue and that count.
 */
#include "engine/base/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Whichever thread initialises this variable counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();
std::mutex mutex;
/// Never destroyed: a thread that nobody waits for may post while the program ends.
auto& posted = *new std::vector<std::function<void()>>;
/// Likewise for the work awaited.
auto& awaitedEnded = *new std::condition_variable;
int awaited = 0;
std::chrono::nanoseconds awaitedWait{0};

void AwaitAnswers() {
  if (awaitedWait > std::chrono::nanoseconds(0) && !MainThread::WaitForAwaited(awaitedWait)) {
    Log::Warning("A frame went on while work handed to another thread was still awaited");
  }
}

}  // namespace

bool MainThread::IsCurrent() { return std::this_thread::get_id() == mainThread; }

void MainThread::Post(std::function<void()> work) {
  const std::scoped_lock lock(mutex);
  posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
  AwaitAnswers();
  std::vector<std::function<void()>> batch;
  {
    const std::scoped_lock lock(mutex);
    // Swapping lets the work run without the lock, so it may call Post itself; what it posts stays
    // for the next call.
    batch.swap(posted);
  }
  for (const auto& work : batch) {
    LogFailure([] { return "Work posted to the main thread failed"; }, work);
  }
  if (!batch.empty()) AwaitAnswers();
}

void MainThread::SetAwaitedWait(std::chrono::nanoseconds longest) { awaitedWait = longest; }

MainThread::Awaited::Awaited() {
  const std::scoped_lock lock(mutex);
  ++awaited;
}

MainThread::Awaited::~Awaited() {
  {
    // Changing the count under the lock keeps a waiter from missing the change between its test
    // and its sleep.
    const std::scoped_lock lock(mutex);
    --awaited;
  }
  awaitedEnded.notify_all();
}

bool MainThread::WaitForAwaited(std::chrono::nanoseconds longest) {
  std::unique_lock lock(mutex);
  return awaitedEnded.wait_for(lock, longest, [] { return awaited == 0; });
}

}  // namespace engine
