/*
 * Checks the level timer in two halves. The first sends clock ticks by hand to a loaded level and
 * watches the time taken, the updates sent out and the game over. The second loads just the
 * timer's display and feeds it updates directly, so its text and warning can be tested for exact
 * values without waiting for a count.
 */
#include "core/TimeRegionSystem/TimeSystem.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "game/gameplay/LevelFixture.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Timer/TimerEvents.h"
#include "gameplay/Timer/TimerManager.h"
#include "gameplay/Timer/TimerUI.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

using testing::ElementsAre;

class TimerTest : public LevelFixture {
 protected:
  /// A level in play whose limit is `limit` seconds, or none.
  std::shared_ptr<LevelSession> Play(std::optional<int> limit) {
    auto& flow = LoadFlow();
    // The limit goes into the puzzle before the scene is loaded, so the timer meets it from the
    // start. Without one the puzzle's mode is left as it was made.
    if (limit) {
      flow.CurrentSession->puzzle->PuzzleParameters.SetMode(GameMode::Timed);
      flow.CurrentSession->puzzle->PuzzleParameters.Time_Seconds = *limit;
    }
    LoadObjects(kScene);
    // Gives the level time to get going; the two expectations below confirm that play has begun
    // and the timer is active before a test sends its first tick.
    RunSeconds(5);
    GEvent_Game_TimerUpdate::RegisterListener(this, [this](const GEvent_Game_TimerUpdate& update) {
      shown.push_back(update.currentTime);
    });
    GEvent_Game_TimerGameOver::RegisterListener(
        this, [this](const GEvent_Game_TimerGameOver&) { ++gameOvers; });
    EXPECT_TRUE(GameController::GameStartedFirstTime);
    EXPECT_TRUE(TimerManager::TimerIsActive);
    shown.clear();
    return flow.CurrentSession;
  }
  static TimerManager& Manager() { return At<TimerManager>("Controller"); }
  static void Tick(int count = 1) {
    // Each emitted signal counts as one second, whatever the real clock says, so 300 seconds pass
    // at once.
    for (int i = 0; i < count; ++i) TimeSystem::OnTimerUpdate.Emit(DateTime::Now());
  }

  std::vector<int> shown;
  int gameOvers = 0;
};

TEST_F(TimerTest, ATimedLevelEndsOnTheTickAfterItsLimit) {
  const auto session = Play(3);
  // The limit itself is still playable: ticks 1, 2 and 3 are shown, and the fourth ends the game
  // with 4 as the time taken.
  Tick(3);
  EXPECT_EQ(gameOvers, 0);
  EXPECT_THAT(shown, ElementsAre(1, 2, 3));
  Tick();
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(session->TimeTaken, 4);
}

TEST_F(TimerTest, ALevelWithoutALimitCountsAndNeverEnds) {
  const auto session = Play(std::nullopt);
  session->TimeTaken = 40;
  Tick(300);
  EXPECT_EQ(session->TimeTaken, 340);
  EXPECT_EQ(gameOvers, 0);
}

TEST_F(TimerTest, CountsOnlyWhilePlayRunsAndStopsForGoodAfterAContinue) {
  const auto session = Play(5);
  Manager().Timer_Pause();
  Tick(3);
  EXPECT_EQ(session->TimeTaken, 0);
  Manager().Timer_UnPause();
  GameController::GameStartedFirstTime = false;
  Tick(3);
  EXPECT_EQ(session->TimeTaken, 0);
  GameController::GameStartedFirstTime = true;
  // The earlier ticks counted nothing, so these six start from 0 and the sixth passes the limit of
  // 5.
  Tick(6);
  EXPECT_EQ(gameOvers, 1);
  session->PlayerContinuedAfterLose = true;
  Controller::GEvent_Game_Lose_PlayerContinues().FireEvent();
  // The timer stays active after the continue, but the ten ticks add nothing: the time stays at 6
  // and no second game over comes.
  EXPECT_TRUE(TimerManager::TimerIsActive);
  Tick(10);
  EXPECT_EQ(session->TimeTaken, 6);
  EXPECT_EQ(gameOvers, 1);
}

class TimerUITest : public LevelFixture {
 protected:
  TimerUITest() {
    // Set before the display is loaded, together with a limit of 12, so the warning is due once 10
    // seconds or fewer are left.
    RemoteConfigManager::GamePlaySettings()->LOW_TIME_THRESHOLD = 10;
    auto& parameters = LoadFlow().CurrentSession->puzzle->PuzzleParameters;
    parameters.SetMode(GameMode::Timed);
    parameters.Time_Seconds = 12;
    LoadLevel(R"({"name": "Holder", "children": [{"template": "game/Timer"}]})");
    RunSeconds(5);
  }
  static void Update(int current, int max, bool isHint = false) {
    GEvent_Game_TimerUpdate update;
    update.currentTime = current;
    update.maxTime = max;
    update.isHint = isHint;
    update.FireEvent();
  }
  static std::string Text() { return At<engine::Text>("Holder/Timer/Face/Seconds").text; }
  static bool Warning() { return At("Holder/Timer/NoTime").IsActive(); }
  static TimerUI& UI() { return At<TimerUI>("Holder/Timer"); }
};

TEST_F(TimerUITest, ShowsTheSecondsLeftAndWarnsOnceForEachOfTheLastTen) {
  // The text is the limit less the current time: 12 - 2 gives 10, which starts the warning, and 13
  // gives 0 rather than -1. `last` is the value last warned for and stays at -100 until the first
  // warning.
  struct Case {
    int current;
    const char* text;
    bool warning;
    int last;
  };
  // A pause repeats the value shown; the warning does not play again for it.
  for (const auto& [current, text, warning, last] :
       {Case{0, "12", false, -100}, Case{2, "10", true, 10}, Case{2, "10", true, 10},
        Case{3, "9", true, 9}, Case{12, "0", true, 0}, Case{13, "0", true, 0}}) {
    SCOPED_TRACE(current);
    Update(current, 12);
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Warning(), warning);
    EXPECT_EQ(UI().last, last);
  }
}

TEST_F(TimerUITest, ShowsInfinityOnceThePlayerPlaysOnAndHidesWithoutALimit) {
  // Four seconds are left, so the warning is on and the continue has something to switch off.
  Update(8, 12);
  EXPECT_TRUE(Warning());
  Flow().CurrentSession->PlayerContinuedAfterLose = true;
  Controller::GEvent_Game_Lose_PlayerContinues().FireEvent();
  EXPECT_EQ(Text(), "∞");
  EXPECT_FALSE(Warning());
  // A later update must not bring the numbers back.
  Update(20, 12);
  EXPECT_EQ(Text(), "∞");
  GEvent_Game_DisableTimer().FireEvent();
  EXPECT_FALSE(At("Holder/Timer").IsActive());
}

}  // namespace
}  // namespace game
