/*
 * Drives the service gate through a check whose answer the test holds back, so that it can choose
 * the moment and the thread of the answer. Callbacks append their names to one story, and the
 * order in that story is what the first tests compare. The later tests read the log file in the
 * data folder, both for its text and for the size it may reach.
 */
#include <thread>

#include "core/Trace.h"
#include "engine/base/Files.h"
#include "game/GameTest.h"
#include "services/Gate/Firebase_Template.h"
#include "support/HeldCheck.h"

namespace game {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Gate = Firebase_Template;

class GateTest : public GameTest {
 protected:
  // The flag is static and outlives a gate, so it is cleared before a test begins a check of its
  // own.
  GateTest() { Gate::DependenciesValid = false; }

  // Both listeners are added before Initialize, so that no answer can come before they listen.
  void BeginCheck() {
    Gate::OnDependenciesChecked.Add(this, [this](Gate::Status) { story.push_back("checked"); });
    Gate::OnDependenciesValid.Add(this, Telling("valid"));
    engine::Object::Create("Host").Add<Gate>().Initialize(Telling("ready"));
  }
  // The join means that the answer has been given in full when the test goes on, though its
  // callbacks still wait for a frame.
  void AnswerFromAnotherThread(Gate::Status status) { std::thread(check.answer, status).join(); }
  std::function<void()> Telling(std::string what) {
    return [this, what] { story.push_back(what); };
  }
  std::string Reports() const {
    return engine::ReadWholeFile(DataFolder().Path() / "game.log").value_or("");
  }

  // Replaced while the fixture is built, and so before BeginCheck creates the gate that will ask
  // it.
  support::HeldCheck& check = platform::ServiceCheck::Replace<support::HeldCheck>();
  std::vector<std::string> story;
};

TEST_F(GateTest, ActionsAreDroppedThenHeldThenRunAtOnce) {
  Gate::DoFirebaseAction(Telling("dropped"));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("without a gate instance")));

  BeginCheck();
  Gate::DoFirebaseAction(Telling("held"));
  std::thread(Gate::DoFirebaseAction, Telling("held")).join();
  RunFrames(3);
  AnswerFromAnotherThread(Gate::Status::Available);
  // The answer came from another thread, and nothing is told until the next frame runs.
  EXPECT_THAT(story, testing::IsEmpty());
  RunFrames();
  // The held actions have not run yet in the frame that tells the answer, so this one overtakes
  // them in the story.
  Gate::DoFirebaseAction(Telling("at once"));
  // A null action is accepted and leaves no trace in the story or in later frames.
  Gate::DoFirebaseAction(nullptr);
  RunFrames(5);
  EXPECT_THAT(story, ElementsAre("checked", "valid", "ready", "at once", "held", "held"));
}

// "valid" is missing from the story, yet "ready" is there, so a start that waits for the gate can
// go on. The action held before the answer is lost as well as the later one.
TEST_F(GateTest, AFailedCheckReportsReadyAndNeverRunsAnAction) {
  BeginCheck();
  Gate::DoFirebaseAction(Telling("before"));
  AnswerFromAnotherThread(Gate::Status::Outdated);
  RunFrames();
  Gate::DoFirebaseAction(Telling("after"));
  RunSeconds(1);
  EXPECT_THAT(story, ElementsAre("checked", "ready"));
  EXPECT_THAT(TakeLog(), ElementsAre(EndsWith("Outdated")));
}

TEST_F(GateTest, WarningsAndErrorsReachTheLogFileWithTheirCallers) {
  BeginCheck();
  Trace::Log("quiet");
  Trace::LogFormat("quiet {0}", 1);
  Trace::LogError_NoReport("quiet");
  // The line below works out this call's line number by subtracting one, so nothing may come
  // between the two.
  Trace::LogWarningFormat("{1} before {0}", "this", 7);
  const int line = __LINE__ - 1;
  RunFrames(3);
  EXPECT_EQ(Reports(), "");

  AnswerFromAnotherThread(Gate::Status::Available);
  RunFrames(2);
  Trace::LogError("with {braces}");
  // The pattern starts at the head of the file, so the three quiet calls left nothing there. Dots
  // stand in for the braces, which have a meaning of their own in a pattern.
  EXPECT_THAT(Reports(),
              ContainsRegex(fmt::format("^2026-03-10T12:00:00Z Warning: 7 before this\n"
                                        "[^\n]*GateTest.cpp:{}.\n[^\n]* Error: with .braces.\n",
                                        line)));
  EXPECT_THAT(TakeLog(), ElementsAre("7 before this", "with {braces}"));
}

TEST_F(GateTest, TheLogKeepsTheLatestReportsWithinItsLimit) {
  Gate::DependenciesValid = true;
  // These are 6,000,000 characters against a limit of 524,288 bytes. The lower bound below shows
  // that making room does not throw away nearly everything.
  for (int i = 0; i < 300; ++i) Trace::LogWarning(std::string(20'000, 'x'));
  Trace::LogWarning("the latest");
  TakeLog();

  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder().Path())) {
    total += file.file_size();
  }
  EXPECT_THAT(total, testing::AllOf(testing::Gt(250'000), testing::Le(512 * 1024)));
  EXPECT_THAT(Reports(), HasSubstr("the latest"));
}

}  // namespace
}  // namespace game
