/*
 * Checks the order of a scene change behind the loading screen: the fade, the starters that hold
 * it up, the new scene, then the callback. The state is static and a single instance carries out
 * the change, so one change runs at a time and a second request during it is dropped. Each starter
 * that runs needs one finisher call before the scene may show.
 */
#include <functional>
#include <string>
#include <vector>

#include "GameFlow/LoadingScreen/LoadingScreenManager.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Scenes.h"
#include "game/GameTest.h"

namespace game {
namespace {

class LoadingScreenManagerTest : public GameTest {
 protected:
  // Each scene holds one object with the scene's own name, so finding the object proves that the
  // scene is loaded. The loading scene comes first and gets a frame, since the tests read its
  // instance.
  LoadingScreenManagerTest() {
    WriteAsset("scenes/Target.json", R"({"objects": [{"name": "Target"}]})");
    WriteAsset("scenes/Other.json", R"({"objects": [{"name": "Other"}]})");
    engine::Scenes::Load("LoadingScene", engine::SceneMode::Additive);
    RunFrames(1);
  }

  static bool Shown(const std::string& name) { return engine::World::FindNamed(name) != nullptr; }
  static float Alpha() { return LoadingScreenManager::instance->Fader->alpha; }

  // Starters and callback write here in turn, which lets one comparison check both that they ran
  // and in what order.
  std::string order;
};

TEST_F(LoadingScreenManagerTest, ItStartsSeeThroughAndLetsTouchesPass) {
  ASSERT_TRUE(LoadingScreenManager::instance);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(LoadingScreenManager::instance->Fader->blocksPointer);
  EXPECT_FALSE(LoadingScreenManager::InLoadingScreen);
}

TEST_F(LoadingScreenManagerTest, TheSceneIsShownOnlyOnceEveryStarterHasFinished) {
  std::vector<std::function<void()>> finish;
  for (const char* name : {"time ", "gift "}) {
    LoadingScreenManager::WaitForOthers_AddStarter([this, name] {
      order += name;
      order += "? ";
    });
  }
  LoadingScreenManager::LoadScene("Target", [this] { order += "callback "; });
  EXPECT_TRUE(LoadingScreenManager::InLoadingScreen);
  LoadingScreenManager::LoadScene("Other");  // ignored while the first runs
  // Long enough for the change to be over if nothing held it: the starters have run, yet the scene
  // and the callback are still to come.
  RunSeconds(1.5);
  EXPECT_EQ(order, "time ? gift ? ");
  EXPECT_FALSE(Shown("Target"));
  EXPECT_TRUE(LoadingScreenManager::WaitingOthers);

  LoadingScreenManager::WaitForOthers_Finisher();
  RunSeconds(0.5);
  EXPECT_FALSE(Shown("Target")) << "one starter is still at work";
  // Two starters ran, so this second call releases the change. The extra one after it must not
  // upset the count.
  LoadingScreenManager::WaitForOthers_Finisher();
  LoadingScreenManager::WaitForOthers_Finisher();  // one call too many changes nothing
  RunSeconds(0.5);
  EXPECT_TRUE(Shown("Target"));
  EXPECT_FALSE(Shown("Other"));
  EXPECT_EQ(order, "time ? gift ? callback ");
  EXPECT_FALSE(LoadingScreenManager::InLoadingScreen);
  EXPECT_FALSE(LoadingScreenManager::instance->SceneThings->IsActive());
}

TEST_F(LoadingScreenManagerTest, WithoutStartersTheChangeGoesOnAtOnce) {
  LoadingScreenManager::LoadScene("Target", [this] { order += "callback"; });
  // Four frames catch the fade part of the way, before the screen has gone again.
  RunFrames(4);
  EXPECT_GT(Alpha(), 0) << "it fades in while the scene loads";
  RunSeconds(1);
  EXPECT_TRUE(Shown("Target"));
  EXPECT_EQ(order, "callback");
  EXPECT_FALSE(LoadingScreenManager::InLoadingScreen);

  // Then the next change may come.
  LoadingScreenManager::LoadScene("Other");
  RunSeconds(1);
  EXPECT_TRUE(Shown("Other"));
}

TEST_F(LoadingScreenManagerTest, AnEmptyNameStartsNothing) {
  LoadingScreenManager::LoadScene("");
  // The flag must stay down, because a change that never ends would block every later one.
  EXPECT_FALSE(LoadingScreenManager::InLoadingScreen);
  EXPECT_FALSE(LoadingScreenManager::instance->isLoading());
}

}  // namespace
}  // namespace game
