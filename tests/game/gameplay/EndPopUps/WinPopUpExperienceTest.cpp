/*
 * Checks how the win pop-up plays back the experience a level has earned. ExperienceManager is
 * given a profile and a table of points per level, the awards are added, and only then is the
 * pop-up opened, so that its views can start from the tracks' earlier standing and move to the new
 * one. The first test times a hand-written scene; the others load the shipped template through a
 * common fixture. The manager is global, so tests that play several rounds destroy the pop-up and
 * reset the tracks in between.
 */
#include <gmock/gmock.h>

#include "core/Profile/Profile.h"
#include "engine/animation/Animator.h"
#include "game/GameTest.h"
#include "gameplay/EndPopUps/WinPopUp.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/UIProgressionSystem.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;

class WinPopUpExperienceTest : public GameTest {};

TEST_F(WinPopUpExperienceTest, TheRankBarFillsFirstAndAfterItsLevelUpTheDotsWaitTwoSeconds) {
  auto model = std::make_shared<Experience_RCSettings>();
  model->rankLevelUpExp = {{1, 100}};
  model->quickDrawLevelUpExp = {{1, 5}};
  const auto profile = std::make_shared<Profile>();
  ExperienceManager::Initialize(profile, model);
  // 120 points pass the 100 of level 1 and leave 20 towards level 2, while 2 of 5 quick draw
  // points raise no level. Only the rank can therefore cause the celebration that the dots wait
  // for.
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
  // Notes the first frame at which the bar rests and the first at which a dot is full, and stops
  // there or at the frame limit.
  for (int frame = 1; frame <= 8 * 60 && dotsBegan == 0; ++frame) {
    RunFrames();
    if (barDone == 0 && !bar.animating) barDone = frame * kFrame;
    if (dots.FullDots() > 0) dotsBegan = frame * kFrame;
  }
  // Without this check, a bar that never came to rest would leave `barDone` at 0, and the
  // difference below could pass on the dots' time alone.
  ASSERT_GT(barDone, 0);
  EXPECT_GE(dotsBegan - barDone, 1.5) << "the rank's celebration holds the next track back";
  RunSeconds(3);
  EXPECT_EQ(dots.FullDots(), 2);
  // The 20 points left over fill 20 of 100, a fifth of the bar's 500 units.
  EXPECT_NEAR(At("Win/Rank/Fill").transform.Width(), 100, 0.5);
}

/// The shipped pop-up over tracks of 100 rank points and 5 dots a level, after a level whose
/// awards are given by the test.
class ShippedWinPopUpTest : public GameTest {
 protected:
  // `profile` is declared last but already exists here, as members are initialized before the
  // constructor's body. Ready comes after Initialize because it also clears the manager's
  // snapshots.
  ShippedWinPopUpTest() {
    auto model = std::make_shared<Experience_RCSettings>();
    model->rankLevelUpExp = {{1, 100}};
    model->quickDrawLevelUpExp = {{1, 5}};
    model->eagleEyeLevelUpExp = {{1, 5}};
    model->rouletteLevelUpExp = {{1, 5}};
    ExperienceManager::Initialize(profile, model);
    Ready();
  }

  /// Every track a point short of its next level, 10 for the rank.
  void Ready() {
    for (const char* track : {"QuickDraw", "EagleEye", "Roulette"}) {
      // Level first, then points: one more point makes 5 of 5 and raises the track.
      profile->ExpDictionary.At(track) = {1, 4, 0, {}};
    }
    profile->ExpDictionary.At("Rank") = {1, 90, 0, {}};
    // The tracks were written behind the manager's back, so snapshots of an earlier round would
    // give the views a false starting point.
    ExperienceManager::DisposeAllLastSnapshots();
  }

  /// Opens the pop-up and lets it play: the states its animator went through, in order, leaving out
  /// the resting one.
  std::vector<std::string> Play() {
    LoadObjects(R"({"name": "Win", "template": "PopUpPrefabs/WinPopUp"})");
    auto& popUp = At<WinPopUp>("Win");
    // The appear callback is not sent by hand here; the template's own animation has to bring the
    // pop-up to its celebration.
    popUp.InitializePopUp();
    const auto& animator = At<engine::Animator>("Win");
    std::vector<std::string> states{animator.CurrentState()};
    // Runs the full time with no early way out, so that a late second celebration is caught too.
    // As "Shown" is left out, a state that comes back straight after it is not listed again.
    for (int frame = 0; frame < 15 * 60; ++frame) {
      RunFrames();
      const std::string& state = animator.CurrentState();
      if (state != states.back() && state != "Shown") states.push_back(state);
    }
    return states;
  }

  std::shared_ptr<Profile> profile = std::make_shared<Profile>();
};

