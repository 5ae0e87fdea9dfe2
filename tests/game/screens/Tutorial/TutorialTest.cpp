/*
 * Follows a tutorial from its registration by alias through start, finish and cancel, and checks
 * which events and callbacks run and in what order. Handlers and callbacks write to one list,
 * `happened`, which the tests compare as a whole. Entry and exit each take half a second, so the
 * waits are chosen to land within one or just past it. A finish asked for during the entry is held
 * until the entry ends, and several tests check that nothing held over from one run disturbs the
 * next.
 */
#include <string>
#include <vector>

#include "game/screens/Tutorial/TutorialFixture.h"
#include "screens/Tutorial/Tutorial.h"
#include "screens/Tutorial/TutorialComponent_Focus.h"
#include "screens/Tutorial/TutorialComponent_Label.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The handlers are public because the test bodies are derived classes, and C++ would not let them
// write &TutorialTest::Started for a protected member.
class TutorialTest : public TutorialFixture {
 public:
  std::vector<std::string> happened;

  void Note(const std::string& what) { happened.push_back(what); }
  // Nothing is noted until the tutorial runs the callback. The text is copied into it, so it may
  // outlive the caller's string.
  Tutorial::Callback Noting(std::string what) {
    return [this, what] { Note(what); };
  }
  void Started() { Note("started"); }
  void Finished() { Note("finished"); }
  void Registered(Tutorial& tutorial) { Note("registered " + tutorial.Alias); }
  void Unregistered(Tutorial& tutorial) { Note("unregistered " + tutorial.Alias); }

 protected:
  /// Opens a tutorial of one label and lets its entry end.
  void Open() {
    // Adds "in" to `happened` before returning; "closed" follows when the tutorial is closed.
    Intro().StartTutorial(Noting("in"), Noting("closed"));
    RunSeconds(0.6);
  }
};

// The registry keeps one tutorial for an alias, the first. Switching the refused one off again
// must not remove the entry, since that entry belongs to the other.
TEST_F(TutorialTest, ARepeatedAliasIsRefusedAndTheDuplicateLeavesTheFirstRegistered) {
  Load(Label(), {"Panel/Label"});
  auto& second = engine::Object::Create("Second").Add<Tutorial>();
  // Switched off while its alias changes, so that it is the enabling below that tries to register
  // it as "Intro".
  second.SetEnabled(false);
  second.Alias = "Intro";
  // Added once the first tutorial is already registered, so its own registration is not in the
  // list. These events are static and outlive the test, hence the Remove calls at the end: a
  // handler left behind would point to a fixture that is gone.
  Tutorial::OnTutorialRegistered().Add(this, &TutorialTest::Registered);
  Tutorial::OnTutorialUnRegistered().Add(this, &TutorialTest::Unregistered);
  second.SetEnabled(true);
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("Tutorial: Tutorial Already Existing")));
  EXPECT_EQ(Tutorial::GetTutorial("Intro"), &Intro());

  second.SetEnabled(false);
  EXPECT_EQ(Tutorial::GetTutorial("Intro"), &Intro());
  EXPECT_THAT(happened, IsEmpty());

  Intro().SetEnabled(false);
  EXPECT_FALSE(Tutorial::IsTutorial("Intro"));
  EXPECT_EQ(Tutorial::_UnregisterTutorial("Intro"),
            UnRegisterTutorialResolutionEnum::TutorialDidntExitsAlready);
  EXPECT_EQ(Tutorial::_RegisterTutorial(nullptr), RegisterTutorialResolutionEnum::TutorialIsNull);
  EXPECT_EQ(Tutorial::_UnregisterTutorial(nullptr),
            UnRegisterTutorialResolutionEnum::TutorialIsNull);
  Intro().SetEnabled(true);
  EXPECT_THAT(happened, ElementsAre("unregistered Intro", "registered Intro"));
  Tutorial::OnTutorialRegistered().Remove(this, &TutorialTest::Registered);
  Tutorial::OnTutorialUnRegistered().Remove(this, &TutorialTest::Unregistered);
}

