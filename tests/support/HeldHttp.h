#pragma once

#include <deque>

#include "platform/Http.h"

namespace support {

/// Stands in for the network, and keeps each request until the test answers it.
struct HeldHttp final : platform::Http {
  struct Request {
    std::string url;
    std::promise<platform::HttpResponse> response{};
  };

  std::future<platform::HttpResponse> Get(const std::string& url, const platform::HttpLimits&,
                                          std::stop_token) override {
    requests.push_back({url});
    return requests.back().response.get_future();
  }

  /// Answers the oldest request, and tells its address. Throws if there is none.
  std::string Answer(platform::HttpResponse response) {
    Request request = std::move(requests.at(0));
    requests.pop_front();
    request.response.set_value(std::move(response));
    return request.url;
  }

  std::deque<Request> requests;
};

}  // namespace support
