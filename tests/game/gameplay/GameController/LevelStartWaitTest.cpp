/*
 * Checks that a level holds back its start while a scene change is under way. Each run gets a
 * pointer to one static flag, raises it, loads the flow and the level, and lets three seconds
 * pass. Then it lowers the flag and expects the start to go through.
 */
#include "Ads/Core/AdManager.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "game/gameplay/LevelFixture.h"
#include "gameplay/GameController/GameController.h"

namespace game {
namespace {

/// Each of the loading screen's flags that says a scene change is still under way.
class LevelStartWaitTest : public LevelFixture, public testing::WithParamInterface<bool*> {
 protected:
  // The flags are static and outlive the test, so one left raised would hold back levels loaded by
  // later tests.
  ~LevelStartWaitTest() override {
    LoadingScreenManager::WaitInterstitial = false;
    LoadingScreenManager::WaitingOthers = false;
    LoadingScreenManager_Template::InLoadingScreen = false;
  }
  // An empty list counts as not started, which also keeps front() from being called on it.
  static bool ListStarted() {
    const auto& list = Controller().InitializeCheckList;
    return !list.empty() && list.front().Checked;
  }
};

TEST_P(LevelStartWaitTest, TheLevelIsPresentedOnlyOnceTheSceneChangeIsOver) {
  bool& busy = *GetParam();
  busy = true;
  LoadFlow();
  LoadLevel();
  EXPECT_EQ(AdManager::CURRENT_SCENE, "GAMEPLAY");
  RunSeconds(3);
  EXPECT_FALSE(ListStarted());
  EXPECT_FALSE(GameController::GameStartedFirstTime);
  busy = false;
  RunSeconds(3);
  EXPECT_TRUE(ListStarted());
  EXPECT_TRUE(GameController::GameStartedFirstTime);
}

INSTANTIATE_TEST_SUITE_P(Flags, LevelStartWaitTest,
                         testing::Values(&LoadingScreenManager::WaitInterstitial,
                                         &LoadingScreenManager::WaitingOthers,
                                         &LoadingScreenManager_Template::InLoadingScreen));

}  // namespace
}  // namespace game
