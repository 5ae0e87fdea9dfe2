/*
 * Takes a FolderLock in forked processes and in the test itself, to see who is refused and with
 * what message. Signals and waitpid put the processes in a known order, so no step depends on
 * timing.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/desktop/FolderLock.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace testing;

auto Refused(const char* why) { return ThrowsMessage<std::runtime_error>(HasSubstr(why)); }

TEST(FolderLockTest, AFolderIsTakenUntilItsOwnerDiesEvenIfItsChildLivesOn) {
  const support::TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "not/there/yet/";
  int testOver[2];
  ASSERT_EQ(pipe(testOver), 0);
  const pid_t owner = fork();
  if (owner == 0) {
    const FolderLock lock(folder);
    // With its inherited write end closed, the inner child blocks in read until the test process
    // closes the last one, and so outlives the owner.
    close(testOver[1]);
    if (fork() != 0) std::raise(SIGSTOP);
    char nothing;
    _exit(static_cast<int>(read(testOver[0], &nothing, 1)));
  }
  int status = 0;
  // WUNTRACED reports the stop, by which time the lock is held and the child forked.
  ASSERT_TRUE(waitpid(owner, &status, WUNTRACED) == owner && WIFSTOPPED(status));
  EXPECT_THAT([&] { FolderLock{folder}; }, Refused("already running"));

  kill(owner, SIGKILL);
  waitpid(owner, &status, 0);
  EXPECT_NO_THROW(FolderLock{folder});
}

TEST(FolderLockTest, AnUnusableFolderIsRefusedByName) {
  const support::TempFolder temp;
  const std::filesystem::path file = temp.Write("file", "");
  EXPECT_THAT([&] { FolderLock{file}; }, Refused("/file: Not a directory"));
  EXPECT_THAT([&] { FolderLock{file / "below"}; }, Refused("/file/below: Not a directory"));
}

}  // namespace
}  // namespace platform
