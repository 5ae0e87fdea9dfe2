/*
 * Runs the desktop Opener against shell scripts that take the place of xdg-open and xdg-mime, and
 * reads what they were given from files that they write. Opening goes on in a thread of its own,
 * so a test calls Open, then Finish, and only then looks at the file or the log.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/Files.h"
#include "platform/Opener.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// The only programs on the PATH are the test's own scripts.
class OpenerTest : public support::EngineTest {
 protected:
  OpenerTest() {
    setenv("PATH", bin_.Path().c_str(), 1);
    fs::current_path(bin_.Path());
  }

  // The script inherits the test's PATH, which holds only these scripts, so it first sets one
  // where the system's tools are found.
  void Install(const char* name, const std::string& script) {
    fs::permissions(bin_.Write(name, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + script),
                    fs::perms::owner_all);
  }

  /// Until the opener's thread has ended and what it had to say has been heard.
  void Finish() {
    ASSERT_TRUE(support::Eventually([this] { return support::ThreadCount() <= idleThreads_; },
                                    "the opener's thread ends"));
    RunFrames();
  }

 private:
  support::TempFolder bin_;
  // Counted anew for each test, before any Open, as the level that Finish waits to get back to.
  std::ptrdiff_t idleThreads_ = support::IdleThreadCount();
};

TEST_F(OpenerTest, OnlyWebAndStoreAddressesAreOpened) {
  auto& opener = Opener::Replace<RecordingOpener>();
  for (const std::string& address :
       {"http://a/"s, "HTTPS://a/Ñ"s, "market://b"s, ""s, "https"s, "file:///etc/passwd"s,
        "--help"s, "/bin/sh"s, "httpsx://a"s, "javascript:https://a"s, " https://a"s,
        "https://a --flag"s, "https://a\n"s, "https://a\0b"s}) {
    opener.Open(address);
  }
  EXPECT_THAT(opener.addresses, ElementsAre("http://a/", "https://a/Ñ", "market://b"));
}

TEST_F(OpenerTest, TheSystemsOpenerGetsTheAddressAndNothingElseOfOurs) {
  const int secret = open("secret", O_CREAT | O_WRONLY, 0600);
  // dup2 leaves the copy open across exec, so descriptor 77 would reach the script if the opener
  // let it through. readlink prints nothing for a closed descriptor, so only the three standard
  // ones appear.
  const int number = dup2(secret, 77);
  Install("xdg-open", fmt::format(R"(
    files=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2 /proc/$$/fd/{})
    echo $# "$1" $files >seen)",
                                  number));
  Opener::Current().Open("https://example.com/?a=$(id)&b='`id`';c");
  Finish();
  EXPECT_EQ(engine::ReadWholeFile("seen"),
            "1 https://example.com/?a=$(id)&b='`id`';c /dev/null /dev/null /dev/null\n");
}

TEST_F(OpenerTest, AnOpenerThatLingersHoldsNothingUpAndLeavesNoZombie) {
  mkfifo("go", 0600);
  Install("xdg-open", "read line <go");
  Opener::Current().Open("https://example.com/");
  // Opening a fifo blocks until its other end is opened too. The script waits for this line, so an
  // Open that waited for the script would hang before getting here.
  std::ofstream("go") << "now\n";
  Finish();
  // -1 means that no child is left; a zombie would give its process id, and a child still running
  // 0.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(OpenerTest, AStoreAddressIsOpenedOnlyIfAStoreIsInstalled) {
  Install("xdg-open", "echo $1 >>seen");
  Install("xdg-mime", "");
  Opener::Current().Open("market://first");
  // Must come before xdg-mime is replaced, or the first address could be judged by the second
  // script.
  Finish();
  Install("xdg-mime", "[ $3 = x-scheme-handler/market ] && echo store.desktop");
  Opener::Current().Open("market://second");
  Finish();
  EXPECT_EQ(engine::ReadWholeFile("seen"), "market://second\n");
}

TEST_F(OpenerTest, AMissingOrFailingOpenerIsAWarning) {
  engine::Log::Written.Add(this, [](engine::Log::Level level, const std::string&) {
    EXPECT_EQ(level, engine::Log::Level::Warning);
  });
  // No xdg-open has been installed yet, which gives the first warning; the exit status 3 below
  // gives the second.
  Opener::Current().Open("https://example.com/");
  Finish();
  Install("xdg-open", "exit 3");
  Opener::Current().Open("https://example.com/");
  Finish();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("cannot run xdg-open"), HasSubstr("failed")));
}

}  // namespace
}  // namespace platform
