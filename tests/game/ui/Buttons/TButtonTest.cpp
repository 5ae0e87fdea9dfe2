/*
 * Presses a button through its pointer handlers and watches what follows: immediate events and
 * sounds, an animation at a temporary speed, and delayed events once that animation or a fixed
 * wait is over. While a kind of press is pending, its launched flag blocks repeats unless double
 * clicks are allowed. Simulated time is stopped just before and just after each computed end. The
 * last tests cover colours passed on to helpers and the choice of clip length.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/scenes/Types.h"
#include "engine/tasks/Time.h"
#include "game/GameTest.h"
#include "ui/Buttons/TButton.h"
#include "ui/Buttons/TButton_ImgColorHelper.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Hears its sounds instead of playing them.
class ListeningButton : public TButton {
 public:
  std::vector<std::string> played;

 protected:
  void PlayClipAlias(const std::string& alias) override { played.push_back(alias); }
};

/// A button whose "pulse" lasts 0.4 s at speed 1 and whose "shake" lasts 0.6 s.
class TButtonTest : public GameTest {
 protected:
  TButtonTest() {
    // Registering the type lets the JSON in Load name it as a component, and the machine has to be
    // written before an Animator asks for it.
    engine::Types::Register<ListeningButton>();
    WriteAsset("animators/Test.json", R"({
      "states": {
        "Rest": {},
        "pulse": { "clip": { "length": 0.4, "tracks": { "scale": [[0, 1], [0.2, 0.9], [0.4, 1]] } },
                   "when": { "end": "Rest" } },
        "shake": { "clip": { "length": 0.6, "tracks": { "rotation": [[0, 0], [0.3, 5], [0.6, 0]] } },
                   "when": { "end": "Rest" } }
      }})");
  }

  void Load(std::string_view buttonFields = "") {
    // Doubled braces are literal ones for fmt. Extra fields follow "Sound_OnClick", so they must
    // begin with a comma. The animator's own speed of 1.5 differs from the speeds used for
    // presses, which makes its restoration visible.
    LoadObjects(fmt::format(R"({{
      "name": "Button",
      "components": {{
        "Image": {{}},
        "Animator": {{ "machine": "Test", "unscaled": true, "speed": 1.5 }},
        "ListeningButton": {{ "myAnimator": ".", "Sound_OnClick": true {} }}
      }}}})",
                            buttonFields));
  }

  ListeningButton& Button() { return At<ListeningButton>("Button"); }
  engine::Animator& Animator() { return At<engine::Animator>("Button"); }

  void Down() { Button().OnPointerDown({}); }
  void Click() { Button().OnPointerClick({}); }

 public:
  // These handlers are public because a test body, being a derived class, may not form
  // &TButtonTest::Immediate from a protected member.
  void Note(const std::string& what) { heard.push_back(what); }
  void Immediate() { Note("immediate"); }
  void Delayed() { Note("delayed"); }
  void Disabled() { Note("disabled"); }

  std::vector<std::string> heard;
};

TEST_F(TButtonTest, APressPulsesAndSoundsAtOnceAndFiresItsDelayedEventsWhenThePulseIsOver) {
  Load();
  Button().OnClickDown_zero(this, &TButtonTest::Immediate);
  Button().OnClickDown(this, &TButtonTest::Delayed);
  Down();
  EXPECT_THAT(heard, ElementsAre("immediate"));
  EXPECT_THAT(Button().played, ElementsAre("click"));
  EXPECT_EQ(Animator().CurrentState(), "pulse");
  EXPECT_FLOAT_EQ(Animator().speed, 4);

  // 0.4 s of clip at speed 4, in real time even while the game's time stands still.
  engine::Time::SetScale(0);
  // The wait is 0.4 / 4 = 0.1 s, so 0.09 s falls just short of it and the next 0.02 s pass it.
  RunSeconds(0.09);
  EXPECT_THAT(heard, ElementsAre("immediate"));
  EXPECT_TRUE(Button().launched_Down);
  RunSeconds(0.02);
  EXPECT_THAT(heard, ElementsAre("immediate", "delayed"));
  EXPECT_FALSE(Button().launched_Down);
  // The speed in force before the press has to come back, or later animations would run at 4.
  EXPECT_FLOAT_EQ(Animator().speed, 1.5);
}

TEST_F(TButtonTest, ARepeatWhilePendingIsIgnoredWholeUnlessDoubleClicksAreAllowed) {
  Load();
  Button().OnClickDown_zero(this, &TButtonTest::Immediate);
  Button().OnClickDown(this, &TButtonTest::Delayed);
  Down();
  Down();
  EXPECT_THAT(heard, ElementsAre("immediate"));
  EXPECT_THAT(Button().played, ElementsAre("click"));
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("immediate", "delayed"));

  heard.clear();
  // Now both presses count, and each brings its own delayed event after its own wait.
  Button().allow_dobleClick_down = true;
  Down();
  Down();
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("immediate", "immediate", "delayed", "delayed"));
}

TEST_F(TButtonTest, WithoutDelayedEventsAKindIsPendingOnlyWhileItsAnimationPlays) {
  Load();
  Down();
  EXPECT_TRUE(Button().launched_Down);
  RunSeconds(0.11);
  EXPECT_FALSE(Button().launched_Down);
  // A click does not animate by default, so it is never pending.
  Click();
  EXPECT_FALSE(Button().launched_Click);
}

TEST_F(TButtonTest, ANonInteractableButtonShakesAndTellsEveryPress) {
  Load(R"(, "Animate_Disabled": true, "sound_disabled": true)");
  Button().OnClickDown_zero(this, &TButtonTest::Immediate);
  Button().OnDownDisabled.Add(this, &TButtonTest::Disabled);
  Button().Interactable(false);
  // Presses on a disabled button never become pending, so the second one is told as well. The
  // ordinary immediate event stays silent.
  Down();
  Down();
  EXPECT_THAT(heard, ElementsAre("disabled", "disabled"));
  EXPECT_THAT(Button().played, ElementsAre("noclick", "noclick"));
  EXPECT_EQ(Animator().CurrentState(), "shake");
  EXPECT_FLOAT_EQ(Animator().speed, 2);
  // The shake lasts 0.6 / 2 = 0.3 s, so the old speed is back by 0.31 s.
  RunSeconds(0.31);
  EXPECT_FLOAT_EQ(Animator().speed, 1.5);
  EXPECT_FALSE(Button().launched_Down);
}

TEST_F(TButtonTest, OnAnInactiveObjectOnlyTheImmediateEventsAndSoundsComeThrough) {
  // The press is set to make no sound and the click's sound has a delay, which an inactive object
  // does not wait out. That is why nothing is played, while both immediate events are still heard.
  Load(R"(, "sound_delay": 0.2, "Sound_OnDown": false)");
  Button().OnClickDown_zero(this, &TButtonTest::Immediate);
  Button().OnClickDown(this, &TButtonTest::Delayed);
  Button().OnClick_zero(this, &TButtonTest::Immediate);
  At("Button").SetActive(false);
  Down();
  Click();
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("immediate", "immediate"));
  EXPECT_THAT(Button().played, IsEmpty());
  EXPECT_EQ(Animator().CurrentState(), "Rest");
}

TEST_F(TButtonTest, ADelayedSoundReadsItsAliasWhenItPlays) {
  Load(R"(, "sound_delay": 0.25)");
  Down();
  Click();
  // Changed after both presses but before the 0.25 s are up, so both sounds use the new alias.
  // Each kind of press keeps its own pending sound.
  Button().sound_alias = "chime";
  RunSeconds(0.2);
  EXPECT_THAT(Button().played, IsEmpty());
  RunSeconds(0.1);
  EXPECT_THAT(Button().played, ElementsAre("chime", "chime"));  // the press, then the click
}

TEST_F(TButtonTest, DisablingDropsWhatIsPendingAndEnablingStartsClean) {
  Load();
  Button().OnClickDown(this, &TButtonTest::Delayed);
  Down();
  Button().SetEnabled(false);
  EXPECT_FALSE(Button().launched_Down);
  Button().SetEnabled(true);
  // A second is ten times the 0.1 s wait, so an event that had survived the disabling would have
  // fired by now. The press after it shows that the button is not left blocked.
  RunSeconds(1);
  EXPECT_THAT(heard, IsEmpty());
  Down();
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("delayed"));
}

TEST_F(TButtonTest, AFixedWaitWithoutAnimationCountsRealTime) {
  Load(R"(, "waitTime_click": 0.5)");
  Button().OnClick(this, &TButtonTest::Delayed);
  engine::Time::SetScale(0);
  Click();
  // A click plays no animation here, so waitTime_click alone sets the delay: nothing after 0.45 s,
  // fired by 0.55 s, with the time scale at 0.
  RunSeconds(0.45);
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(0.1);
  EXPECT_THAT(heard, ElementsAre("delayed"));
}

TEST_F(TButtonTest, AStandingAnimatorDelaysNothingForEver) {
  // At speed 0 the clip would never end, and dividing its length by the speed gives no usable
  // wait. The delayed event must come within two frames anyway, and the old speed must return.
  Load(R"(, "animator_speed": 0)");
  Button().OnClickDown(this, &TButtonTest::Delayed);
  Down();
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("delayed"));
  EXPECT_FLOAT_EQ(Animator().speed, 1.5);
}

TEST_F(TButtonTest, TheLookFollowsTheFlagAndIsToldToHelpers) {
  LoadObjects(R"(
    { "name": "Button",
      "components": {
        "Image": { "sprite": "shapes/circle", "color": "ink" },
        "TButton": { "use_Advanced": true, "color_Enabled": "gold", "color_disabled": "#808080" },
        "TButton_ImgColorHelper": { "myGraphic": "Icon" }
      },
      "children": [{ "name": "Icon", "components": { "Image": {} } }] },
    { "name": "Other",
      "components": { "TButton": {}, "TButton_ImgColorHelper": { "myGraphic": "Icon", "Reverse": true } },
      "children": [{ "name": "Icon", "components": { "Image": {} } }] },
    { "name": "Lonely", "components": { "TButton_ImgColorHelper": {} } })");
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("Doesn't have a TButton on GameObject: Lonely root: Lonely")));
  const auto gold = *engine::Color::FromHex("#FFC53D");
  const auto grey = *engine::Color::FromHex("#808080");
  auto& button = At<TButton>("Button");
  auto& image = At<engine::Image>("Button");
  const auto sprite = image.sprite;
  EXPECT_EQ(image.color, gold);

  button.Interactable(false);
  EXPECT_EQ(image.color, grey);
  // No sprite is configured for the disabled look, so the present one must stay and not be
  // replaced by an empty one.
  EXPECT_EQ(image.sprite, sprite);
  EXPECT_EQ(At<engine::Image>("Button/Icon").color, grey);

  // Without use_Advanced the image keeps its look, but helpers still hear of the change.
  auto& other = At<TButton>("Other");
  other.color_disabled = grey;
  other.color_Enabled = gold;
  other.Interactable(false);
  // "Reverse" swaps the two colours: gold, the enabled one, while the button is off, and grey
  // while it is on.
  EXPECT_EQ(At<engine::Image>("Other/Icon").color, gold);
  other.Interactable(true);
  EXPECT_EQ(At<engine::Image>("Other/Icon").color, grey);
}

TEST(NextClipTime, TheFirstBusyLayerGivesTheLength) {
  using Layers = std::vector<AnimatorLayerClips>;
  // The pair's first length wins over its second, even when the second is smaller: 0.8 and 0.2
  // give 0.8. A layer with neither is passed over, so in the fifth case the third layer's 0.3 is
  // taken before the fourth's 0.9. With no length anywhere the result is 1.
  const std::pair<Layers, float> cases[] = {
      {{}, 1},
      {{{0.5f, 0.7f}}, 0.5f},
      {{{std::nullopt, 0.7f}}, 0.7f},
      {{{}}, 1},
      {{{}, {}, {std::nullopt, 0.3f}, {0.9f, {}}}, 0.3f},
      {{{}, {0.8f, 0.2f}}, 0.8f},
      {{{}, {}, {}}, 1},
  };
  for (const auto& [layers, length] : cases) EXPECT_FLOAT_EQ(NextClipTime(layers), length);
}

}  // namespace
}  // namespace game
