/*
 * Checks the staggered order in which a pair of roulette buttons appears and leaves, by stepping
 * time and reading the state of both animators. Each check falls between two expected changes, so
 * a delay can shift a little without breaking it.
 */
#include "game/GameTest.h"
#include "progression/Roulette/DeactivateRouletteButtonsWithAnim.h"

namespace game {
namespace {

class DeactivateRouletteButtonsWithAnimTest : public GameTest {
 protected:
  DeactivateRouletteButtonsWithAnimTest() {
    LoadObjects(R"(
      { "name": "Normal", "components": { "Animator": { "machine": "roulette/SpinButton" } },
        "children": [{ "name": "Spin" }] },
      { "name": "Rewarded", "components": { "Animator": { "machine": "roulette/SpinButton" } },
        "children": [{ "name": "Spin" }] },
      { "name": "Pair", "components": { "DeactivateRouletteButtonsWithAnim": {
          "NormalAnimator": "/Normal", "RewardedAnimator": "/Rewarded" } } })");
  }
  /// Which of the two stand shown.
  std::pair<bool, bool> Shown() {
    // The normal button comes first in the pair, the rewarded one second.
    return {At<engine::Animator>("Normal").CurrentState() == "Ready",
            At<engine::Animator>("Rewarded").CurrentState() == "Ready"};
  }
  DeactivateRouletteButtonsWithAnim& Pair() {
    return At<DeactivateRouletteButtonsWithAnim>("Pair");
  }
};

TEST_F(DeactivateRouletteButtonsWithAnimTest, TheRewardedButtonComesFirstAndGoesLast) {
  Pair().SetActive(true);
  RunSeconds(0.15);
  EXPECT_EQ(Shown(), std::pair(false, false));
  RunSeconds(0.15);
  EXPECT_EQ(Shown(), std::pair(false, true));
  // 0.55 seconds after the start, the normal button has followed.
  RunSeconds(0.25);
  EXPECT_EQ(Shown(), std::pair(true, true));

  // Hiding runs the other way round: at 0.3 seconds just the rewarded button is left.
  Pair().SetActive(false);
  RunSeconds(0.3);
  EXPECT_EQ(Shown(), std::pair(false, true));
  RunSeconds(0.25);
  EXPECT_EQ(Shown(), std::pair(false, false));
}

}  // namespace
}  // namespace game
