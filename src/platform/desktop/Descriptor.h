#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// An open file or folder, which no program that this one starts inherits. Failures throw
/// std::system_error, with the path in the message.
class Descriptor {
 public:
  /// `flags` are those of open(2).
  Descriptor(std::filesystem::path path, int flags);
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;

  std::string ReadAll();
  void WriteAll(std::string_view bytes);
  /// Returns once what was written is on the disk; for a folder, the names in it.
  void Sync();
  /// False if another process has the lock. Ours ends with the descriptor or with the process,
  /// and is not passed on to a child. A shared lock, which needs no right to write, keeps out only
  /// those that are not.
  bool TryLock(bool shared = false);

 private:
  [[noreturn]] void Fail(std::string_view action) const;

  std::filesystem::path path_;
  int number_;
};

}  // namespace platform
