#include <gmock/gmock.h>

#include "game/GameTest.h"
#include "gameplay/EndPopUps/LosePopUp.h"
#include "gameplay/EndPopUps/WinPopUp.h"

namespace game {
namespace {

class EndPopUpsTest : public GameTest {
 protected:
  int closed = 0;
  int declined = 0;
  int continued = 0;
};

TEST_F(EndPopUpsTest, TheWinPopUpGoesOnOnceWhenAnsweredAndNotBeforeItHasCome) {
  LoadObjects(R"({"name": "Win", "components": {"WinPopUp": {"FG": "Cover"}}, "children": [
      {"name": "Cover", "active": false, "components": {"CanvasGroup": {}}}]})");
  auto& popUp = At<WinPopUp>("Win");
  WinPopUp::OnPopUpClose.Add(this, [this] { ++closed; });
  popUp.InitializePopUp();
  EXPECT_EQ(WinPopUp::i(), &popUp);

  popUp.ContinueButton();
  RunSeconds(1);
  EXPECT_EQ(closed, 0) << "coming in, the buttons do not answer";

  popUp.ANIMATOR_APPEAR_PHASE_COMPLETED();
  popUp.ContinueButton();
  popUp.AutoContinue();  // the countdown ran out meanwhile
  popUp.CloseFromBack();
  RunSeconds(0.25);
  EXPECT_EQ(closed, 0) << "the cover fades in first";
  EXPECT_GT(At<engine::CanvasGroup>("Win/Cover").alpha, 0);
  RunSeconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(At("Win").IsActive());

  // The next opening answers again.
  At("Win").SetActive(true);
  popUp.InitializePopUp();
  popUp.AutoContinue();
  RunSeconds(1);
  EXPECT_EQ(closed, 2);
}

TEST_F(EndPopUpsTest, TheTimeTakenReadsAsAClock) {
  const struct {
    int seconds;
    const char* shown;
  } kCases[] = {{0, "00:00"}, {75, "01:15"}, {3725, "01:02:05"}, {90061, "1d 01:01:01"}};
  for (const auto& [seconds, shown] : kCases) EXPECT_EQ(WinPopUp::FormatTime(seconds), shown);
}

TEST_F(EndPopUpsTest, TheLosePopUpDeclinesAtOnceOrContinuesAfterItsExit) {
  LoadObjects(R"({"name": "Lose", "components": {"LosePopUp": {}}})");
  auto& popUp = At<LosePopUp>("Lose");
  LosePopUp::OnPopUp_Restart.Add(this, [this] { ++declined; });
  LosePopUp::OnPopUp_Continue.Add(this, [this] { ++continued; });

  popUp.InitializePopUp();
  popUp.RewardListener(10, false);
  popUp.RestartLevel();
  RunFrames(2);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(continued, 0);
  EXPECT_FALSE(At("Lose").IsActive());

  At("Lose").SetActive(true);
  popUp.InitializePopUp();
  EXPECT_TRUE(popUp.instant) << "each opening starts by declining";
  popUp.RewardListener(10, true);
  popUp.RestartLevel();
  RunFrames(2);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace game
