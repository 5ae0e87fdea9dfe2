/*
 * Runs saves and loads on a disk that fails at a chosen call, and checks that the old record or
 * the new one survives. CallsOf() first lists the calls of an undisturbed run; an index into that
 * list then picks the call to disturb, which relies on the same work making the same calls again.
 * After each disturbed save the next one has to succeed and clear up what was left. The last tests
 * damage the bytes of the files instead of the calls.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "game/core/Saves/FaultyDisk.h"
#include "game/core/Saves/SaveTest.h"

namespace game {
namespace {

using namespace testing;
using Fault = FaultyDisk::Fault;

class DurabilityTest : public SaveTest {
 protected:
  // The disk only records here, as no fault is given. It watches for as long as the object lives,
  // so the work has to run inside this scope.
  static std::vector<std::string> CallsOf(const std::function<void()>& work) {
    const FaultyDisk disk;
    work();
    return disk.Calls();
  }

  /// For each call of a save, and from each state that the files may be in, runs `attempt`, which
  /// is to save "new". It is given the call's index and the text that the files held before.
  void AtEveryCall(const std::function<void(int, const std::string&)>& attempt) {
    const std::string stale = FileOf("stale", "2026-03-10T10:00:00Z");
    const std::string old = FileOf("old", "2026-03-10T11:00:00Z");
    const std::optional<std::string> none;
    // `text` is what a load gives before the attempt. The damaged file is cut to 40 bytes, which
    // is two and a half cipher blocks and so cannot be decrypted.
    const struct {
      const char* name;
      std::optional<std::string> main, twin;
      std::string text = "old";
    } states[] = {{"a complete save", old, old},
                  {"a newer twin", stale, old},
                  {"a damaged main file", old.substr(0, 40), old},
                  {"only the twin", none, old},
                  {"only the main file", old, none},
                  {"no save", none, none, "default"}};
    SetNow("2026-03-10T12:00:00Z");
    const auto calls = CallsOf([] { Save("new"); });
    // With several writes to one file, some of the calls below stop a save when its file is only
    // partly written.
    ASSERT_THAT(calls, Contains("write note.dat.new").Times(Gt(1)));
    for (const auto& state : states) {
      for (int call = 0; call < std::ssize(calls); ++call) {
        SCOPED_TRACE(fmt::format("from {}, at call {}: {}", state.name, call, calls[call]));
        PutFiles(state.main, state.twin);
        attempt(call, state.text);
        ExpectNextSaveToMendAll();
      }
    }
  }

  // Listing exactly two files shows that no half-written .new file stays behind. The log is
  // emptied so that the next attempt starts with none.
  void ExpectNextSaveToMendAll() {
    Save("next");
    EXPECT_EQ(Load()->text, "next");
    EXPECT_THAT(Listing(), ElementsAre(kMain, kTwin));
    TakeLog();
  }

  // The fault ends with this scope, so a Load() that follows works on a healthy disk.
  void SaveWith(Fault fault, int call) {
    const FaultyDisk disk(fault, call);
    Save("new");
  }
};

// Killing the process cannot show this: it is what a power cut needs.
TEST_F(DurabilityTest, EachFileIsOnTheDiskBeforeItIsNamedAndNamedBeforeTheNextIsTouched) {
  auto calls = CallsOf([] { Save("new"); });
  std::erase_if(calls,
                [](auto& call) { return call.starts_with("open") || call.starts_with("close"); });
  // A file is written in several calls, which become one entry here; only neighbours are merged,
  // so the order stays visible.
  calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
  const std::string syncFolder = "fsync " + DataFolder().Path().filename().string();
  // Syncing a file before its rename keeps its name from pointing at unwritten data after a power
  // cut, and syncing the folder makes the rename itself last. The main file is touched only after
  // that, so one complete file exists at every moment.
  EXPECT_THAT(calls, ElementsAre("write temp_note.dat.new", "fsync temp_note.dat.new",
                                 "rename temp_note.dat", syncFolder, "write note.dat.new",
                                 "fsync note.dat.new", "rename note.dat", syncFolder));
}

TEST_F(DurabilityTest, AFailedCallLeavesTheNewRecordOrElseTheOldOneAndAnError) {
  for (const Fault fault : {Fault::FailsOnce, Fault::BreaksDown}) {
    AtEveryCall([&](int call, const std::string& before) {
      SaveWith(fault, call);
      // Taken before Load(), whose own messages would otherwise mix with those of the save.
      const auto log = TakeLog();
      if (fault == Fault::FailsOnce) {
        EXPECT_THAT(Listing(), IsSubsetOf({kMain, kTwin}));
      }
      const std::string text = Load()->text;
      // Once the twin is in place the new text is loaded even if the rest of the save failed, so
      // no particular log is required. This return leaves only the lambda, and the mending check
      // still runs.
      if (text == "new") return;
      EXPECT_EQ(text, before);
      EXPECT_THAT(log, ElementsAre(StartsWith("DATA: Save Failed!, reason: ")));
    });
  }
}

TEST_F(DurabilityTest, AKilledProcessLeavesTheOldRecordOrTheNewOne) {
  AtEveryCall([&](int call, const std::string& before) {
    const pid_t child = fork();
    if (child == 0) {
      SaveWith(Fault::Killed, call);
      // Reached only if the fault did not strike, and the parent's check for SIGKILL then fails.
      // _exit() keeps the child from running the exit handlers it shares with the test program.
      _exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_THAT(Load()->text, AnyOf(before, "new"));
  });
}

TEST_F(DurabilityTest, ASaveCutShortIsKeptThoughTheClockStoodStillOrWentBack) {
  const auto calls = CallsOf([] { Save("new"); });
  // At the first write of the main file the twin is already complete and the main file still says
  // "old", so only the choice of the twin can give "new".
  const auto mainWrite = std::ranges::find(calls, "write note.dat.new") - calls.begin();
  for (const auto* savedAt : {"2026-03-10T12:00:00Z", "2026-03-09T12:00:00Z"}) {
    SetNow("2026-03-10T12:00:00Z");
    Save("old");
    SetNow(savedAt);
    SaveWith(Fault::BreaksDown, static_cast<int>(mainWrite));
    EXPECT_EQ(Load()->text, "new") << "saved at " << savedAt;
  }
}

TEST_F(DurabilityTest, ASignalDoesNotDisturbASave) {
  const auto calls = CallsOf([] { Save("new"); });
  for (int call = 0; call < std::ssize(calls); ++call) {
    // Starting without files, a listing of both shows that the interrupted call was repeated and
    // the save went through.
    PutFiles(std::nullopt, std::nullopt);
    SaveWith(Fault::Interrupted, call);
    EXPECT_THAT(Listing(), ElementsAre(kMain, kTwin)) << calls[call];
  }
}

TEST_F(DurabilityTest, AFailedReadGivesTheOtherFileOrADefaultThatIsNeverSaved) {
  Save("old");
  const std::string old = Bytes(kMain);
  const auto calls = CallsOf(&Load);
  int defaults = 0;
  for (const auto& twin : {old, std::string("garbage")}) {
    for (int call = 0; call < std::ssize(calls); ++call) {
      SCOPED_TRACE(calls[call]);
      PutFiles(old, twin);
      // The comma keeps the temporary FaultyDisk alive until the end of the full expression, so
      // the fault covers Load() but not the lines below.
      const auto note = (FaultyDisk(Fault::FailsOnce, call), Load());
      const auto log = TakeLog();
      if (note->text == "default") {
        ++defaults;
        EXPECT_NE(twin, old);
        EXPECT_THAT(log, Contains(HasSubstr("will not be saved, reason: cannot ")));
      }
      // After a failed read the default must not be saved, or it would replace the good main file.
      note->Save();
      EXPECT_EQ(Load()->text, "old");
      TakeLog();
    }
  }
  // Without this the test could pass with the branch for the default never entered.
  EXPECT_GT(defaults, 0);
}

TEST_F(DurabilityTest, OneFailedReadDoesNotLoseANewerTwin) {
  PutFiles(FileOf("stale", "2026-03-10T10:00:00Z"), FileOf("latest", "2026-03-10T11:00:00Z"));
  const auto calls = CallsOf(&Load);
  for (int call = 0; call < std::ssize(calls); ++call) {
    // The failing call may be one that reads the twin. Giving up on it after one failure would
    // return "stale", so it has to be tried again.
    EXPECT_EQ((FaultyDisk(Fault::FailsOnce, call), Load())->text, "latest") << calls[call];
  }
}

TEST_F(DurabilityTest, ADamagedFileGivesTheOtherOneOrTheDefault) {
  const std::string good = FileOf("good", "2026-03-10T10:00:00Z");
  const std::string later = FileOf("later", "2026-03-10T11:00:00Z");
  std::vector<std::string> damaged{later + later, std::string(later.size(), '\0')};
  engine::Random random(1);
  // For each size this adds a cut file, a copy with one bit flipped at that byte, and noise. The
  // noise is 16 * size bytes long, so it forms whole cipher blocks and its length alone does not
  // give it away.
  for (std::size_t size = 0; size < later.size(); ++size) {
    damaged.push_back(later.substr(0, size));
    damaged.emplace_back(later)[size] ^= 0x10;
    std::string& noise = damaged.emplace_back(16 * size, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random.Next(256)); });
  }
  for (const std::string& bad : damaged) {
    PutFiles(bad, good);
    EXPECT_EQ(Load()->text, "good");
    PutFiles(good, bad);
    EXPECT_EQ(Load()->text, "good");
    PutFiles(bad, bad);
    const auto note = Load();
    // Bytes that were read but are damaged leave the default Saveable, unlike a read that failed,
    // so the player can go on.
    EXPECT_TRUE(note->text == "default" && note->Saveable && !note->FirstSave);
  }
  EXPECT_THAT(TakeLog(), Each(testing::AnyOf(StartsWith("Error: "),
                                             StartsWith("DATA: a damaged save is kept"))));
}

TEST_F(DurabilityTest, ASaveWithOneBadFieldIsKeptAsideBeforeTheDefaultReplacesIt) {
  // This decrypts and parses, and only the type of `text` is wrong, so the rest of the record
  // could still be worth keeping.
  const std::string odd =
      Rijndael::Encrypt(R"({"text": 5})", CipherSettings::Require().Password).value();
  PutFiles(odd, odd);
  const auto note = Load();
  note->Save();
  const std::string name(note->SAVE_FILE());
  EXPECT_EQ(engine::ReadWholeFile(DataFolder().Path() / (name + ".damaged")), odd);
  const auto warning = testing::HasSubstr("text: expected");
  // There is one warning for each of the two files.
  EXPECT_THAT(TakeLog(), testing::ElementsAre(warning, warning));
}

}  // namespace
}  // namespace game
