/*
 * Starts web requests and lets the caller poll them. A request that cannot be sent gets a finished
 * response through Ended(), so callers handle refusals and real answers alike through Done() and
 * Response(). Other requests go to the current Http service with a stop token that the request's
 * destructor triggers.
 */
#include "platform/Http.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Device.h"

namespace platform {
namespace {

using Result = HttpResponse::Result;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Folds ASCII letters only, whatever the locale.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

bool IsWebAddress(std::string_view url) {
  // substr shortens itself for a short text, which then simply fails to match. A NUL byte is
  // refused, since code taking C strings would see the address end there.
  return url.find('\0') == url.npos && (EqualIgnoringCase(url.substr(0, 7), "http://") ||
                                        EqualIgnoringCase(url.substr(0, 8), "https://"));
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualIgnoringCase(key, name)) return value;
  }
  return {};
}

HttpRequest::HttpRequest(const std::string& url, const HttpLimits& limits) {
  // Tested first, so a bad address without a network reports ConnectionError, not NotSent.
  if (!Device::Current().reachable) {
    response_ = Http::Ended({Result::ConnectionError, "The device has no network"});
  } else if (!IsWebAddress(url)) {
    response_ = Http::Ended({Result::NotSent, "The address is no http or https one"});
  } else {
    response_ = Http::Current().Get(url, limits, abandon_.get_token());
  }
}

bool HttpRequest::Done() const {
  // A zero wait only polls, so this never blocks a frame.
  return response_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const HttpResponse& HttpRequest::Response() const {
  if (!Done()) throw std::logic_error("the request is still under way; wait until it is Done()");
  return response_.get();
}

std::future<HttpResponse> Http::Ended(HttpResponse response) {
  std::promise<HttpResponse> promise;
  // The value stays in the state shared with the future, so it survives the promise's destruction
  // on return.
  promise.set_value(std::move(response));
  return promise.get_future();
}

}  // namespace platform
