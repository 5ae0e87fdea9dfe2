/*
 * Forks an HTTP server whose child process takes one connection at a time, reads the request and
 * answers it from the script, or with 404 if the path is not there. Parent and child share no
 * memory after the fork, so the paths asked for travel through a file in the temporary folder,
 * which Requests() reads back.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace support {
namespace {

constexpr const char* kRequestsFile = "requests";

int Checked(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), "loopback server");
  return result;
}

/// Reads a request to its end, and answers its path; empty if the client left first.
std::string ReadPath(int client) {
  std::string request;
  for (char byte; !request.ends_with("\r\n\r\n"); request += byte) {
    if (read(client, &byte, 1) != 1) return {};
  }
  std::string method, path;
  std::istringstream(request) >> method >> path;
  return path;
}

void Answer(int client, const LoopbackServer::Reply& reply) {
  std::string text = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\nContent-Length: {}\r\n",
                                 reply.status, reply.body.size());
  for (const std::string& header : reply.headers) text += header + "\r\n";
  text += "\r\n" + reply.body;
  // MSG_NOSIGNAL keeps a client that has already hung up from ending the server with SIGPIPE.
  send(client, text.data(), text.size(), MSG_NOSIGNAL);
  close(client);
}

}  // namespace

LoopbackServer::LoopbackServer(std::initializer_list<Script::value_type> script) {
  const int listener = Checked(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is still 0 here, so the kernel picks a free one, which getsockname then reads back.
  Checked(bind(listener, reinterpret_cast<sockaddr*>(&address), size));
  Checked(listen(listener, SOMAXCONN));
  Checked(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size));
  port_ = ntohs(address.sin_port);

  // The socket already listens, so a client that connects before the child reaches accept waits in
  // the queue and is not refused.
  process_ = Checked(fork());
  if (process_ == 0) Serve(listener, script);
  close(listener);
}

LoopbackServer::~LoopbackServer() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
  std::ifstream requests(folder_.Path() / kRequestsFile);
  return {std::istream_iterator<std::string>(requests), {}};
}

void LoopbackServer::Serve(int listener, const Script& script) const {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
  std::ofstream requests(folder_.Path() / kRequestsFile);
  for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
    const std::string path = ReadPath(client);
    // Flushed before the answer goes out, so a client that has its reply finds its path in
    // Requests().
    requests << path << std::endl;
    const Reply reply = script.contains(path) ? script.at(path) : Reply{.status = 404};
    if (!reply.silent) Answer(client, reply);
  }
  // Ends the child without returning into the test's code or flushing output buffers copied from
  // it.
  _exit(EXIT_FAILURE);
}

}  // namespace support
