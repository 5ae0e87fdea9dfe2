#include <thread>

#include "../objects/ProbeTest.h"
#include "engine/base/MainThread.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public ProbeTest {
 protected:
  TaskTest() { RunFrames(); }

  template <class Awaited>
  Task NoteAfter(Awaited wait, std::string note) {
    co_await wait;
    probe.Note(note);
  }

  /// Does `act`, notes that it got past it, and notes again if it outlives the next wait.
  Task Do(std::function<void()> act) {
    act();
    probe.Note("acted");
    co_await NextFrame();
    probe.Note("survived");
  }

  Task AwaitThenNote(Task inner) {
    co_await inner;
    probe.Note("outer");
  }

  static Task Hold(std::shared_ptr<int> /*held*/) { co_await Seconds(100); }
  static Task Finish() { co_return; }

  static Task FinishOften() {
    for (int i = 0; i < 200'000; ++i) {
      Task quick = Finish();
      co_await quick;
    }
  }

  int FramesUntilEnd(Task task) {
    const TaskHandle handle = probe.Start(std::move(task));
    int frames = 0;
    for (; handle.Running() && frames < 1000; ++frames) RunFrames();
    return frames;
  }

  Probe& probe = Make("P");
};

TEST_F(TaskTest, TheFirstStepRunsInTheCallAndEveryWaitYields) {
  EXPECT_EQ(FramesUntilEnd(AwaitThenNote(FinishOften())), 0);
  EXPECT_EQ(FramesUntilEnd(NoteAfter(Seconds(0), "")), 1);
  EXPECT_EQ(FramesUntilEnd(NoteAfter(Until([] { return true; }), "")), 1);
  EXPECT_EQ(FramesUntilEnd(NoteAfter(EndOf({}), "")), 1);
  EXPECT_EQ(FramesUntilEnd(NoteAfter(Seconds(0.1f), "")), 6);
  EXPECT_EQ(FramesUntilEnd(AwaitThenNote(NoteAfter(RealSeconds(1), ""))), 60);
  EXPECT_EQ(FramesUntilEnd(NoteAfter(EndOf(probe.Start(NoteAfter(Seconds(0.5f), ""))), "")), 30);
}

TEST_F(TaskTest, FrameOrder) {
  Probe::notesUpdates = true;
  probe.Start(NoteAfter(NextFrame(), "task"));
  Probe::reactions["P.update"] = [&](Probe&) {
    probe.Start(NoteAfter(NextFrame(), "next"));
    probe.Start(NoteAfter(EndOfFrame(), "end"));
  };
  Probe::reactions["P.end"] = [&](Probe&) { probe.Start(NoteAfter(EndOfFrame(), "next-end")); };
  std::jthread([&] { MainThread::Post([&] { probe.Note("posted"); }); }).join();

  const auto frame = [&] { TheEngine().RunFrame(kFrame, [&] { probe.Note("draw"); }); };
  EXPECT_EQ(Journal(frame), "P.posted P.update P.task P.draw P.end");
  EXPECT_EQ(Journal(frame), "P.update P.next P.draw P.next-end");
}

TEST_F(TaskTest, OnlyGameTimeStandsStillAtScaleZero) {
  probe.Start(NoteAfter(Seconds(1), "game"));
  probe.Start(NoteAfter(RealSeconds(1), "real"));
  Time::SetScale(0);
  EXPECT_EQ(Journal([&] { RunSeconds(3); }), "P.real");
  Time::SetScale(2);
  EXPECT_EQ(Journal([&] { RunSeconds(0.5); }), "P.game");
}

TEST_F(TaskTest, DiesWithItsVariablesOnDeactivationButNotOnDisabling) {
  const auto held = std::make_shared<int>();
  const TaskHandle task = probe.Start(AwaitThenNote(Hold(held)));
  probe.SetEnabled(false);
  EXPECT_TRUE(task.Running());
  probe.Owner().SetActive(false);
  EXPECT_FALSE(task.Running());
  EXPECT_EQ(held.use_count(), 1);

  EXPECT_EQ(Journal([&] { probe.Start(Do([] {})); }), "");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Probe on P cannot start a task")));

  probe.Owner().SetActive(true);
  probe.Start(Hold(held));
  probe.Destroy();
  RunFrames();
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskTest, MayEndItselfAndThenRunsOnlyToItsNextWait) {
  const std::function<void()> endings[] = {
      [&] { probe.StopAllTasks(); },
      [&] { probe.Start(Do([&] { probe.StopAllTasks(); })); },
      [&] {
        probe.Owner().SetActive(false);
        probe.Owner().SetActive(true);
      },
  };
  for (const auto& ending : endings) {
    const std::string journal = Journal([&] {
      EXPECT_FALSE(probe.Start(AwaitThenNote(Do(ending))).Running());
      RunFrames(2);
    });
    EXPECT_THAT(journal, testing::EndsWith("P.acted"));
  }

  TaskHandle self = probe.Start(AwaitThenNote(NoteAfter(NextFrame(), "inner")));
  Probe::reactions["P.inner"] = [&](Probe&) { self.Stop(); };
  EXPECT_EQ(JournalOfFrame(), "P.inner");
}

TEST_F(TaskTest, AnExceptionEndsOnlyThatTaskAndIsLogged) {
  Probe::reactions["P.inner"] = [](Probe&) { throw std::runtime_error("in a step"); };
  probe.Start(AwaitThenNote(NoteAfter(NextFrame(), "inner")));
  probe.Start(NoteAfter(Until([]() -> bool { throw std::runtime_error("in a wait"); }), "never"));
  probe.Start(NoteAfter(NextFrame(), "other"));
  EXPECT_EQ(Journal([&] { RunFrames(2); }), "P.inner P.other");
  EXPECT_THAT(TakeLog(), ElementsAre("A task of Probe on P failed: in a step",
                                     "A task of Probe on P failed: in a wait"));
}

}  // namespace
}  // namespace engine
