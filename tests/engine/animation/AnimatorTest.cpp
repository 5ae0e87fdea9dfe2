/*
 * Tests the Animator, which runs a state machine from JSON and lets each state's clip write fields
 * and call actions on an object tree. Most tests write a machine and a template to assets, copy
 * the template's root, then steer it with bools, triggers or Play and step frames by hand. The
 * Puppet component offers fields for tracks to drive and records the words that events say, so
 * both poses and event order can be checked. In the timings here the first frame after a state is
 * entered shows its clip at time 0, and time moves on from the next frame. The last two tests feed
 * broken clips and machines to the loader and check the logged place and problem.
 */
#include <fmt/core.h>

#include <map>

#include "engine/animation/Animator.h"
#include "engine/scenes/Template.h"
#include "engine/scenes/Types.h"
#include "engine/tasks/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Has a field of each kind, and notes what clips say to it.
class Puppet : public Component {
 public:
  float amount = 10;
  Color tint = Color::White();
  bool lit = false;
  // An integer on purpose: a track that names it is refused with "is no number".
  int count = 0;

  std::vector<std::string> heard;
  std::map<std::string, std::function<void()>> reactions;
  std::function<void()> whenDisabled;

  void ListFields(FieldList& list) override {
    list("amount", amount);
    list("tint", tint);
    list("lit", lit);
    list("count", count);
  }
  void ListActions(ActionTable& table) override { table("Say", this, &Puppet::Say); }

 private:
  void Say(const std::string& word) {
    // Noted before the reaction runs, so a word whose reaction throws still counts as heard.
    heard.push_back(word);
    // Taking the reaction out of the map makes it run once. Without that, the reaction that
    // replays "Talk" on "one" would start it again each time "one" is said.
    if (const auto reaction = reactions.extract(word)) reaction.mapped()();
  }
  void OnDisabled() override {
    // The hook is emptied before it is called, so disabling again from inside it cannot call it
    // twice.
    if (whenDisabled) std::exchange(whenDisabled, nullptr)();
  }
};

class AnimatorTest : public support::EngineTest {
 protected:
  // The type must be known before a template that names "Puppet" is loaded.
  AnimatorTest() { Types::Register<Puppet>(); }

  /// Writes a template whose root has that machine and whose child is called "Arm".
  void WriteDoll(std::string_view machine) {
    // The position [100, 200] is the base that additive tracks build on in the tests, as in 130
    // for x and 210 for y.
    WriteAsset("animators/Doll.json", machine);
    WriteAsset("templates/Doll.json", R"({
      "position": [100, 200],
      "components": {"Animator": {"machine": "Doll"}, "Puppet": {}},
      "children": [{"name": "Arm", "components": {"Puppet": {}}}]})");
  }
  static Object& CopyDoll() { return Resources::Require<Template>("Doll")->Root().Copy(); }

  /// No frame has run on it yet.
  void MakeDoll(std::string_view machine) {
    WriteDoll(machine);
    doll_ = CopyDoll();
    animator_ = doll_->Get<Animator>();
    puppet_ = doll_->Get<Puppet>();
    arm_ = doll_->Find("Arm");
  }

  void RunFrameOf(double seconds) { TheEngine().RunFrame(seconds); }
  // Hands over the words heard so far and clears them, so each check sees only what came since the
  // last one.
  std::vector<std::string> TakeHeard() { return std::exchange(puppet_->heard, {}); }

  Handle<Object> doll_;
  Handle<Object> arm_;
  Handle<Animator> animator_;
  Handle<Puppet> puppet_;
};

// The usual path is Hidden, Enter for 0.5 s, Shown, then Exit for 0.1 s, whose end event
// deactivates the object. "open instant" needs both bools and stands before "open", which would
// otherwise match first and lead to Enter. Enter's events are listed out of time order, yet are
// heard as go, half, in.
constexpr std::string_view kPanel = R"({
  "bools": ["open", "instant"], "triggers": ["nudge"],
  "states": {
    "Hidden": {"clip": {"tracks": {"scale": 0, "Arm:active": false}},
               "when": {"open instant": "Shown", "open": "Enter"}},
    "Enter": {"clip": {"tracks": {"scale": [[0, 0.5], [0.5, 1]]},
                       "events": [["end", "Say", "in"], [0.25, "Say", "half"], [0, "Say", "go"]]},
              "when": {"end": "Shown"}},
    "Shown": {"when": {"!open": "Exit", "nudge": "Shake"}},
    "Shake": {"clip": {"tracks": {"position.x+": [[0, 0], [0.1, 30], [0.2, 0]]}},
              "when": {"end": "Shown"}},
    "Exit": {"clip": {"tracks": {"scale": [[0, 1], [0.1, 0]]},
                      "events": [["end", "Say", "out"], ["end", "SetActive", false]]}}}})";

