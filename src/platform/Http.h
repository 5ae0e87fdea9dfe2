#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Service.h"

namespace platform {

/// How a request ended. After redirects, all of it is of the last response.
struct HttpResponse {
  enum class Result {
    /// A status from 200 to 299.
    Success,
    /// The address is no http or https one, or the request could not be started.
    NotSent,
    /// No whole response came: no network, no such host, a bad certificate, or a limit was passed.
    ConnectionError,
    /// Any other status.
    ProtocolError,
  };

  bool Succeeded() const { return result == Result::Success; }
  /// The first header of that name, in whatever case; empty if there is none.
  std::string Header(std::string_view name) const;

  Result result = Result::Success;
  /// What went wrong, for a log. It never holds the address.
  std::string error{};
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
};

struct HttpLimits {
  /// In real time, from start to end. A caller that counts frames gives up by itself.
  std::chrono::milliseconds time = std::chrono::seconds(30);
  std::size_t bodyBytes = 1 << 20;
  int redirects = 5;
};

/// A GET that is under way from the moment it is made, and abandoned when it is destroyed. It
/// always ends, and nothing here waits for the network.
///
///     platform::HttpRequest request(url);
///     co_await engine::Until([&] { return request.Done(); });
///     if (request.Response().Succeeded()) Use(request.Response().body);
class HttpRequest {
 public:
  /// Done at once if the device is not reachable or the address is no http or https one.
  explicit HttpRequest(const std::string& url, const HttpLimits& limits = {});
  HttpRequest(const HttpRequest&) = delete;
  ~HttpRequest() { abandon_.request_stop(); }

  bool Done() const;
  /// Throws std::logic_error before Done().
  const HttpResponse& Response() const;

 private:
  std::stop_source abandon_;
  std::shared_future<HttpResponse> response_;
};

/// What carries requests. The game uses it through HttpRequest, on the main thread.
class Http : public Service<Http> {
 public:
  static std::unique_ptr<Http> MakeNative();

  /// Returns at once. The response may be set on any thread, and need not be once `abandoned` is.
  virtual std::future<HttpResponse> Get(const std::string& url, const HttpLimits& limits,
                                        std::stop_token abandoned) = 0;

  /// Blocks until no request is under way, but no longer than that. This lets a virtual clock,
  /// which would outrun every server, keep to their pace.
  virtual void WaitUntilIdle(std::chrono::nanoseconds /*longest*/) {}

  /// The response of a request that is over as soon as it is made.
  static std::future<HttpResponse> Ended(HttpResponse response);
};

}  // namespace platform
