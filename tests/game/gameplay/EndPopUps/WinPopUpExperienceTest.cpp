#include <gmock/gmock.h>

#include "core/Profile/Profile.h"
#include "game/GameTest.h"
#include "gameplay/EndPopUps/WinPopUp.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/UIProgressionSystem.h"

namespace game {
namespace {

class WinPopUpExperienceTest : public GameTest {};

TEST_F(WinPopUpExperienceTest, TheRankBarFillsFirstAndAfterItsLevelUpTheDotsWaitTwoSeconds) {
  auto model = std::make_shared<Experience_RCSettings>();
  model->rankLevelUpExp = {{1, 100}};
  model->quickDrawLevelUpExp = {{1, 5}};
  const auto profile = std::make_shared<Profile>();
  ExperienceManager::Initialize(profile, model);
  ExperienceManager::AddExperience("Rank", 120, true);
  ExperienceManager::AddExperience(ExperienceType::QuickDraw, 2, true);

  LoadObjects(R"({"name": "Win", "components": {"WinPopUp": {
      "RankExp": "Rank", "QuickDrawExp": "Quick"}},
    "children": [
      {"name": "Rank", "size": [500, 40], "components": {"UIProgressionSystem_Bars": {
         "_expImage": "Fill", "isManual": true, "InitializeInLastSnapshot": true}},
       "children": [{"name": "Fill", "anchor": "left", "size": [0, 40]}]},
      {"name": "Quick", "components": {"UIProgressionSystem_Dots": {
         "myType": "QuickDraw", "Original_Dots": "../Dot", "isManual": true,
         "InitializeInLastSnapshot": true}}},
      {"name": "Dot", "active": false, "children": [{"name": "Full"}]}]})");
  auto& popUp = At<WinPopUp>("Win");
  auto& bar = At<UIProgressionSystem_Bars>("Win/Rank");
  auto& dots = At<UIProgressionSystem_Dots>("Win/Quick");
  popUp.InitializePopUp();
  EXPECT_TRUE(popUp.isRankUp);
  EXPECT_TRUE(popUp.isLevelUp());
  EXPECT_EQ(dots.FullDots(), 0) << "the views start where the tracks stood before the level";

  popUp.ANIMATOR_APPEAR_PHASE_COMPLETED();
  EXPECT_TRUE(bar.animating);
  double barDone = 0;
  double dotsBegan = 0;
  for (int frame = 1; frame <= 8 * 60 && dotsBegan == 0; ++frame) {
    RunFrames();
    if (barDone == 0 && !bar.animating) barDone = frame * kFrame;
    if (dots.FullDots() > 0) dotsBegan = frame * kFrame;
  }
  ASSERT_GT(barDone, 0);
  EXPECT_GE(dotsBegan - barDone, 1.5) << "the rank's celebration holds the next track back";
  RunSeconds(3);
  EXPECT_EQ(dots.FullDots(), 2);
  EXPECT_NEAR(At("Win/Rank/Fill").transform.Width(), 100, 0.5);
}

}  // namespace
}  // namespace game
