#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string_view>
#include <thread>

namespace support {

/// Longer than anything that a test waits for takes on the most loaded machine: what is not done by
/// then has hung.
inline constexpr std::chrono::seconds kPatience{30};

/// Looks at `holds` every millisecond until it is true, for at most `patience`. For what another
/// thread or process does in real time; `what` names it for the failure.
///
///     ASSERT_TRUE(support::Eventually([&] { return search.Finished(); }, "the search ends"));
inline testing::AssertionResult Eventually(const std::function<bool()>& holds,
                                           std::string_view what,
                                           std::chrono::milliseconds patience = kPatience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) {
      return testing::AssertionFailure()
             << "waited " << std::chrono::duration<double>(patience).count()
             << " s, and still not: " << what;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return testing::AssertionSuccess();
}

/// The threads that this process has now. One that has returned is gone from it, joined or not.
inline std::ptrdiff_t ThreadCount() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

/// The threads that this process has before a test starts any: counted once a first thread has come
/// and gone, since ThreadSanitizer starts one of its own alongside the program's first.
inline std::ptrdiff_t IdleThreadCount() {
  std::thread([] {}).join();
  return ThreadCount();
}

}  // namespace support
