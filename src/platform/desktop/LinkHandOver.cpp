/*
 * Passes a link from one process to another of the same user, over a Unix socket in the data
 * folder. The receiving side binds the socket and runs Listen on a thread of its own, which serves
 * one connection at a time and posts each accepted link to the main thread. Send is the other
 * side: it writes the link, closes its writing half and waits for a one-byte answer. A pipe wakes
 * the listener when it has to end.
 */
#include "platform/desktop/LinkHandOver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/base/MainThread.h"
#include "platform/LinkInbox.h"

namespace platform {
namespace {

constexpr auto kSocketName = "links";
constexpr char kTaken = 'k';
/// How long either side waits for the other before giving up on it.
constexpr int kPatienceMs = 2000;

[[noreturn]] void Fail(const char* action) {
  throw std::system_error(errno, std::generic_category(), action);
}

/// The name is reached through the open folder, so that it fits in an address however long the
/// folder's path is.
sockaddr_un AddressIn(int folder) {
  // The path takes at most 31 bytes with its terminator, well within sun_path. It holds only while
  // the folder's descriptor is open, and only in this process.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = "/proc/self/fd/" + std::to_string(folder) + "/" + kSocketName;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

bool WaitFor(int descriptor, short events) {
  pollfd entry{descriptor, events, 0};
  // False on a timeout or an error. A peer that has closed counts as readable, and the read then
  // returns 0.
  return poll(&entry, 1, kPatienceMs) == 1 && (entry.revents & events);
}

bool FromSameUser(int connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  // The kernel records these credentials when the connection is made, so the peer cannot choose
  // them.
  return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

/// A link is one line of printable text.
bool Printable(std::string_view link) {
  return !link.empty() &&
         std::ranges::none_of(link, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

}  // namespace

LinkHandOver::LinkHandOver(const std::filesystem::path& folder) {
  try {
    folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) Fail("cannot open the data folder");
    // Non-blocking, because a connection that poll announced may be gone before accept4 takes it,
    // which would otherwise leave Listen stuck there.
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket_ < 0 || pipe2(wake_, O_CLOEXEC) < 0) Fail("cannot listen for links");
    // A name left by a game that died is stale: this process has the folder now.
    unlinkat(folder_, kSocketName, 0);
    const sockaddr_un address = AddressIn(folder_);
    // The mode is narrowed to the owner before listen, and until then no one can connect.
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 ||
        fchmodat(folder_, kSocketName, S_IRUSR | S_IWUSR, 0) < 0 || listen(socket_, 4) < 0) {
      Fail("cannot listen for links");
    }
    // Started last, when all that Listen uses is in place.
    listener_ = std::thread(&LinkHandOver::Listen, this);
  } catch (...) {
    // The destructor does not run for a constructor that throws.
    Close();
    throw;
  }
}

LinkHandOver::~LinkHandOver() {
  if (listener_.joinable()) {
    // Listen looks only at whether the pipe is readable, so the byte's value does not matter. The
    // descriptors must stay open until the join.
    const char stop = 0;
    (void)!write(wake_[1], &stop, 1);
    listener_.join();
  }
  Close();
}

void LinkHandOver::Close() {
  // The name is removed through the folder's descriptor, so this comes before the loop closes it.
  if (folder_ >= 0 && socket_ >= 0) unlinkat(folder_, kSocketName, 0);
  for (int* descriptor : {&socket_, &wake_[0], &wake_[1], &folder_}) {
    if (*descriptor >= 0) close(*descriptor);
    *descriptor = -1;
  }
}

void LinkHandOver::Listen() {
  while (true) {
    pollfd entries[] = {{socket_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(entries, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (entries[1].revents) return;
    const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Serve(connection);
    close(connection);
  }
}

void LinkHandOver::Serve(int connection) {
  if (!FromSameUser(connection)) return;
  std::string link;
  char buffer[4096];
  // The sender marks the end of the link by closing its writing half. Reading goes one piece past
  // the limit at most, which is enough to tell that a link is too long.
  while (link.size() <= kMaxLinkBytes && WaitFor(connection, POLLIN)) {
    const ssize_t count = read(connection, buffer, sizeof buffer);
    if (count <= 0) break;
    link.append(buffer, count);
  }
  // Removed before the size check, so a link of exactly kMaxLinkBytes may still end in a newline.
  if (link.ends_with('\n')) link.pop_back();
  if (link.size() > kMaxLinkBytes || !Printable(link)) return;
  engine::MainThread::Post([link] { LinkInbox::Deliver(link); });
  // Sent only once the link is queued. A refused link gets no answer, just a closed connection.
  send(connection, &kTaken, 1, MSG_NOSIGNAL);
}

bool LinkHandOver::Send(const std::filesystem::path& folder, std::string_view link) {
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return false;
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un address = AddressIn(directory);
  bool taken = false;
  if (connection >= 0 &&
      connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    std::string_view rest = link;
    while (!rest.empty()) {
      const ssize_t count = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
      if (count <= 0) break;
      rest.remove_prefix(count);
    }
    // Without this, Serve would go on waiting for more of the link.
    shutdown(connection, SHUT_WR);
    char answer = 0;
    // True only if the whole link went out and the listener confirmed it. An empty link is refused
    // there, so it gives false.
    taken = rest.empty() && WaitFor(connection, POLLIN) && read(connection, &answer, 1) == 1 &&
            answer == kTaken;
  }
  if (connection >= 0) close(connection);
  close(directory);
  return taken;
}

}  // namespace platform