TEST_F(AnimatorTest, DrivesEveryKindOfFieldAndThenRests) {
  WriteAsset("animations/All.json", R"({"tracks": {
    "scale": [[0, 1], [1, [3, 5]]],
    "size": [4, 6],
    "position.y+": [[0, 0], [1, 80, "in"]],
    "Puppet.amount*": [[0, 1], [1, 2]],
    "Puppet.tint": [[0, "#000000"], [1, "#FF0000"]],
    "Puppet.lit": [[0, false], [0.6, true]],
    "Arm:Puppet.tint.a": 0.5,
    "Arm:Puppet.enabled": [[0, true], [0.4, false]],
    "Arm:active": [[0, true], [0.6, false]]}})");
  MakeDoll(R"({"states": {"All": "All"}})");
  // One frame shows time 0 and thirty more make 0.5 s, half of the one-second clip.
  RunFrames(31);
  EXPECT_NEAR(animator_->Progress(), 0.5, 1e-4);
  EXPECT_NEAR((doll_->transform.scale - Vec2{2, 3}).Length(), 0, 1e-4);
  EXPECT_EQ(doll_->transform.size, (Vec2{4, 6}));
  // The offset eases in as a cube: 80 * 0.5^3 = 10, added to the base 200.
  EXPECT_NEAR((doll_->transform.position - Vec2{100, 210}).Length(), 0, 1e-3);
  // A "*" track multiplies the field's own value: 10 * 1.5 = 15.
  EXPECT_NEAR(puppet_->amount, 15, 1e-4);
  EXPECT_NEAR(puppet_->tint.r, 0.5, 1e-4);
  EXPECT_EQ(puppet_->tint.g, 0);
  // A flag keeps its last key's value until the next key's time: 0.5 s is short of 0.6, while the
  // 0.4 key on the arm's puppet has passed.
  EXPECT_FALSE(puppet_->lit);
  EXPECT_EQ(arm_->Get<Puppet>()->tint, Color::White().WithAlpha(0.5f));
  EXPECT_FALSE(arm_->Get<Puppet>()->IsEnabled());
  EXPECT_TRUE(arm_->IsActive());

  RunFrames(30);
  EXPECT_EQ(doll_->transform.scale, (Vec2{3, 5}));
  EXPECT_TRUE(puppet_->lit);
  EXPECT_FALSE(arm_->IsActive());
  // Once the clip has ended the animator stops writing, so a value set by other code stays.
  puppet_->amount = 7;
  RunFrames(2);
  EXPECT_EQ(puppet_->amount, 7);
}

TEST_F(AnimatorTest, APanelOpensClosesAndOpensAgain) {
  MakeDoll(kPanel);
  // The second round shows that Exit left nothing behind: the object starts in Hidden again and
  // its scale is back at 1.
  for (int showing = 0; showing < 2; ++showing) {
    doll_->SetActive(true);
    RunFrames();
    EXPECT_EQ(animator_->CurrentState(), "Hidden");
    EXPECT_FALSE(arm_->IsActive());

    animator_->SetBool("open", true);
    RunFrames();
    EXPECT_EQ(doll_->transform.scale.x, 0.5f);
    // Hidden's track had switched the arm off; leaving that state gives the arm its own value
    // back.
    EXPECT_TRUE(arm_->IsActive());
    // Closing during Enter does not cut it short, because Enter only has a transition on "end". It
    // finishes, and Shown then passes straight on to Exit in the same frame.
    animator_->SetBool("open", false);
    // 29 frames are about 0.483 s, just before the end at 0.5 s, so "in" must not be heard yet.
    RunFrames(29);
    EXPECT_THAT(TakeHeard(), ElementsAre("go", "half"));
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("in"));
    EXPECT_EQ(animator_->CurrentState(), "Exit");

    RunSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("out"));
    EXPECT_FALSE(doll_->IsActive());
    EXPECT_EQ(doll_->transform.scale.x, 1);
  }
}

