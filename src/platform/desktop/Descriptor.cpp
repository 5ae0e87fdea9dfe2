#include "platform/desktop/Descriptor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

/// Repeats a system call that a signal interrupts, such as the one that asks the game to quit.
auto Uninterrupted(const auto& call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace

Descriptor::Descriptor(std::filesystem::path path, int flags)
    : path_(std::move(path)),
      number_(Uninterrupted([&] { return open(path_.c_str(), flags | O_CLOEXEC, 0600); })) {
  if (number_ < 0) Fail("open");
}

Descriptor::~Descriptor() { close(number_); }

std::string Descriptor::ReadAll() {
  std::string bytes;
  std::array<char, 65536> block;
  while (true) {
    const ssize_t count = Uninterrupted([&] { return read(number_, block.data(), block.size()); });
    if (count < 0) Fail("read");
    if (count == 0) return bytes;
    bytes.append(block.data(), count);
  }
}

void Descriptor::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = Uninterrupted([&] { return write(number_, bytes.data(), bytes.size()); });
    if (count < 0) Fail("write");
    bytes.remove_prefix(count);
  }
}

void Descriptor::Sync() {
  // EINVAL: this file system has no such thing, and there is nothing more to be done.
  if (Uninterrupted([&] { return fsync(number_); }) < 0 && errno != EINVAL) Fail("sync");
}

bool Descriptor::TryLock(bool shared) {
  struct flock wholeFile {};
  wholeFile.l_type = shared ? F_RDLCK : F_WRLCK;
  if (fcntl(number_, F_SETLK, &wholeFile) == 0) return true;
  if (errno != EAGAIN && errno != EACCES) Fail("lock");
  return false;
}

void Descriptor::Fail(std::string_view action) const {
  const std::error_code cause(errno, std::generic_category());
  throw std::system_error(cause, fmt::format("cannot {} {}", action, path_.string()));
}

}  // namespace platform
