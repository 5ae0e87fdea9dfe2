/*
 * Plays the end of a multiplayer stage inside a loaded level and checks which pop-up appears, what
 * score it carries and what its closing does to the scene. The fixture puts a multiplayer session
 * into the flow and gives the controller an object to hide; each test then finishes the level and
 * steps time past the delay before the result.
 */
#include <gmock/gmock.h>

#include "GameFlow/Multiplayer/LevelSession_Multiplayer.h"
#include "GameFlow/Multiplayer/MatchResultPopUps.h"
#include "game/gameplay/LevelFixture.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

/// A stage of a match, as the match service would have started it in the game scene.
class MatchEndTest : public LevelFixture {
 protected:
  MatchEndTest() {
    auto& flow = LoadFlow();
    auto stage = std::make_shared<LevelSession_Multiplayer>();
    // An ordinary session lends its puzzle, so the level has real words while the flow sees a
    // multiplayer stage.
    const auto normal = MakeSession(3);
    stage->NewSession = false;
    stage->puzzle = normal->puzzle;
    flow.CurrentSession = stage;
    GameFlow_Template::SetGameType(GameType::Multiplayer);
    LoadLevel(R"({"name": "MatchOnly"})");
    Controller().MMObjectsToDisable = {At("MatchOnly")};
    bool ready = false;
    PopUp_Template::Initialize([&] { ready = true; });
    // Bounded, so pop-ups that never report ready can't hang the test.
    for (int frame = 0; frame < 10 && !ready; ++frame) RunFrames();
    RunSeconds(5);
  }
};

TEST_F(MatchEndTest, TheEndOfAStageShowsTheMatchResultAndItsCloseLeavesForTheMatches) {
  // A leftover value: finding 0 later proves that the end of the stage wrote the score.
  NewEndMatchPopUp::ScoreWon = 9;
  EXPECT_TRUE(GameController::GameStartedFirstTime);
  Flow().CurrentSession->puzzle->Words[0]->Found = true;
  Controller().LevelFinished();
  Controller().LevelFinished();  // a second end is not a second result
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(TimerManager::TimerIsActive);
  // The result is due between 0.2 and 0.4 seconds after the end, hence one check on either side.
  RunSeconds(0.2);
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive(PopUp::MATCH_COMPLETED_POPUP));
  RunSeconds(0.2);
  EXPECT_TRUE(PopUp_Template::IsAdvancedPopUpActive(PopUp::MATCH_COMPLETED_POPUP));
  EXPECT_EQ(NewEndMatchPopUp::ScoreWon, 0) << "stages score nothing yet";
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive(PopUp::STAGEWIN_ADV_POPUP));

  RunSeconds(4);
  PopUp_Template::GetAdvancedPopUp(PopUp::MATCH_COMPLETED_POPUP)->ClosePopUp();
  RunSeconds(1);
  EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive(PopUp::MATCH_COMPLETED_POPUP));
  EXPECT_FALSE(At("MatchOnly").IsActive()) << "the scene was covered and its match parts hidden";
  // The controller took itself off both close signals.
  At("MatchOnly").SetActive(true);
  // The object was switched on again first, so a handler still attached to either signal would
  // hide it and fail the last check.
  NewEndMatchPopUp::OnPopUpClose.Emit();
  MatchCompletedPopUp::DoOnClose.Emit();
  RunSeconds(1);
  EXPECT_TRUE(At("MatchOnly").IsActive());
  TakeLog();  // the match pop-up that it opens is not in the game yet
}

TEST_F(MatchEndTest, AMatchEndOnAnotherKindOfSessionIsReportedAndScoresNothing) {
  Flow().CurrentSession = MakeSession(3);
  NewEndMatchPopUp::ScoreWon = 9;
  Controller().LevelFinished();
  EXPECT_THAT(
      TakeLog(),
      testing::Contains(testing::HasSubstr("GF: Current Session no es del tipo 'Multiplayer'")));
  RunSeconds(0.5);
  EXPECT_TRUE(PopUp_Template::IsAdvancedPopUpActive(PopUp::MATCH_COMPLETED_POPUP));
  EXPECT_EQ(NewEndMatchPopUp::ScoreWon, 0);
  TakeLog();
}

}  // namespace
}  // namespace game