TEST_F(AnimatorTest, DisablingForgetsButWhatIsAskedWhileInactiveHolds) {
  MakeDoll(kPanel);
  animator_->SetBool("open", true);
  RunFrames();
  // Disabling drops both the current state and the "open" bool; had the bool lasted, the next
  // frame would lead to Enter.
  doll_->SetActive(false);
  doll_->SetActive(true);
  RunFrames();
  EXPECT_EQ(animator_->CurrentState(), "Hidden");

  doll_->SetActive(false);
  // Bools set while the object is inactive are kept and take effect on its first active frame.
  animator_->SetBool("open", true);
  animator_->SetBool("instant", true);
  RunFrames();
  doll_->SetActive(true);
  // Hidden switches the arm off, which would disable its puppet. The hook fails the test if that
  // pose is applied on the way to Shown.
  arm_->Get<Puppet>()->whenDisabled = [] { ADD_FAILURE() << "a state passed through was shown"; };
  RunFrames();
  EXPECT_EQ(animator_->CurrentState(), "Shown");
  arm_->Get<Puppet>()->whenDisabled = nullptr;

  doll_->SetActive(false);
  animator_->Play("Enter");
  EXPECT_EQ(animator_->ClipLength(), 0.5f);
  // Frames that pass while the object is inactive do not advance the clip, so it starts at 0.5,
  // its first key.
  RunFrames(5);
  doll_->SetActive(true);
  RunFrames();
  EXPECT_EQ(doll_->transform.scale.x, 0.5f);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
  MakeDoll(kPanel);
  // Only Shown listens for "nudge". The trigger is kept through Hidden and Enter and used up on
  // entering Shake, so the return to Shown does not shake again.
  animator_->SetTrigger("nudge");
  animator_->SetBool("open", true);
  RunSeconds(0.6);
  EXPECT_EQ(animator_->CurrentState(), "Shake");
  RunSeconds(0.2);
  EXPECT_EQ(animator_->CurrentState(), "Shown");
}

TEST_F(AnimatorTest, AnInterruptedClipLeavesNothingAskew) {
  MakeDoll(kPanel);
  animator_->SetBool("open", true);
  // Each replay must start from the resting 100. If the offset were added to the interrupted pose,
  // x would climb to 160 and 190.
  for (int replay = 0; replay < 3; ++replay) {
    animator_->Play("Shake");
    RunFrames(7);
    EXPECT_NEAR(doll_->transform.position.x, 130, 1e-3);
  }
  animator_->Play("Enter");
  RunFrames();
  // Enter has no position track, so the place that Shake was moving returns to its base.
  EXPECT_EQ(doll_->transform.position.x, 100);
  animator_->Play("Exit");  // Takes over the scale while it is not its own.
  RunFrames(3);

  animator_->Play("Shake");
  RunFrames(3);
  // Shake is partway through its offset here. A value the animator did not write must be neither
  // overwritten nor put back to 100 when the clip ends.
  doll_->transform.position.x = 500;
  RunSeconds(1);
  EXPECT_EQ(doll_->transform.position.x, 500) << "a move by other code stands";
  EXPECT_EQ(doll_->transform.scale.x, 1);
}

TEST_F(AnimatorTest, AStateCanKeepThePoseThatALongFrameNeverShowed) {
  MakeDoll(R"({"states": {
    "Open": {"clip": {"tracks": {"rotation": [[0, 0], [0.1, 90]]}}, "when": {"end": "Stay"}},
    "Stay": {"keep": true}, "Idle": {}}})");
  RunFrames();
  // The frame jumps past the clip's end at 0.1 s, so 90 is never shown by "Open" itself, and
  // "keep" must still hold it in "Stay".
  RunFrameOf(0.3);
  EXPECT_EQ(doll_->transform.rotation, 90);
  // "Idle" does not keep the pose, so the rotation returns to 0.
  animator_->Play("Idle");
  RunFrames();
  EXPECT_EQ(doll_->transform.rotation, 0);
}

TEST_F(AnimatorTest, OneLongFrameFiresEveryEventAcrossTransitionsAndLoops) {
  MakeDoll(R"({"states": {
    "A": {"clip": {"length": 0.1, "events": [[0, "Say", "a"], ["end", "Say", "A"]]}, "when": {"end": "B"}},
    "B": {"clip": {"events": [[0, "Say", "b"], ["end", "Say", "B"]]}, "when": {"end": "C"}},
    "C": {"clip": {"loop": true, "tracks": {"Puppet.amount": [[0, 0], [0.1, 100]]},
                   "events": [[0, "Say", "c"], [0.04, "Say", "-"], [0.1, "Say", "C"]]}}}})");
  // The pose is set to the event's own time before the event fires: 0.04 of 0.1 s gives 40, not
  // the value at the end of the frame.
  puppet_->reactions["-"] = [&] { EXPECT_NEAR(puppet_->amount, 40, 1e-3); };
  RunFrames();
  // Of the 0.32 s, A takes 0.1 and B, having no length, takes none. C gets 0.22 s: two full loops
  // and 0.02 s of a third, which says "c" again and leaves the amount at 20.
  RunFrameOf(0.32);
  EXPECT_THAT(TakeHeard(), ElementsAre("a", "A", "b", "B", "c", "-", "C", "c", "-", "C", "c"));
  EXPECT_NEAR(puppet_->amount, 20, 1e-3);
}

