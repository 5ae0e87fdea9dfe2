#include "game/core/Saves/FaultyDisk.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <utility>

namespace game {
namespace {

using Fault = FaultyDisk::Fault;

constexpr std::size_t kMostBytesAWrite = 32;

struct Watch {
  Fault fault;
  int atCall;
  std::vector<std::string> calls{};
  /// The names of the files that were opened while watching; no other is touched.
  std::map<int, std::string> files{};
};

thread_local Watch* watch = nullptr;

std::string NameOf(const char* path) { return std::filesystem::path(path).filename(); }

bool IsWatched(int file) { return watch && watch->files.contains(file); }

/// Notes a call, and answers whether it is to fail, with errno set.
bool Fails(const std::string& call, const std::string& name, bool interruptible = true) {
  const int index = static_cast<int>(watch->calls.size());
  watch->calls.push_back(call + " " + name);
  if (watch->fault == Fault::None || index < watch->atCall) return false;
  if (index > watch->atCall && watch->fault != Fault::BreaksDown) return false;
  if (watch->fault == Fault::Killed) std::raise(SIGKILL);
  errno = watch->fault == Fault::Interrupted ? EINTR : EIO;
  return errno == EIO || interruptible;
}

/// Calls the C library's own function of that name.
template <class Result, class... Args>
Result Real(const char* name, Args... args) {
  return reinterpret_cast<Result (*)(Args...)>(dlsym(RTLD_NEXT, name))(args...);
}

}  // namespace

FaultyDisk::FaultyDisk(Fault fault, int atCall) { watch = new Watch{fault, atCall}; }

FaultyDisk::~FaultyDisk() { delete std::exchange(watch, nullptr); }

const std::vector<std::string>& FaultyDisk::Calls() const { return watch->calls; }

// These take the C library's names for the whole test program, and for the libraries that it loads.
int Open(const char* path, int flags, mode_t mode) asm("open");
ssize_t Read(int file, void* bytes, std::size_t count) asm("read");
ssize_t Write(int file, const void* bytes, std::size_t count) asm("write");
int Sync(int file) asm("fsync");
int Close(int file) asm("close");
int Rename(const char* from, const char* to) asm("rename");
int Remove(const char* path) asm("remove");

int Open(const char* path, int flags, mode_t mode) {
  if (watch && Fails("open", NameOf(path))) return -1;
  const int file = Real<int>("open", path, flags, mode);
  if (watch && file >= 0) watch->files[file] = NameOf(path);
  return file;
}

ssize_t Read(int file, void* bytes, std::size_t count) {
  if (IsWatched(file) && Fails("read", watch->files[file])) return -1;
  return Real<ssize_t>("read", file, bytes, count);
}

ssize_t Write(int file, const void* bytes, std::size_t count) {
  if (IsWatched(file)) {
    if (Fails("write", watch->files[file])) return -1;
    count = std::min(count, kMostBytesAWrite);
  }
  return Real<ssize_t>("write", file, bytes, count);
}

int Sync(int file) {
  if (IsWatched(file) && Fails("fsync", watch->files[file])) return -1;
  return 0;  // No test could tell, and on a slow disk their thousands of syncs would take minutes.
}

int Close(int file) {
  // A file is closed even when that is reported to fail.
  const bool fails = IsWatched(file) && Fails("close", watch->files.extract(file).mapped());
  const int result = Real<int>("close", file);
  return fails ? -1 : result;
}

int Rename(const char* from, const char* to) {
  if (watch && Fails("rename", NameOf(to), false)) return -1;
  return Real<int>("rename", from, to);
}

int Remove(const char* path) {
  if (watch && Fails("remove", NameOf(path), false)) return -1;
  return Real<int>("remove", path);
}

}  // namespace game
