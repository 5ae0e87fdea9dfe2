#include "engine/base/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::scoped_lock lock(mutex);
  posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
  std::vector<std::function<void()>> batch;
  {
    const std::scoped_lock lock(mutex);
    batch.swap(posted);
  }
  for (const auto& work : batch) {
    LogFailure([] { return "Work posted to the main thread failed"; }, work);
  }
}

}  // namespace engine
