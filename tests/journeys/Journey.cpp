#include "journeys/Journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/Files.h"

namespace journeys {
namespace {

constexpr const char* kNotesFile = "notes.json";

}  // namespace

Journey::Journey() {
  setup.dataFolder = folder_.Path() / "data";
  setup.now = engine::ParseInstant("2026-03-10T12:00:00Z");
  setup.seed = 1;
  SetDevice(R"({"language": "en", "country": "US", "timeZone": "UTC"})");
  // The daily gift would come between the levels of every story; those about it restore it.
  WriteAsset(kNoDailyGift, R"({"DAILYGIFTS": "50c", "START_RECLAIMABLE": 0})");
}

void Journey::SetDevice(std::string_view json) {
  setup.deviceFile = folder_.Write("device.json", json);
}

void Journey::WriteAsset(std::string_view path, std::string_view bytes) {
  setup.extraAssets = folder_.Path() / "assets";
  folder_.Write(setup.extraAssets / path, bytes);
}

void Journey::Launch(const std::function<void(driver::Player&)>& play) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) PlayAndExit(play);

  int status = 0;
  ASSERT_TRUE(child > 0 && waitpid(child, &status, 0) == child) << std::strerror(errno);
  ASSERT_FALSE(WIFSIGNALED(status)) << "the game died: " << strsignal(WTERMSIG(status));
  ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the launch failed; see above";
  notes = engine::Json::Parse(engine::ReadWholeFile(folder_.Path() / kNotesFile).value());
}

void Journey::PlayAndExit(const std::function<void(driver::Player&)>& play) {
  try {
    driver::Player player(setup);
    play(player);
    player.Quit();
    EXPECT_THAT(player.TakeProblems(), testing::IsEmpty());
    folder_.Write(kNotesFile, notes.Dump());
  } catch (...) {
    ADD_FAILURE() << engine::CurrentExceptionMessage();
  }
  // This ends like a program, so that leaks are found, and leaves the folder to the parent.
  std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace journeys