// Being registered and being active are separate: after loading, the tutorial is in the list of
// all while its panel is hidden, and the start puts it in the active list at once.
TEST_F(TutorialTest, TheRegistryTellsWhichTutorialsAreShowing) {
  Load(Label(), {"Panel/Label"});
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_THAT(Tutorial::AllTutorials(), ElementsAre(&Intro()));
  EXPECT_FALSE(Tutorial::IsAnyTutorialActive());
  Intro().StartTutorial({}, {});
  EXPECT_THAT(Tutorial::ActiveTutorials(), ElementsAre(&Intro()));
  EXPECT_TRUE(Intro().isAnimating());
}

TEST_F(TutorialTest, AStartOpensTheOverlayAndAFinishClosesItAndRecordsTheAlias) {
  Load(Label(), {"Panel/Label"});
  Intro().OnTutorialStart().Add(this, &TutorialTest::Started);
  // The same handler added a second time counts once: "started" appears a single time below.
  Intro().OnTutorialStart().Add(this, &TutorialTest::Started);
  Intro().OnFinishTutorial().Add(this, &TutorialTest::Finished);
  Intro().StartTutorial(Noting("in"), Noting("closed"));
  EXPECT_TRUE(Panel().IsActive());
  EXPECT_FLOAT_EQ(Alpha("Label"), 0);
  RunSeconds(0.25);
  EXPECT_THAT(happened, IsEmpty());
  RunSeconds(0.3);
  EXPECT_THAT(happened, ElementsAre("started", "in"));
  EXPECT_FLOAT_EQ(Alpha("Label"), 1);
  EXPECT_FALSE(Completed());

  // The alias is recorded in the call itself, while the panel stays open for the half second of
  // the exit.
  Intro().FinishTutorial(Noting("finish callback"));
  EXPECT_TRUE(Completed());
  RunSeconds(0.25);
  EXPECT_TRUE(Panel().IsActive());
  RunSeconds(0.3);
  EXPECT_FALSE(Panel().IsActive());
  // On closing, the event comes first, then the callback given to the start, then the one given to
  // the finish.
  EXPECT_THAT(happened, ElementsAre("started", "in", "finished", "closed", "finish callback"));
  // The look is back for the next run, and the callbacks ran once.
  EXPECT_FLOAT_EQ(Alpha("Label"), 1);
  EXPECT_EQ(Scale("Label"), (engine::Vec2{1, 1}));
  happened.clear();
  // Started without callbacks, so any "in" or "closed" from here on would be left over from the
  // first run. The event handlers stay, and the second completion does not list the alias again.
  Intro().StartTutorial({}, {});
  RunSeconds(0.6);
  Intro().FinishTutorial();
  RunSeconds(0.6);
  EXPECT_THAT(happened, ElementsAre("started", "finished"));
  EXPECT_THAT(Flow().Profile->TutorialsCompleted, ElementsAre("Intro"));
}

// Two finishes while the label is still coming in lead to one exit, which runs both callbacks in
// the order they were given. The alias is recorded when the exit begins, at about 0.5 seconds, and
// not when the finish is asked for.
TEST_F(TutorialTest, AFinishDuringTheEntryWaitsForItAndAnotherOnlyAddsItsCallback) {
  Load(Label(), {"Panel/Label"});
  Intro().StartTutorial(Noting("in"), Noting("closed"));
  RunSeconds(0.1);
  Intro().FinishTutorial(Noting("first"));
  Intro().FinishTutorial(Noting("second"));
  EXPECT_TRUE(Intro().SetToFinish);
  EXPECT_FALSE(Completed());
  RunSeconds(0.45);
  EXPECT_THAT(happened, ElementsAre("in"));
  EXPECT_TRUE(Completed());
  RunSeconds(0.6);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_THAT(happened, ElementsAre("in", "closed", "first", "second"));
}