TEST_F(AnimatorTest, AnEventMayDoAnything) {
  WriteDoll(R"({"states": {"Idle": {},
    "Talk": {"clip": {"events": [[0.1, "Say", "one"], [0.1, "Say", "two"]]}}}})");
  // Both events share one time, so "two" shows whether the rest of the batch survives what "one"
  // does. Deactivating or replaying drops it from the current run; destroying the animator or
  // throwing does not.
  const struct {
    const char* name;
    std::function<void(Object&)> reaction;
    std::vector<std::string> heard;
  } cases[] = {
      {"deactivate", [](Object& doll) { doll.SetActive(false); }, {"one"}},
      {"reactivate", [](Object& doll) { doll.SetActive(false), doll.SetActive(true); }, {"one"}},
      {"replay", [](Object& doll) { doll.Get<Animator>()->Play("Talk"); }, {"one", "one", "two"}},
      {"destroy", [](Object& doll) { doll.Get<Animator>()->Destroy(); }, {"one", "two"}},
      {"throw", [](Object&) { throw std::runtime_error("oops"); }, {"one", "two"}}};
  for (const auto& each : cases) {
    Object& doll = CopyDoll();
    doll.Get<Puppet>()->reactions["one"] = [&] { each.reaction(doll); };
    doll.Get<Animator>()->Play("Talk");
    RunSeconds(1);
    EXPECT_EQ(doll.Get<Puppet>()->heard, each.heard) << each.name;
  }
  // Only the throwing reaction may log; its error is caught and reported without stopping the
  // frame.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("oops")));
}

TEST_F(AnimatorTest, WhatAnEventOpensIsPosedBeforeItIsDrawn) {
  MakeDoll(kPanel);
  Object& next = CopyDoll();
  next.SetActive(false);
  // The second doll is woken from inside the first one's event, and must still enter "Enter" and
  // take its first pose, scale 0.5, in that same frame.
  puppet_->reactions["go"] = [&] {
    next.SetActive(true);
    next.Get<Animator>()->SetBool("open", true);
  };
  animator_->SetBool("open", true);
  float drawn = 0;
  TheEngine().RunFrame(kFrame, [&] { drawn = next.transform.scale.x; });
  EXPECT_EQ(drawn, 0.5f);
}

TEST_F(AnimatorTest, SurvivesItsTargetsGoingAwayAndHooksThatStopIt) {
  MakeDoll(R"({"states": {"Idle": {}, "Wave": {"clip": {"tracks": {
    "Arm:active": [[0, true], [0.1, false]], "Arm:Puppet.amount": [[0, 0], [1, 1]], "rotation": 5}}}}})");
  // The hook fires while the animator is applying the arm's track, so the animator is disabled in
  // the middle of its own work. The rotation must still be restored.
  arm_->Get<Puppet>()->whenDisabled = [&] { doll_->SetActive(false); };
  animator_->Play("Wave");
  RunSeconds(0.2);
  EXPECT_FALSE(doll_->IsActive());
  EXPECT_EQ(doll_->transform.rotation, 0);

  doll_->SetActive(true);
  animator_->Play("Wave");
  RunFrames();
  // A clip already playing goes on silently without its target. Starting it afresh looks the paths
  // up again and logs one error for each of the two arm tracks, while the rotation track still
  // works.
  arm_->Destroy();
  RunFrames(2);
  animator_->Play("Idle");
  RunFrames();
  EXPECT_THAT(TakeLog(), IsEmpty());
  animator_->Play("Wave");
  RunFrames();
  EXPECT_EQ(doll_->transform.rotation, 5);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("unknown path"), HasSubstr("unknown path")));
}

TEST_F(AnimatorTest, FollowsItsSpeedAndTheChosenClock) {
  MakeDoll(kPanel);
  // Six frames are 0.1 s and the clip lasts 0.5 s, so speed 4 gives 0.4 / 0.5 = 0.8. With time
  // stopped, the unscaled clock at speed 2 still gives 0.4. Zero, negative and NaN speeds hold the
  // clip at its start.
  const struct {
    float timeScale, speed;
    bool unscaled;
    float progress;
  } cases[] = {{1, 4, false, 0.8f}, {0.5f, 1, false, 0.1f}, {0, 1, false, 0},  {0, 2, true, 0.4f},
               {1, 0, false, 0},    {1, -1, false, 0},      {1, NAN, false, 0}};
  for (const auto& each : cases) {
    Time::SetScale(each.timeScale);
    animator_->speed = each.speed;
    animator_->unscaled = each.unscaled;
    animator_->Play("Enter");
    RunFrames();
    for (int frame = 0; frame < 6; ++frame) {
      animator_->SetBool("open", true);  // Must not cost it a frame.
      RunFrames();
    }
    EXPECT_NEAR(animator_->Progress(), each.progress, 1e-4) << each.timeScale << " " << each.speed;
  }
}

