#include <csignal>
#include <functional>
#include <list>
#include <thread>

#include "platform/Http.h"
#include "platform/desktop/HttpTransfer.h"

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

/// The thread of one request, which ends when that does. Destroying it stops it.
class Worker {
 public:
  Worker(const std::string& url, const HttpLimits& limits, std::stop_token abandoned)
      : thread_([this, url, limits](std::stop_token stop) { Run(url, limits, std::move(stop)); }),
        onAbandoned_(std::move(abandoned), [this] { thread_.request_stop(); }) {}

  std::future<HttpResponse> TakeResponse() { return std::move(response_); }
  bool EndsBy(Steady::time_point deadline) const {
    return ended_.wait_until(deadline) == std::future_status::ready;
  }

 private:
  void Run(const std::string& url, const HttpLimits& limits, std::stop_token stop) {
    // A peer that hangs up must not end the game with SIGPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    respond_.set_value(TransferHttp(url, limits, std::move(stop)));
    end_.set_value();
  }

  std::promise<HttpResponse> respond_;
  std::future<HttpResponse> response_ = respond_.get_future();
  std::promise<void> end_;
  std::future<void> ended_ = end_.get_future();
  std::jthread thread_;
  std::stop_callback<std::function<void()>> onAbandoned_;
};

class DesktopHttp final : public Http {
 public:
  std::future<HttpResponse> Get(const std::string& url, const HttpLimits& limits,
                                std::stop_token abandoned) override {
    if (!workers_) workers_ = &StartUp();
    workers_->remove_if([](const Worker& worker) { return worker.EndsBy(Steady::now()); });
    try {
      return workers_->emplace_back(url, limits, std::move(abandoned)).TakeResponse();
    } catch (const std::system_error& noThread) {
      return Ended({HttpResponse::Result::NotSent, noThread.what()});
    }
  }

  void WaitUntilIdle(std::chrono::nanoseconds longest) override {
    if (!workers_ || workers_->empty()) return;
    const Steady::time_point deadline = Steady::now() + longest;
    workers_->remove_if([&](const Worker& worker) { return worker.EndsBy(deadline); });
  }

 private:
  /// The list is made after the TLS library has started, so that at exit the workers are stopped
  /// before that library is taken down.
  static std::list<Worker>& StartUp() {
    PrepareHttpTransfers();
    static std::list<Worker> workers;
    return workers;
  }

  /// Null until the first request: a game that makes none pays nothing.
  std::list<Worker>* workers_ = nullptr;
};

}  // namespace

std::unique_ptr<Http> Http::MakeNative() { return std::make_unique<DesktopHttp>(); }

}  // namespace platform