TEST_F(TutorialTest, AFinishWhileClosingDoesNotCloseTheNextRun) {
  Load(Label(), {"Panel/Label"});
  Open();
  Intro().FinishTutorial();
  RunSeconds(0.1);
  // Already closing, so this can only add a callback. If it also left SetToFinish set, the next
  // run would close as soon as its entry ended.
  Intro().FinishTutorial(Noting("late"));
  RunSeconds(0.6);
  EXPECT_THAT(happened, ElementsAre("in", "closed", "late"));
  EXPECT_FALSE(Intro().SetToFinish);

  Open();
  EXPECT_TRUE(Panel().IsActive());
  // Far longer than an entry and an exit together, so a leftover finish would have closed the
  // panel by now.
  RunSeconds(2);
  EXPECT_TRUE(Panel().IsActive());
}

TEST_F(TutorialTest, APanelHiddenWhileClosingLeavesTheNextRunFinishable) {
  Load(Label(), {"Panel/Label"});
  Open();
  Intro().FinishTutorial();
  RunSeconds(0.1);
  // Hiding the panel cuts the exit short before its callbacks run. The first run's "closed"
  // therefore stays waiting and comes out together with the second run's, which is why it appears
  // twice below.
  Panel().SetActive(false);
  happened.clear();

  Open();
  Intro().FinishTutorial(Noting("finished again"));
  RunSeconds(0.6);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_THAT(happened, ElementsAre("in", "closed", "closed", "finished again"));
}

// With nothing to animate, the whole run takes place inside StartTutorial. The order is unlike a
// normal run: the event and "closed" come before "in". The alias is still recorded as completed.
TEST_F(TutorialTest, ATutorialWithoutComponentsClosesAtOnce) {
  Load(Label(), {});
  Intro().OnFinishTutorial().Add(this, &TutorialTest::Finished);
  Intro().StartTutorial(Noting("in"), Noting("closed"));
  EXPECT_THAT(
      TakeLog(),
      ElementsAre(testing::HasSubstr("Tutorial 'Intro': No hay componentes!. Abortando Tutorial")));
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_THAT(happened, ElementsAre("finished", "closed", "in"));
  EXPECT_TRUE(Completed());

  // Its start callback has run, and does not run again when a later run comes in.
  happened.clear();
  Intro().Components.emplace_back(At<TutorialComponent_Label>("Canvas/Tutorial/Panel/Label"));
  Intro().StartTutorial(Noting("in again"), {});
  RunSeconds(0.6);
  EXPECT_THAT(happened, ElementsAre("in again"));
}

// The refused start leaves the current run as it was: its callbacks never appear and the first
// ones still do. AutoMarkCompleted is off, so the finish does not record the alias.
TEST_F(TutorialTest, AnActiveTutorialRefusesAStartAndDropsItsCallbacks) {
  Load(Label(), {"Panel/Label"}, R"(, "AutoMarkCompleted": false)");
  Open();
  Intro().StartTutorial(Noting("in again"), Noting("closed again"));
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr(
                             "Tutorial 'Intro': Ha sido llamado. Pero ya estaba activo!.")));
  Intro().FinishTutorial();
  RunSeconds(0.6);
  EXPECT_THAT(happened, ElementsAre("in", "closed"));
  EXPECT_FALSE(Completed());
}

TEST_F(TutorialTest, ACancelClosesAtOnceAndKeepsTheCallbacksUnlessItFiresTheEvents) {
  Load(Label(), {"Panel/Label"});
  Intro().OnFinishTutorial().Add(this, &TutorialTest::Finished);
  Intro().StartTutorial({}, Noting("closed"));
  RunSeconds(0.2);
  // Without events the cancel hides the panel and restores the label's alpha at once, but holds on
  // to the "closed" callback. The second cancel, in a run started with no callbacks, fires the
  // event and then that kept one. Neither cancel records the alias.
  Intro().CancelTutorial(false);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FLOAT_EQ(Alpha("Label"), 1);
  EXPECT_THAT(happened, IsEmpty());

  RunSeconds(1);
  Intro().StartTutorial({}, {});
  RunSeconds(0.6);
  Intro().CancelTutorial(true);
  EXPECT_THAT(happened, ElementsAre("finished", "closed"));
  EXPECT_FALSE(Completed());
}

