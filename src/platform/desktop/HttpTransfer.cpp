/*
 * Carries out an HTTP GET with libcurl on the calling thread, within limits on time, redirects and
 * size. Configure sets the options, Drive runs the transfer until it ends or a stop is requested,
 * and Conclude turns the outcome into a response. Meanwhile libcurl calls back into TakeHeader and
 * TakeBody, which fill that response and can end the transfer early.
 */
#include "platform/desktop/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

using Result = HttpResponse::Result;

constexpr const char* kProtocols = "http,https";
/// For the headers of all the responses of one transfer together.
constexpr std::size_t kMostHeaderBytes = 256 << 10;

std::string_view Trimmed(std::string_view text) {
  // Text that is all blanks comes out empty: the prefix removed is the whole text, and npos + 1
  // wraps to 0.
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Good for a single Run, which moves the response out and does not reset the header count.
class Transfer {
 public:
  explicit Transfer(const HttpLimits& limits) : limits_(limits) {}

  HttpResponse Run(const std::string& url, std::stop_token stop) {
    if (!multi_ || !easy_ || !Configure(url) ||
        curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) {
      return {Result::NotSent, "The request could not be set up"};
    }
    const CURLcode outcome = Drive(std::move(stop));
    curl_multi_remove_handle(multi_.get(), easy_.get());
    return Conclude(outcome);
  }

 private:
  template <class Value>
  bool Set(CURLoption option, Value value) {
    // The value passes through C varargs unconverted, so its type must be the one the option
    // expects. Numbers here must be long, hence 1L rather than 1.
    return curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
  }

  /// Certificates and host names are checked by default.
  bool Configure(const std::string& url) {
    return Set(CURLOPT_URL, url.c_str()) && Set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
           Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && Set(CURLOPT_FOLLOWLOCATION, 1L) &&
           Set(CURLOPT_MAXREDIRS, std::max<long>(limits_.redirects, 0)) &&
           // To libcurl, zero would mean no limit.
           Set(CURLOPT_TIMEOUT_MS, std::max<long>(limits_.time.count(), 1)) &&
           Set(CURLOPT_NOSIGNAL, 1L) &&
           // A name lookup cannot be interrupted. This leaves it to end by itself.
           Set(CURLOPT_QUICK_EXIT, 1L) &&
           Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::TakeHeader>) &&
           Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::TakeBody>) &&
           Set(CURLOPT_HEADERDATA, this) && Set(CURLOPT_WRITEDATA, this);
  }

  CURLcode Drive(std::stop_token stop) {
    // A stop may come from another thread, and curl_multi_wakeup is the call that libcurl allows
    // from there. A wakeup that comes between the loop's check and the poll is not lost: it makes
    // that poll return at once.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    constexpr int kLongestSleepMs = 60'000;  // libcurl wakes sooner whenever it has work.
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi_.get(), &count) == CURLM_OK) {
      // The result is copied out here because the message does not outlive the removal of the
      // handle in Run.
      if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) return end->data.result;
      if (curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr) != CURLM_OK) break;
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  HttpResponse Conclude(CURLcode outcome) {
    // This is what libcurl reports when Receive returns less than it was given, as it does once a
    // limit is passed.
    if (outcome == CURLE_WRITE_ERROR) return {Result::ConnectionError, "The response is too large"};
    if (outcome != CURLE_OK) return {Result::ConnectionError, curl_easy_strerror(outcome)};
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // Any status from 200 to 299 succeeds. A 404 is an error, but its headers and body are still
    // handed over.
    if (status / 100 != 2) {
      response_.result = Result::ProtocolError;
      response_.error = fmt::format("The server answered with status {}", status);
    }
    return std::move(response_);
  }

  /// Hands what libcurl has received to `take`, which ends the transfer by answering false.
  template <bool (Transfer::*take)(std::string_view)>
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    return (static_cast<Transfer*>(self)->*take)({bytes, count}) ? count : 0;
  }

  bool TakeHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
      response_.headers.clear();  // Those were of a redirect.
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
      response_.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    // Not reset at a redirect, so a chain of responses cannot exceed the limit by sharing it out.
    headerBytes_ += line.size();
    return headerBytes_ <= kMostHeaderBytes;
  }

  bool TakeBody(std::string_view bytes) {
    // The piece is added before the check, so the body can pass the limit by one piece before the
    // transfer ends. A body of exactly the limit is accepted.
    response_.body += bytes;
    return response_.body.size() <= limits_.bodyBytes;
  }

  const HttpLimits limits_;
  HttpResponse response_;
  std::size_t headerBytes_ = 0;
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
  // Declared after the multi handle, and so cleaned up before it.
  std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

void PrepareHttpTransfers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpResponse TransferHttp(const std::string& url, const HttpLimits& limits, std::stop_token stop) {
  return Transfer(limits).Run(url, std::move(stop));
}

}  // namespace platform
