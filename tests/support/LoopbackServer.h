#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace support {

/// A web server on this machine that answers from a script. It is a process of its own and adds no
/// thread to the test, so a journey can make one and then launch the game. Make it before the first
/// request.
///
///     LoopbackServer server({{"/time", {.headers = {"Date: ..."}}}, {"/slow", {.silent = true}}});
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    /// Whole lines. The body's length is added.
    std::vector<std::string> headers{};
    std::string body{};
    /// Takes the request, and never answers it.
    bool silent = false;
  };
  /// By path. Any other path gives 404.
  using Script = std::map<std::string, Reply>;

  explicit LoopbackServer(std::initializer_list<Script::value_type> script);
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer();

  std::string Url(std::string_view path) const;
  /// The paths asked for so far, by any process.
  std::vector<std::string> Requests() const;

 private:
  [[noreturn]] void Serve(int listener, const Script& script) const;

  TempFolder folder_;
  int port_ = 0;
  pid_t process_ = 0;
};

}  // namespace support
