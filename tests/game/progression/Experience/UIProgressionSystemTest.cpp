/*
 * Checks how a bar and a row of dots follow an experience track. Points go to ExperienceManager
 * first; a manual display then keeps its old picture until UpdateManually or a forced update moves
 * it, whereas an automatic one follows at once. The two callbacks, for each level gained and for
 * the end, are counted in the fixture. Time is run by hand between these steps.
 */
#include <gmock/gmock.h>

#include "core/Profile/Profile.h"
#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/UIProgressionSystem.h"

namespace game {
namespace {

/// A rank bar 500 long and a quick-draw row of dots, both moving only when told, over tracks of
/// 100 points a level and 2 a level.
class UIProgressionSystemTest : public GameTest {
 protected:
  // The order matters: the displays read their track when they load, so the profile has to be
  // filled and the manager bound to it before that.
  void Start(ExperienceStore rank, ExperienceStore quickDraw) {
    auto model = std::make_shared<Experience_RCSettings>();
    model->rankLevelUpExp = {{1, 100}};
    model->quickDrawLevelUpExp = {{1, 2}};
    profile->ExpDictionary.Set("Rank", rank);
    profile->ExpDictionary.Set("QuickDraw", quickDraw);
    ExperienceManager::Initialize(profile, model);
    LoadObjects(R"(
      {"name": "Rank", "size": [500, 40], "components": {"UIProgressionSystem_Bars": {
         "_expImage": "Track/Fill", "_levelText": "Level", "isManual": true}},
       "children": [{"name": "Track", "anchor": "fill", "children": [
                       {"name": "Fill", "anchor": "left", "size": [0, 40]}]},
                    {"name": "Level", "components": {"Text": {}}}]},
      {"name": "Quick", "components": {"UIProgressionSystem_Dots": {
         "myType": "QuickDraw", "Original_Dots": "/Dot", "RT_ToSpawn_Dots": ".",
         "isManual": true}}},
      {"name": "Dot", "active": false, "children": [{"name": "Full"}]})");
  }

  UIProgressionSystem_Bars& Bar() { return At<UIProgressionSystem_Bars>("Rank"); }
  UIProgressionSystem_Dots& Dots() { return At<UIProgressionSystem_Dots>("Quick"); }
  float FillWidth() { return At("Rank/Track/Fill").transform.Width(); }

  std::shared_ptr<Profile> profile = std::make_shared<Profile>();
  int finished = 0;
  int levelUps = 0;
  UIProgressionSystem::Action Finish() {
    return [this] { ++finished; };
  }
  UIProgressionSystem::Action LevelUp() {
    return [this] { ++levelUps; };
  }
};

TEST_F(UIProgressionSystemTest, ABarFillsLevelAfterLevelToWhereTheTrackStands) {
  // 90 of 100 points on a bar 500 long is a fill of 450, and it is there without any animation.
  Start({3, 90, 0, {}}, {});
  EXPECT_NEAR(FillWidth(), 450, 0.5);
  EXPECT_EQ(At<engine::Text>("Rank/Level").text, " 3");

  // 90 + 130 = 220 points finish levels 3 and 4 and leave 20 in level 5, so the bar ends at 20 /
  // 100 * 500 = 100.
  ExperienceManager::AddExperience("Rank", 130, true);
  EXPECT_NEAR(FillWidth(), 450, 0.5) << "a manual bar waits to be told";
  std::vector<std::string> levels;
  // Reading the label inside the callback proves that the new level is already on screen when the
  // callback runs.
  Bar().UpdateManually(Finish(), [&] {
    ++levelUps;
    levels.push_back(At<engine::Text>("Rank/Level").text);
  });
  EXPECT_TRUE(Bar().animating);
  RunSeconds(3);
  EXPECT_THAT(levels, testing::ElementsAre(" 4", " 5"));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Bar().animating);
  EXPECT_NEAR(FillWidth(), 100, 0.5) << "a fifth of the bar";
  EXPECT_EQ(Bar().currentSnapshot, ExperienceManager::GetCurrentSnapshot("Rank"));
}

TEST_F(UIProgressionSystemTest, ABarSwitchedOffHalfWayMovesAgainWhenTold) {
  Start({1, 0, 0, {}}, {});
  ExperienceManager::AddExperience("Rank", 250, true);
  Bar().UpdateManually(Finish(), LevelUp());
  RunSeconds(0.3);
  // Switching the object off ends the animation for good. Its end callback never comes, which is
  // why two requests leave finished at 1.
  At("Rank").SetActive(false);
  EXPECT_FALSE(Bar().animating);

  At("Rank").SetActive(true);
  // The track stood at level 3 with 50 points; 10 more make 60, a fill of 60 / 100 * 500 = 300.
  ExperienceManager::AddExperience("Rank", 10, true);
  Bar().UpdateManually(Finish(), LevelUp());
  RunSeconds(3);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(FillWidth(), 300, 0.5);
  EXPECT_EQ(At<engine::Text>("Rank/Level").text, " 3");
}

TEST_F(UIProgressionSystemTest, AnUnchangedTrackAnswersNothingFromABarAndAtOnceFromDots) {
  Start({}, {});
  // A bar with nothing to show never reports an end, while dots report it within the call. Code
  // that waits for the end cannot treat the two alike.
  Bar().UpdateManually(Finish(), LevelUp());
  RunSeconds(2);
  EXPECT_EQ(finished, 0);
  Dots().UpdateManually(Finish(), LevelUp());
  EXPECT_EQ(finished, 1);
}

TEST_F(UIProgressionSystemTest, DotsShowTheShareOfTheLevelAndLightOneByOne) {
  Start({}, {1, 1, 0, {}});
  // 1 of 2 is 2.5 of 5 dots, which rounds to the even 2.
  EXPECT_EQ(Dots().ShownDots(), 5);
  EXPECT_EQ(Dots().FullDots(), 2);

  // A point fills the level: all five light, a level is gained, and the row starts empty.
  ExperienceManager::AddExperience(ExperienceType::QuickDraw, 1, true);
  Dots().UpdateManually(Finish(), LevelUp());
  // Long enough for just one more dot, from 2 to 3, which shows that they light in turn and not
  // all together.
  RunSeconds(0.1);
  EXPECT_EQ(Dots().FullDots(), 3);
  RunSeconds(5);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Dots().FullDots(), 0);
  EXPECT_EQ(Dots().ShownDots(), 5);
}

TEST_F(UIProgressionSystemTest, AnAutomaticDisplayFollowsChangesAndAManualOneDoesNot) {
  Start({}, {1, 0, 0, {}});
  // The flag is read when a change arrives, so setting it after loading is enough.
  Dots().isManual = false;
  ExperienceManager::AddExperience(ExperienceType::QuickDraw, 1, true);
  EXPECT_EQ(Dots().FullDots(), 2) << "at once, without an animation";
  ExperienceManager::AddExperience("Rank", 50, true);
  RunSeconds(2);
  // The rank already holds 50 points, but its bar is still manual and must not have moved.
  EXPECT_NEAR(FillWidth(), 0, 0.5);

  // A forced update moves the manual ones.
  ExperienceManager::ForceUpdateManualUI();
  RunSeconds(2);
  // Half of a level of 100 points fills half of the 500.
  EXPECT_NEAR(FillWidth(), 250, 0.5);
}

}  // namespace
}  // namespace game