/// Notes each of the code's events with whether the scene's event that follows it has come yet.
class TutorialEventsTest : public TutorialTest {
 public:
  // The scene's event switches the marker on, so a marker that is still off when the code's
  // handler runs proves that the code was told first.
  void Say(const std::string& event, const std::string& marker) {
    Note(event + (At("Canvas/Tutorial/Panel/" + marker).IsActive() ? " after " : " before ") +
         marker);
  }
  void LabelIn() { Say("label in", "LabelIn"); }
  void LabelOut() { Say("label out", "LabelOut"); }
  void Opened() { Say("opened", "Opened"); }
  void Closed() { Say("closed", "Closed"); }
};

TEST_F(TutorialEventsTest, TheSceneHearsOfEachEntryAndExitRightAfterTheCode) {
  // Writes a scene event as JSON whose one action switches the named marker on.
  const auto shows = [](const std::string& marker) {
    return R"([{"target": "#)" + marker + R"(", "action": "SetActive", "with": true}])";
  };
  std::string markers;
  for (const char* marker : {"LabelIn", "LabelOut", "Opened", "Closed"}) {
    markers += R"(, {"name": ")" + std::string(marker) + R"(", "active": false})";
  }
  Load(Label("Label", R"(, "ComponentStartedEvent": )" + shows("LabelIn") +
                          R"(, "ComponentEndedEvent": )" + shows("LabelOut")) +
           markers,
       {"Panel/Label"},
       R"(, "StartedTutorialEvent": )" + shows("Opened") + R"(, "FinishedTutorialEvent": )" +
           shows("Closed"));
  auto& label = At<TutorialComponent_Label>("Canvas/Tutorial/Panel/Label");
  label.OnComponentStarted.Add(this, &TutorialEventsTest::LabelIn);
  label.OnComponentEnded.Add(this, &TutorialEventsTest::LabelOut);
  Intro().OnTutorialStart().Add(this, &TutorialEventsTest::Opened);
  Intro().OnFinishTutorial().Add(this, &TutorialEventsTest::Closed);

  Intro().StartTutorial(Noting("in"), Noting("gone"));
  RunSeconds(0.6);
  // The component's event comes before the tutorial's, and the callback given to the start comes
  // last; the exit keeps the same order.
  EXPECT_THAT(happened, ElementsAre("label in before LabelIn", "opened before Opened", "in"));
  EXPECT_TRUE(At("Canvas/Tutorial/Panel/Opened").IsActive());
  Intro().FinishTutorial();
  RunSeconds(0.6);
  EXPECT_THAT(happened, ElementsAre("label in before LabelIn", "opened before Opened", "in",
                                    "label out before LabelOut", "closed before Closed", "gone"));
  // The markers are children of the panel, which is closed by now, so IsActive has to answer for
  // the object's own switch here and not for its parents'.
  EXPECT_TRUE(At("Canvas/Tutorial/Panel/Closed").IsActive());
  EXPECT_TRUE(At("Canvas/Tutorial/Panel/LabelOut").IsActive());
}

// The focus switches from its world element to the UI target, while the old WorldElement stays
// stored beside it. The label has no target and is passed over without trouble.
TEST_F(TutorialTest, ATargetAimsOnlyTheComponentsThatHaveOne) {
  Load(Label() + R"(, {"name": "Focus", "components": {"TutorialComponent_Focus": {
       "_Target": {"Type": "World_Element", "WorldElement": "/Canvas"}}}})",
       {"Panel/Label", "Panel/Focus"});
  Intro().SetTarget_UIElement(Target());
  const auto& target = At<TutorialComponent_Focus>("Canvas/Tutorial/Panel/Focus")._Target;
  EXPECT_EQ(target.Type, AnimPositionType::UI_Element);
  EXPECT_EQ(target.gameObject(), &Target());
  EXPECT_EQ(target.WorldElement.Get(), &At("Canvas"));
}

}  // namespace
}  // namespace game
