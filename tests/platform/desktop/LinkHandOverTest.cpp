#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/MainThread.h"
#include "platform/LinkInbox.h"
#include "platform/desktop/LinkHandOver.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

/// Whether another process, sending this link to the folder, was told that it was taken.
bool SentFromAnotherProcess(const std::filesystem::path& folder, const std::string& link) {
  const pid_t child = fork();
  if (child == 0) _exit(LinkHandOver::Send(folder, link) ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The links that have reached the inbox on this, the main, thread.
std::vector<std::string> Arrived() {
  engine::MainThread::RunPosted();
  std::vector<std::string> links;
  while (auto link = LinkInbox::Take()) links.push_back(*link);
  return links;
}

TEST(LinkHandOverTest, ALinkFromASecondLaunchReachesTheInboxOfTheFirst) {
  const support::TempFolder temp;
  // Longer than the name of a socket may be.
  const auto folder = temp.Path() / std::string(120, 'd');
  create_directories(folder);
  const LinkHandOver handOver(folder);
  EXPECT_TRUE(SentFromAnotherProcess(folder, "http://a.example/x?rada=1%252\n"));
  EXPECT_TRUE(SentFromAnotherProcess(folder, "http://a.example/second"));
  EXPECT_THAT(Arrived(),
              testing::ElementsAre("http://a.example/x?rada=1%252", "http://a.example/second"));
}

TEST(LinkHandOverTest, WhatIsNoSingleBoundedLinkIsRefusedAndTheListenerGoesOn) {
  const support::TempFolder temp;
  const LinkHandOver handOver(temp.Path());
  EXPECT_FALSE(
      SentFromAnotherProcess(temp.Path(), std::string(LinkHandOver::kMaxLinkBytes + 1, 'a')));
  EXPECT_FALSE(SentFromAnotherProcess(temp.Path(), "http://a.example/1\nhttp://a.example/2"));
  EXPECT_FALSE(SentFromAnotherProcess(temp.Path(), ""));
  EXPECT_TRUE(SentFromAnotherProcess(temp.Path(), "http://a.example/ok"));
  EXPECT_THAT(Arrived(), testing::ElementsAre("http://a.example/ok"));
}

TEST(LinkHandOverTest, NobodyTakesALinkInAFolderWhereNoGameListens) {
  const support::TempFolder temp;
  EXPECT_FALSE(LinkHandOver::Send(temp.Path(), "http://a.example/"));
  EXPECT_FALSE(LinkHandOver::Send(temp.Path() / "missing", "http://a.example/"));
  // A game that ended leaves no listener behind, and the next one listens again.
  { const LinkHandOver ended(temp.Path()); }
  EXPECT_FALSE(LinkHandOver::Send(temp.Path(), "http://a.example/"));
  const LinkHandOver next(temp.Path());
  EXPECT_TRUE(SentFromAnotherProcess(temp.Path(), "http://a.example/"));
}

}  // namespace
}  // namespace platform