TEST_F(AnimatorTest, ReportsUnknownNamesAndEndlessRounds) {
  MakeDoll(R"({"bools": ["spin"], "triggers": ["go"], "states": {
    "A": {"when": {"spin": "B"}}, "B": {"clip": {"length": 2}, "when": {"spin": "A"}}}})");
  // The queries answer for unknown names without logging; the log below holds only the four failed
  // or endless requests.
  EXPECT_TRUE(animator_->HasParameter("go"));
  EXPECT_FALSE(animator_->HasParameter("Go"));
  EXPECT_FALSE(animator_->HasState("C"));
  EXPECT_EQ(animator_->ClipLength("B"), 2);
  EXPECT_EQ(animator_->ClipLength("C"), 0);
  animator_->Play("C");
  animator_->SetBool("go", true);
  animator_->SetTrigger("spin");
  // With "spin" true, A and B lead to each other without end. The frame must still finish, and
  // three frames log the circle only once.
  animator_->SetBool("spin", true);
  RunFrames(3);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("no state \"C\""), HasSubstr("no bool \"go\""),
                                     HasSubstr("no trigger \"spin\""), HasSubstr("circles")));
}

TEST_F(AnimatorTest, ABrokenClipIsRefusedAtLoadWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("tracks": {"Leg:scale": 1})", "unknown path \"Leg\""},
      {R"("tracks": {"scael": 1})", "no field or component \"scael\""},
      {R"("tracks": {"Puppet.mood": 1})", "no field \"mood\""},
      {R"("tracks": {"Puppet.count": 1})", "is no number"},
      {R"("tracks": {"scale.z": 1})", "unknown part"},
      {R"("tracks": {"rotation": [1, 2]})", "takes numbers"},
      {R"("tracks": {"Puppet.tint": 1})", "takes colours"},
      {R"("tracks": {"Arm:active": 1})", "takes true or false"},
      {R"("tracks": {"Arm:active+": true})", "a flag takes no"},
      {R"("tracks": {"active": false})", "its own animator"},
      {R"("tracks": {"scale": 1, "scale.x": 2})", "another track"},
      {R"("tracks": {"scale": []})", "at least one key"},
      {R"("events": [[0, "Sing"]])", "unknown action \"Sing\""},
      {R"("events": [[0, "Arm:Say"]])", "needs a value"},
      {R"("events": [[-1, "Say", "x"]])", "a time is"},
      {R"("length": 1, "events": [[2, "Say", "x"]])", "must reach"},
      {R"("loop": true)", "needs a length"}};
  int number = 0;
  for (const auto& [members, problem] : cases) {
    const std::string name = fmt::format("Bad{}", ++number);
    WriteAsset("animations/" + name + ".json", fmt::format("\n{{{}}}", members));
    WriteAsset("templates/Bad.json",
               R"({"children": [{"name": "Arm", "components": {"Puppet": {}}}],
      "components": {"Puppet": {}, "Animator": {"machine": {"states": {"S": ")" +
                   name + "\"}}}}}");
    EXPECT_FALSE(Resources::Load<Template>("Bad"));
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr(name + ".json:2"), HasSubstr(problem))));
  }
}

TEST_F(AnimatorTest, ABrokenMachineIsRefusedAtLoadWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"states": {}})", "at least one state"},
      {R"({"states": {"A": {}, "A": {}}})", "given twice"},
      {R"({"states": {"A": "Nowhere"}})", "unknown AnimationClip"},
      {R"({"states": {"A": {"when": {"end": "B"}}}})", "unknown state \"B\""},
      {R"({"states": {"A": {"when": {"!open": "A"}}}})", "unknown parameter \"open\""},
      {R"({"bools": ["x"], "triggers": ["x"]})", "is taken"}};
  for (const auto& [machine, problem] : cases) {
    WriteDoll(machine);
    EXPECT_FALSE(Resources::Load<Template>("Doll"));
    EXPECT_THAT(TakeLog(),
                ElementsAre(AllOf(HasSubstr("animators/Doll.json:1"), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace engine
