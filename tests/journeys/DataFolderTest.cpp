// A data folder that takes no more bytes, or that cannot be written at all: the game says so and
// plays on, and what was saved before is still there afterwards.

#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "engine/base/Files.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;
using driver::Player;

/// Whom the game runs as where the tests run as root, whom file modes do not stop.
constexpr uid_t kNobody = 65534;

class DataFolderTest : public Journey {
 protected:
  /// Wins a level and goes to the menu; every problem on the way must be one of those that the
  /// saves, the log, the analytics and the hand-over of links report of the folder, and there must
  /// be one at least.
  void PlayWithFolderProblems(const std::function<void()>& afterwards = {}) {
    for (const char* part : {"nothing will be saved", "Save Failed", "cannot hand links over",
                             "cannot write", "cannot rename", "cannot open"}) {
      problems.Allow(part);
    }
    Launch([&](Player& player) {
      WinALevelAndGoToTheMenu(player);
      // Quitting saves too.
      player.Quit();
      EXPECT_FALSE(player.Problems().empty()) << "the game did not say that nothing is saved";
      if (afterwards) afterwards();
    });
  }

  /// The level that the next launch opens, by its heading.
  std::string NextLevel() {
    Launch([&](Player& player) {
      notes.Set("heading", Heading(ReachTheBoard(player)));
      player.Back();
      player.Run(1);
    });
    return notes.At("heading").AsString();
  }

  /// Takes away the right to write to the data folder and to all in it, or gives it back. Root
  /// ignores file modes, so where the tests run as root the launches run as nobody, whose folder
  /// it then is.
  void SetWritable(bool writable) {
    const bool root = geteuid() == 0;
    const auto change = [&](const fs::path& path) {
      permissions(path, fs::perms::owner_write,
                  writable ? fs::perm_options::add : fs::perm_options::remove);
      if (root) {
        ASSERT_EQ(lchown(path.c_str(), writable ? 0 : kNobody, 0), 0);
      }
    };
    create_directories(setup.dataFolder);
    for (const auto& entry : fs::recursive_directory_iterator(setup.dataFolder)) {
      change(entry.path());
    }
    change(setup.dataFolder);
    beforeLaunch = {};
    if (!root || writable) return;
    // The launch's notes are written beside the data folder.
    permissions(setup.dataFolder.parent_path(), fs::perms::all);
    if (const fs::path notes = setup.dataFolder.parent_path() / "notes.json"; exists(notes)) {
      permissions(notes, fs::perms::all);
    }
    beforeLaunch = [] {
      ASSERT_EQ(setgroups(0, nullptr), 0);
      ASSERT_EQ(setgid(kNobody), 0);
      ASSERT_EQ(setuid(kNobody), 0);
      // A process that changed its user cannot be inspected, not even by the leak check.
      prctl(PR_SET_DUMPABLE, 1);
    };
  }

  /// The names of the files that differ between two lists of saves.
  static std::string Changed(const std::map<std::string, std::string>& before,
                             const std::map<std::string, std::string>& after) {
    std::string names;
    for (const auto& [name, bytes] : before) {
      if (!after.contains(name) || after.at(name) != bytes) names += " " + name;
    }
    for (const auto& [name, bytes] : after) {
      if (!before.contains(name)) names += " " + name;
    }
    return names;
  }

  /// Every file of the folder, by name, with its bytes.
  std::map<std::string, std::string> Saves() const {
    std::map<std::string, std::string> saves;
    for (const auto& entry : fs::directory_iterator(setup.dataFolder)) {
      const std::string name = entry.path().filename();
      if (name.ends_with(".dat")) saves[name] = engine::ReadWholeFile(entry.path()).value();
    }
    return saves;
  }
};

TEST_F(DataFolderTest, AFullFolderKeepsItsSavesAndTheGameStillPlays) {
  Launch([](Player& player) { WinALevelAndGoToTheMenu(player); });
  const auto before = Saves();
  ASSERT_TRUE(before.contains("ProfileFile.dat"));

  // Writes past the limit fail as they would on a full disk, for root as well; the signal that
  // would end the process instead is ignored, as a game would.
  beforeLaunch = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  };
  PlayWithFolderProblems([] {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  beforeLaunch = {};
  EXPECT_EQ(Changed(before, Saves()), "") << "a failed save changed these";
  EXPECT_EQ(NextLevel(), "Level 2");
}

TEST_F(DataFolderTest, AReadOnlyFolderIsPlayedWithoutSavingAndLaterSavesAgain) {
  Launch([](Player& player) { WinALevelAndGoToTheMenu(player); });
  const auto before = Saves();
  SetWritable(false);
  PlayWithFolderProblems();
  SetWritable(true);
  EXPECT_EQ(Changed(before, Saves()), "");
  EXPECT_EQ(NextLevel(), "Level 2");
  EXPECT_NE(Changed(before, Saves()), "") << "the folder is not written to again";
}

TEST_F(DataFolderTest, AFirstStartOnAReadOnlyFolderPlaysAsANewPlayer) {
  SetWritable(false);
  PlayWithFolderProblems();
  EXPECT_TRUE(fs::is_empty(setup.dataFolder));
}

}  // namespace
}  // namespace journeys
