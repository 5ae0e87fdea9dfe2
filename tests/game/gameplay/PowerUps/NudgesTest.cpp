/*
 * Checks the idle nudges that invite the player to a power-up, and the tint that a button takes
 * while pressed. Four stub buttons under one bar count their own nudges, and Tick plays the
 * seconds that the bar counts. The last test loads a separate button and needs none of that.
 */
#include <map>
#include <string>
#include <vector>

#include "core/TimeRegionSystem/TimeSystem.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Types.h"
#include "game/gameplay/PowerUps/PowerUpsFixture.h"
#include "gameplay/PowerUps/AllButtonsRandomAnim.h"
#include "gameplay/PowerUps/ButtonsAnimator.h"
#include "gameplay/PowerUps/IHintButton_HasAnimation.h"

namespace game {
namespace {

/// A button that notes its nudges.
class Nudged : public engine::Component, public IHintButton_HasAnimation {
 public:
  // A test clears this to make the bar pass the button over.
  bool can = true;
  int nudges = 0;
  bool CanAnimate() override { return can; }
  void Animate() override { ++nudges; }
};

class NudgesTest : public PowerUpsFixture {
 protected:
  NudgesTest() {
    // The type has to be registered before the level loads, because the entries name it as a
    // component.
    engine::Types::Register<Nudged>();
    StartLevel(R"({"name": "Bar", "components": {"AllButtonsRandomAnim": {}}, "children": [
      {"name": "A", "components": {"Nudged": {}}}, {"name": "B", "components": {"Nudged": {}}},
      {"name": "C", "components": {"Nudged": {}}}, {"name": "D", "components": {"Nudged": {}}}]})");
  }
  static Nudged& Button(const std::string& name) { return At<Nudged>("Bar/" + name); }
  // The order of the buttons is not fixed, so most checks use the sum and not a single button.
  static int Nudges() {
    int total = 0;
    for (const char* name : {"A", "B", "C", "D"}) total += Button(name).nudges;
    return total;
  }
  /// Seconds of the time system; the level's clock hears them too.
  void Tick(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      // Each signal counts as one second whatever date it carries, so the same empty date will do.
      // The frame after it lets the nudge happen.
      TimeSystem::OnTimerUpdate.Emit(DateTime());
      RunFrames(1);
    }
  }
};

TEST_F(NudgesTest, TheTenthIdleSecondNudgesAndAnyTriedWordStartsTheCountAgain) {
  Tick(9);
  EXPECT_EQ(Nudges(), 0);
  // The word falls after nine seconds, so the next nine bring the total to 18 without a nudge. The
  // one after them is the tenth since the word.
  GEvent_Data_WordWritten().FireEvent();
  TakeLog();
  Tick(9);
  EXPECT_EQ(Nudges(), 0);
  Tick(1);
  EXPECT_EQ(Nudges(), 1);
}

TEST_F(NudgesTest, EachRoundNudgesEveryButtonOnceAndSkipsThoseThatCannot) {
  // Forty seconds make four nudges, one for each button, which completes a round.
  Tick(40);
  for (const char* name : {"A", "B", "C", "D"}) EXPECT_EQ(Button(name).nudges, 1) << name;

  // One that cannot is passed over at once, and the count goes on to the next button.
  Button("A").can = false;
  Tick(10);
  // These frames leave room to skip A if its turn comes first. Either way the total goes from 4 to
  // 5 and A stays at 1.
  RunFrames(4);
  EXPECT_EQ(Nudges(), 5);
  EXPECT_EQ(Button("A").nudges, 1);
}

TEST_F(NudgesTest, StoppedTimeCountsNoSecondsAndNudgesNothing) {
  Tick(10);
  EXPECT_EQ(Nudges(), 1);
  Tick(9);
  // The nine seconds counted so far survive the pause, and the 20 during it add nothing. One more
  // second after it makes ten.
  PauseTime();
  Tick(20);
  EXPECT_EQ(Nudges(), 1);
  Controller().myTM->Timer_UnPause();
  Tick(1);
  EXPECT_EQ(Nudges(), 2);
}

TEST_F(NudgesTest, ATintFollowsThePressAndTheReleaseFromWhereItStands) {
  LoadObjects(R"({"name": "Key", "components": {
      "Image": {"color": "#000000"}, "TButton": {}, "TButton_Extended": {},
      "ButtonsAnimator": {"BackImage": ".", "finalColor": "#FFFFFF", "initialColor": "#000000"}}})");
  auto& button = At<TButton_Extended>("Key");
  const auto& image = At<engine::Image>("Key");
  button.OnAnimDown.Emit();
  RunSeconds(0.1);
  // The red channel stands for the whole tint, which runs between black and white. At this point
  // it is still on its way up.
  const float reached = image.color.r;
  EXPECT_GT(reached, 0.2f);
  EXPECT_LT(reached, 0.6f);
  button.OnAnimUp.Emit();
  RunSeconds(0.1);
  // Darker than at the release, so the fade back starts from the colour reached and does not jump
  // to the final one first.
  EXPECT_LT(image.color.r, reached);
  EXPECT_GT(image.color.r, 0);
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(image.color.r, 0);
}

}  // namespace
}  // namespace game
