/*
 * Tests how the manager on the Controller object answers events during a level of one word. The
 * constructor loads the flow, then the level, and runs it for five seconds, so each test begins
 * with the level's start behind it. Events are fired by hand, and the effects are read from
 * listeners, the session and the blocker object.
 */
#include "game/gameplay/LevelFixture.h"
#include "gameplay/EndPopUps/LosePopUp.h"
#include "gameplay/GamePlayManager/GamePlayManager.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Timer/TimerEvents.h"

namespace game {
namespace {

using testing::ElementsAre;

class GamePlayManagerTest : public LevelFixture {
 protected:
  GamePlayManagerTest() {
    LoadFlow();
    LoadLevel();
    RunSeconds(5);
  }
  static GamePlayManager& Manager() { return At<GamePlayManager>("Controller"); }
};

TEST_F(GamePlayManagerTest, EverySelectionChangeIsPreviewedWithWhatItSpells) {
  std::vector<std::pair<std::string, bool>> previews;
  GEvent_Game_PreviewWordChanged_WithCorrect::RegisterListener(
      this, [&](const GEvent_Game_PreviewWordChanged_WithCorrect& preview) {
        // Joins both flags, so false in the expected pairs means the word is neither correct nor
        // hidden.
        previews.emplace_back(preview.PreviewWord.value, preview.isCorrect || preview.isHidden);
        EXPECT_EQ(preview.Description, "Preview Changed To: XQ and is  NOT  correct");
      });
  for (const auto state : {MarkingWordState::Start, MarkingWordState::End}) {
    GEvent_UI_PreviewWordChanged change;
    change.State = state;
    change.PreviewWord.value = "XQ";
    change.FireEvent();
  }
  EXPECT_THAT(previews, ElementsAre(std::pair("XQ", false), std::pair("XQ", false)));
}

TEST_F(GamePlayManagerTest, PlayingOnAfterTheTimeRanOutFreesTheBoardWithoutALimit) {
  auto& session = *Flow().CurrentSession;
  int continues = 0;
  Controller::GEvent_Game_Lose_PlayerContinues::RegisterListener(
      this, [&](const Controller::GEvent_Game_Lose_PlayerContinues&) { ++continues; });
  // Subscribed by hand, as no lost game has led up to this. The blocker stays up from the pause
  // until the Emit below.
  LosePopUp::OnPopUp_Continue.Add(&Manager(), &GamePlayManager::Game_Lose_Continue);
  Controller().myTM->Timer_Pause();
  EXPECT_TRUE(Blocked());
  LosePopUp::OnPopUp_Continue.Emit();
  EXPECT_TRUE(session.PlayerContinuedAfterLose);
  EXPECT_EQ(continues, 1);
  EXPECT_TRUE(TimerManager::TimerIsActive);
  EXPECT_FALSE(Blocked());
  // The answer unsubscribed itself.
  LosePopUp::OnPopUp_Continue.Emit();
  EXPECT_EQ(continues, 1);
}

TEST_F(GamePlayManagerTest, TheLastWordEndsTheLevel) {
  // A shared copy keeps the session readable even if the flow lets go of it when the level ends.
  const auto level = Flow().CurrentSession;
  // CAT is the level's sole word, so marking it leaves none to find when the end event fires.
  level->puzzle->Words[0]->Found = true;
  GEvent_Data_EndGame().FireEvent();
  EXPECT_TRUE(level->FinishedSession);
  EXPECT_EQ(Flow().Profile->LevelHistory.size(), 1u);
  EXPECT_FALSE(GameController::GameStartedFirstTime);
  EXPECT_TRUE(Blocked());
  TakeLog();
}

}  // namespace
}  // namespace game
