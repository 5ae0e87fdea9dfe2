/*
 * Runs a panel through its entrance and exit on a small state machine and records, in the order
 * heard, which callbacks fire. The panel sets the machine's bools, clip events report the half and
 * the end, and the panel then calls whatever was waiting for that moment. Tests load the panel
 * active or inactive, start an animation, let time pass and compare the heard list. Callbacks
 * waiting for an entrance and for an exit are kept apart, and several tests check how long each of
 * them survives.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "game/GameTest.h"
#include "ui/Panels/Template_Animation_UIPanel.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A panel whose entrance takes 0.4 s and calls its half at 0.2 s, and whose exit takes 0.3 s.
class Template_Animation_UIPanelTest : public GameTest {
 protected:
  Template_Animation_UIPanelTest() {
    // An instant entrance satisfies both rules of Hidden and has to reach Shown without passing
    // through Enter. Aborted has no way out, so a test that lands there can still see it
    // afterwards.
    WriteAsset("animators/Panel.json", R"({
      "bools": ["active", "instant", "abort"],
      "states": {
        "Hidden": { "when": { "active instant": "Shown", "active": "Enter" } },
        "Enter": {
          "clip": { "length": 0.4, "tracks": { "scale": [[0, 0.8], [0.4, 1]] },
                    "events": [[0, "OnStateEnter"], [0.2, "Animator_FireIn_Half"], ["end", "Animator_FireInEnds"]] },
          "when": { "end": "Shown", "!active": "Exit" } },
        "Shown": { "when": { "abort": "Aborted", "!active instant": "Hidden", "!active": "Exit" } },
        "Aborted": {},
        "Exit": {
          "clip": { "length": 0.3, "tracks": { "scale": [[0, 1], [0.3, 0.8]] },
                    "events": [["end", "Animator_FireOutEnds"]] },
          "when": { "end": "Hidden", "active": "Enter" } }
      }})");
  }

  void Load(bool active = true) {
    // Doubled braces are literal braces for the formatter, and the bool prints as true or false,
    // which is valid JSON. AnimatorSpeed 2 halves every time: the entrance ends after 0.2 s with
    // its half at 0.1 s, and the exit ends after 0.15 s.
    LoadObjects(fmt::format(R"({{
      "name": "Panel", "active": {},
      "components": {{
        "Template_Animation_UIPanel_Instant": {{ "AnimatorSpeed": 2 }},
        "TemapleAnimationBehaviour": {{}},
        "Animator": {{ "machine": "Panel" }}
      }}}})",
                            active));
  }

  Template_Animation_UIPanel_Instant& Panel() {
    return At<Template_Animation_UIPanel_Instant>("Panel");
  }
  engine::Animator& Animator() { return At<engine::Animator>("Panel"); }

  std::function<void()> Note(std::string what) {
    // The text is copied into the callback, since the callback runs long after this call has
    // returned.
    return [this, what] { heard.push_back(what); };
  }

  std::vector<std::string> heard;
};

TEST_F(Template_Animation_UIPanelTest, CallbacksOfAnEntranceFireOnceAtItsEndAndTheHalfOnTheWay) {
  Load();
  Panel().OnAnimationEnds.Add(this, [this] { heard.push_back("ends"); });
  Panel().StartEnterAnimation(Note("in 1"), Note("half"));
  // A second start during the same entrance adds its callback to the first one's and does not
  // replace it.
  Panel().StartEnterAnimation(Note("in 2"));
  EXPECT_TRUE(Panel().InEnterTransition());
  EXPECT_FALSE(Panel().InExitTransition());
  EXPECT_FLOAT_EQ(Animator().speed, 2);
  RunSeconds(0.15);
  // At 0.15 s the half at 0.1 s has passed but the end at 0.2 s has not.
  EXPECT_THAT(heard, ElementsAre("half"));
  RunSeconds(0.1);
  // Callbacks run in the order they were given, and the general event comes after them.
  EXPECT_THAT(heard, ElementsAre("half", "in 1", "in 2", "ends"));
  EXPECT_FALSE(Panel().InTransition());

  Panel().StartExitAnimation(Note("out"));
  EXPECT_TRUE(Panel().InExitTransition());
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("half", "in 1", "in 2", "ends", "out", "ends"));
  EXPECT_EQ(Animator().CurrentState(), "Hidden");
}

TEST_F(Template_Animation_UIPanelTest, ACallbackThatStartsTheNextAnimationIsKeptForItsEnd) {
  Load();
  Panel().StartEnterAnimation([this] {
    heard.push_back("in 1");
    // This start comes while the callbacks of the finished entrance are being called. Its own
    // callback must neither run in the same round nor be wiped when the round is over.
    Panel().StartEnterAnimation(Note("in 2"));
  });
  RunSeconds(0.3);
  EXPECT_THAT(heard, ElementsAre("in 1"));
  // The machine is not playing Enter again, but the new request makes the panel count as entering.
  EXPECT_TRUE(Panel().InEnterTransition());

  Panel().StartExitAnimation([this] {
    heard.push_back("out 1");
    Panel().StartExitAnimation(Note("out 2"));
  });
  RunSeconds(0.2);
  // No callback is passed here or to the next exit, so "in 2" and "out 2" can only be the ones
  // stored earlier from inside callbacks.
  Panel().StartEnterAnimation();
  RunSeconds(0.3);
  Panel().StartExitAnimation();
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("in 1", "out 1", "in 2", "out 2"));
}

TEST_F(Template_Animation_UIPanelTest, AnInactivePanelEntersOnItsFirstActiveFrame) {
  Load(false);
  Panel().StartEnterAnimation(Note("in"));
  RunSeconds(1);
  EXPECT_THAT(heard, IsEmpty());
  At("Panel").SetActive(true);
  // Activation alone changes nothing; the waiting entrance begins with the next frame.
  EXPECT_EQ(Animator().CurrentState(), "Hidden");
  RunFrames(1);
  EXPECT_EQ(Animator().CurrentState(), "Enter");
  RunSeconds(0.25);
  EXPECT_THAT(heard, ElementsAre("in"));
}

TEST_F(Template_Animation_UIPanelTest, AnExitForgetsAnEntranceThatWasStillWaiting) {
  Load(false);
  Panel().StartEnterAnimation(Note("in"));
  // The exit cancels the request made while inactive, so activating the panel later starts
  // nothing.
  Panel().StartExitAnimation();
  At("Panel").SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(Animator().CurrentState(), "Hidden");
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Template_Animation_UIPanelTest, DisablingDuringTheExitDropsItsCallbackForGood) {
  Load();
  Panel().StartEnterAnimation();
  RunSeconds(0.3);
  Panel().StartExitAnimation(Note("out"));
  RunFrames(2);
  // Disabling the panel discards the callback, and enabling it again does not bring it back. The
  // animator is a separate component and still finishes the exit.
  Panel().SetEnabled(false);
  Panel().SetEnabled(true);
  RunSeconds(1);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(Animator().CurrentState(), "Hidden");
}

TEST_F(Template_Animation_UIPanelTest, AnInstantExitCallsBackAtTheEndOfItsFrame) {
  Load();
  Panel().StartEnterAnimation_Instant(Note("shown"));
  // Even an instant change does not call back inside the call itself, so the caller can finish its
  // own work first.
  EXPECT_THAT(heard, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("shown"));
  EXPECT_EQ(Animator().CurrentState(), "Shown");

  Panel().StartExitAnimation_Instant(Note("hidden"));
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("shown", "hidden"));
  EXPECT_EQ(Animator().CurrentState(), "Hidden");

  // A normal entrance plays its animation again.
  Panel().StartEnterAnimation();
  RunFrames(1);
  // The instant bool must be down again by now, or Hidden would lead straight to Shown.
  EXPECT_EQ(Animator().CurrentState(), "Enter");
}

TEST_F(Template_Animation_UIPanelTest, TheBehaviourClearsAbortWhenItsStateBegins) {
  Load();
  // Set before the entrance, this bool is cleared when Enter begins. Otherwise Shown would lead to
  // Aborted, as it does below when the bool is set after the entrance. The unknown name next to it
  // must not disturb the run.
  Panel().SetBool("abort", true);
  Panel().SetBool("no such bool", true);
  Panel().StartEnterAnimation();
  RunSeconds(0.3);
  EXPECT_EQ(Animator().CurrentState(), "Shown");
  Panel().SetBool("abort", true);
  RunFrames(1);
  EXPECT_EQ(Animator().CurrentState(), "Aborted");
}

TEST_F(Template_Animation_UIPanelTest, APanelWithoutAnimatorSaysSo) {
  LoadObjects(R"({ "name": "Panel", "components": { "Template_Animation_UIPanel": {} } })");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("ANIMATOR NOT FOUND")));
}

}  // namespace
}  // namespace game
