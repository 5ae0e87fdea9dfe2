#pragma once

#include <atomic>
#include <filesystem>
#include <string_view>
#include <thread>

namespace platform {

/// Lets a second launch on a data folder give its link to the game that has that folder, and then
/// end. Whatever arrives is outside input: one link a connection, of bounded length, from a process
/// of the same user, handed to the LinkInbox on the main thread.
class LinkHandOver {
 public:
  static constexpr std::size_t kMaxLinkBytes = 16384;

  /// Listens in the folder, which this process must have locked. Throws std::system_error.
  explicit LinkHandOver(const std::filesystem::path& folder);
  /// Stops listening and waits for the listener.
  ~LinkHandOver();
  LinkHandOver(const LinkHandOver&) = delete;

  /// Whether a game listened in the folder and took the link.
  static bool Send(const std::filesystem::path& folder, std::string_view link);

 private:
  void Close();
  void Listen();
  void Serve(int connection);

  int folder_ = -1;
  int socket_ = -1;
  int wake_[2] = {-1, -1};
  std::thread listener_;
};

}  // namespace platform
