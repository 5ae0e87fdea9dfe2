/*
 * Runs real requests, mostly against servers on this machine, and checks what a finished
 * HttpRequest reports: the final response, or a kind of failure with its reason. A request starts
 * when it is constructed and is abandoned when it is destroyed. Its Response may be read only once
 * it is done, so Fetch waits until Http is idle, while the test of a silent server polls Done.
 * LoopbackServer records the paths asked for, which shows what did and did not reach it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "platform/Device.h"
#include "platform/Http.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using Result = HttpResponse::Result;

/// Longer than any test may take: whatever waits it out has hung.
constexpr auto kForever = 24h;

// Waits until no request at all is under way, not just its own, so it would hang beside one to a
// silent server.
HttpResponse Fetch(const std::string& url, const HttpLimits& limits = {}) {
  const HttpRequest request(url, limits);
  Http::Current().WaitUntilIdle(kForever);
  return request.Response();
}

LoopbackServer::Reply RedirectTo(const std::string& location) {
  return {.status = 302, .headers = {"Location: " + location, "Left-Behind: yes"}, .body = "moved"};
}

testing::AssertionResult Reached(const LoopbackServer& server, std::size_t count) {
  return support::Eventually([&] { return server.Requests().size() >= count; },
                             "the server has its requests");
}

TEST(HttpTest, TheResponseIsThatAtTheEndOfTheRedirects) {
  // The length is given because the zero byte would otherwise end the string after its first
  // letter.
  const std::string bytes("a\0\xFF\r\n", 5);
  const LoopbackServer server({{"/old", RedirectTo("/new?a=1")},
                               {"/new?a=1", {.headers = {"dAtE:  12:30 "}, .body = bytes}}});
  const HttpResponse response = Fetch(server.Url("/old"));
  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, bytes);
  EXPECT_EQ(response.Header("Date"), "12:30");
  EXPECT_EQ(response.Header("Left-Behind"), "");
}

TEST(HttpTest, EveryFailureEndsTheRequestAndSaysWhy) {
  const LoopbackServer server({
      {"/fits", {.body = std::string(100'000, 'x')}},
      {"/body", {.body = std::string(100'001, 'x')}},
      {"/headers", {.headers = std::vector(280, "Long: " + std::string(1000, 'x'))}},
      {"/circle", RedirectTo("/circle")},
      {"/file", RedirectTo("file:///etc/passwd")},
      {"/ftp", RedirectTo("ftp://127.0.0.1:1/")},
  });
  // The temporary server is gone by the end of this statement, which leaves an address where
  // nothing listens.
  const std::string closed = LoopbackServer({{"/", {}}}).Url("/");
  const std::tuple<std::string, Result, const char*> cases[] = {
      {server.Url("/fits"), Result::Success, ""},
      {server.Url("/missing"), Result::ProtocolError, "404"},
      {server.Url("/body"), Result::ConnectionError, "too large"},
      {server.Url("/headers"), Result::ConnectionError, "too large"},
      {server.Url("/circle"), Result::ConnectionError, "redirects"},
      {server.Url("/file"), Result::ConnectionError, "protocol"},
      {server.Url("/ftp"), Result::ConnectionError, "protocol"},
      {closed, Result::ConnectionError, "connect"},
      {"file:///etc/passwd", Result::NotSent, "address"},
      {server.Url("/fits").substr(7), Result::NotSent, "address"},
      {server.Url("/fits") + '\0', Result::NotSent, "address"},
      {"", Result::NotSent, "address"},
  };
  for (const auto& [url, result, error] : cases) {
    // The body limit is inclusive: 100,000 bytes pass and 100,001 do not.
    const HttpResponse response = Fetch(url, {.bodyBytes = 100'000, .redirects = 2});
    EXPECT_EQ(response.result, result) << url;
    EXPECT_THAT(response.error, HasSubstr(error)) << url;
  }
  // The first request and the two redirects allowed make three; the third answer is one redirect
  // too many.
  EXPECT_THAT(server.Requests(), testing::Contains("/circle").Times(3));
}

TEST(HttpTest, ADeviceWithoutANetworkFailsAtOnce) {
  const LoopbackServer server({{"/", {}}});
  Device::Current().reachable = false;
  // Response throws for a request that is not done, and nothing waits here, so the failure must be
  // there as soon as the constructor returns.
  EXPECT_EQ(HttpRequest(server.Url("/")).Response().result, Result::ConnectionError);
  EXPECT_THAT(server.Requests(), ElementsAre());
}

TEST(HttpTest, ASilentServerHoldsUpNeitherTheCallerNorOtherRequests) {
  const LoopbackServer server({{"/silent", {.silent = true}}, {"/", {}}});
  {
    // Its limit of a day cannot end it within the test; leaving this block does, by destroying it
    // while it waits.
    const HttpRequest waiting(server.Url("/silent"), {.time = kForever});
    ASSERT_TRUE(Reached(server, 1));
    const HttpRequest answered(server.Url("/"));
    const HttpRequest limited(server.Url("/silent"), {.time = 20ms});
    ASSERT_TRUE(support::Eventually([&] { return answered.Done() && limited.Done(); },
                                    "the answered and the limited requests end"));
    EXPECT_TRUE(answered.Response().Succeeded());
    EXPECT_THAT(limited.Response().error, HasSubstr("Timeout"));
    EXPECT_FALSE(waiting.Done());
    EXPECT_THROW(waiting.Response(), std::logic_error);
  }
  Http::Current().WaitUntilIdle(kForever);  // The abandoned request is over.
}

TEST(HttpTest, AProgramCanEndWithARequestUnderWay) {
  const LoopbackServer server({{"/silent", {.silent = true}}});
  const auto leave = [&] {
    // std::exit runs the destructors of statics but not of locals, so the request is still under
    // way while the program shuts down. EXPECT_EXIT runs this in a child process.
    const HttpRequest neverDestroyed(server.Url("/silent"), {.time = kForever});
    ASSERT_TRUE(Reached(server, 1));
    std::exit(EXIT_SUCCESS);
  };
  EXPECT_EXIT(leave(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(HttpTest, ACertificateThatNobodyVouchesForIsRefused) {
  const support::TempFolder folder;
  std::filesystem::current_path(folder.Path());
  const std::unique_ptr<FILE, int (*)(FILE*)> server(
      popen("openssl req -x509 -newkey ed25519 -noenc -subj /CN=127.0.0.1"
            " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem 2>log &&"
            " openssl s_server -key key.pem -cert cert.pem -accept 127.0.0.1:0 -naccept 1 -www"
            " -no_dhe 2>log",
            "r"),
      pclose);
  int port = 0;
  ASSERT_EQ(std::fscanf(server.get(), "ACCEPT 127.0.0.1:%d", &port), 1);

  const HttpResponse response = Fetch(fmt::format("https://127.0.0.1:{}/", port));
  EXPECT_EQ(response.result, Result::ConnectionError);
  EXPECT_THAT(response.error, HasSubstr("peer certificate"));
}

}  // namespace
}  // namespace platform