TEST_F(ShippedWinPopUpTest, OnlyTheFirstTrackThatLevelledUpCelebratesWithItsOwnFanfare) {
  // Each case drops the leading track of the one before, which gives the order of precedence:
  // rank, quick draw, eagle eye, then roulette.
  const struct {
    std::vector<std::string> raised;
    const char* celebration;
  } kCases[] = {{{"Rank", "QuickDraw", "EagleEye"}, "RankUp"},
                {{"QuickDraw", "EagleEye"}, "QuickDrawUp"},
                {{"EagleEye", "Roulette"}, "EagleEyeUp"}};
  for (const auto& [raised, celebration] : kCases) {
    for (const std::string& track : raised) {
      // 20 takes the rank from 90 to 110, past its 100; 1 takes the other tracks from 4 to 5.
      ExperienceManager::AddExperience(track, track == "Rank" ? 20 : 1, true, {});
    }
    EXPECT_THAT(Play(), ElementsAre("Appear", celebration)) << celebration;
    At("Win").Destroy();
    // The frame lets the destroyed pop-up go before another object named "Win" is loaded.
    RunFrames();
    Ready();
  }
}

TEST_F(ShippedWinPopUpTest, DoubledRankPointsShowTheirTagWhichPopsAsTheBarBegins) {
  // 95 of 100 points: the tag has to show without a level-up.
  ExperienceManager::AddExperience("Rank", 5, true, {"DoubleExp_Play"});
  LoadObjects(R"({"name": "Win", "template": "PopUpPrefabs/WinPopUp"})");
  auto& popUp = At<WinPopUp>("Win");
  // These are dereferenced below, so a reference missing from the template must end the test here.
  ASSERT_TRUE(popUp.x2RankGO && popUp.x3RankGO && popUp.expMultiplierAnimator);
  popUp.InitializePopUp();
  EXPECT_TRUE(popUp.x2RankGO->IsActiveInHierarchy());
  EXPECT_FALSE(popUp.x3RankGO->IsActive());
  const auto& multiplier = *popUp.expMultiplierAnimator;
  bool popped = false;
  // Looks at every frame, since the state may have passed by the end of the wait.
  for (int frame = 0; frame < 3 * 60 && !popped; ++frame) {
    RunFrames();
    popped = multiplier.CurrentState() == "Pop";
  }
  EXPECT_TRUE(popped);
}

TEST_F(ShippedWinPopUpTest, TheRankIsNamedAsARankNotAsASecondLevelInEveryLanguage) {
  Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                           Language::English, false, {});
  profile->ExpDictionary.At("Rank") = {2, 90, 0, {}};
  // The rank was changed after Ready had cleared the snapshots, so they are cleared again.
  ExperienceManager::DisposeAllLastSnapshots();
  LoadObjects(R"({"name": "Win", "template": "PopUpPrefabs/WinPopUp"})");
  At<WinPopUp>("Win").InitializePopUp();
  RunFrames();
  for (const Language language : {Language::English, Language::Spanish, Language::French,
                                  Language::German, Language::Portuguese, Language::Russian}) {
    // The language changes while the pop-up is open, and the frame after it lets the text follow.
    Localization::ChangeLanguage(language);
    RunFrames();
    const std::string rank = At<engine::Text>("Win/SafeArea/Card/Tracks/RankExp/Head/Level").text;
    EXPECT_EQ(rank, Localization::Translate("<EXP_RANK>") + " 2");
    // The comparison above would still hold if both keys were translated by the same word; this
    // rules that out.
    EXPECT_THAT(rank, testing::Not(testing::HasSubstr(Localization::Translate("<HOME_LEVEL>"))))
        << rank;
  }
}

TEST_F(ShippedWinPopUpTest, ALongTrackLevelWidensItsBadgeAndKeepsClearOfTheDots) {
  // One point raises these to 100 and 1000, so the badge gains a digit each time. The table lists
  // only level 1, and its 5 points serve for higher levels too.
  for (const int level : {99, 999}) {
    for (const char* track : {"QuickDraw", "EagleEye", "Roulette"}) {
      profile->ExpDictionary.At(track) = {level, 4, 0, {}};
      ExperienceManager::AddExperience(track, 1, true, {});
    }
    Play();
    for (const char* row : {"QuickDrawExp", "EagleEyeExp", "RouletteExp"}) {
      const std::string path = std::string("Win/SafeArea/Card/Tracks/") + row;
      // The roulette row's badge text is not compared, but its bounds are checked like the others.
      if (std::string_view(row) != "RouletteExp") {
        EXPECT_THAT(At<engine::Text>(path + "/Track/Badge/Level").text,
                    testing::HasSubstr(std::to_string(level + 1)));
      }
      const engine::Rect dots = At(path + "/Track/Dots").transform.WorldBounds();
      const engine::Rect badge = At(path + "/Track/Badge").transform.WorldBounds();
      const engine::Rect name = At(path + "/Name").transform.WorldBounds();
      // From left to right a row holds name, dots and badge; edges may touch but not cross.
      EXPECT_LE(dots.max.x, badge.min.x) << row << " at " << level + 1;
      EXPECT_LE(name.max.x, dots.min.x) << row << " at " << level + 1;
    }
    EXPECT_THAT(TakeLog(), testing::IsEmpty()) << "no text overflows at " << level + 1;
    At("Win").Destroy();
    RunFrames();
    Ready();
  }
}

}  // namespace
}  // namespace game
