/*
 * Checks the hint button and the extra time button: what each press spends, in which order, what
 * the labels show and when a press is refused. Start loads both buttons, fills the balances and
 * fires the event that refreshes them; the tests then press through RandomHint and PlusTime.
 * Results are read from the profile's balances, the labels, the animator states and the letters
 * marked as hinted. A hint uses a charge if there is one and coins otherwise, while extra time is
 * paid for only with charges.
 */
#include "core/Profile/Profile.h"
#include "engine/text/Text.h"
#include "game/gameplay/PowerUps/PowerUpsFixture.h"
#include "gameplay/PowerUps/PlusTimeButton.h"
#include "gameplay/PowerUps/RandomHintButton.h"
#include "gameplay/Timer/TimerEvents.h"

namespace game {
namespace {

class HintButtonsTest : public PowerUpsFixture {
 protected:
  // Not valid JSON as it stands: Start replaces each MACHINE with kButtonMachine before loading.
  static constexpr auto kButtons = R"(
    {"name": "Hint", "components": {
       "Animator": {"machine": MACHINE}, "TButton": {"myAnimator": "."}, "HorizontalGroup": {},
       "RandomHintButton": {"myCostText": "Label", "CurrencyIMG": "Coin", "myButton": ".",
                            "MoneyHLG": "."}},
     "children": [{"name": "Label", "components": {"Text": {}}},
                  {"name": "Coin", "components": {"Image": {}}}]},
    {"name": "Time", "components": {
       "Animator": {"machine": MACHINE}, "TButton": {"myAnimator": "."},
       "PlusTimeButton": {"myCostText": "Label", "CurrencyIMG": "Clock", "myButton": ".",
                          "timeManager": "/Controller", "GreenButton": "Green",
                          "GrayButton": "Gray"}},
     "children": [{"name": "Label", "components": {"Text": {}}},
                  {"name": "Clock", "components": {"Image": {}}},
                  {"name": "Green"}, {"name": "Gray"}]})";

  void Start(int hints, int coins, int times = 0) {
    std::string entries = kButtons;
    // The search starts again from the beginning after each replacement. It ends because the
    // inserted text does not contain MACHINE itself.
    for (auto at = entries.find("MACHINE"); at != std::string::npos; at = entries.find("MACHINE")) {
      entries.replace(at, 7, kButtonMachine);
    }
    StartLevel(entries);
    // The balances are set after StartLevel, which resets them to 0. The event fired at the end
    // then makes the labels show the new amounts.
    Set("Hint", hints);
    Set("Money", coins);
    Set("Time", times);
    // Adding the flag counts the updates marked as hints; the clock's other updates add 0.
    GEvent_Game_TimerUpdate::RegisterListener(
        this, [this](const GEvent_Game_TimerUpdate& update) { hintUpdates += update.isHint; });
    GEvent_Game_UpdateHints().FireEvent();
  }

  static RandomHintButton& Hint() { return At<RandomHintButton>("Hint"); }
  static PlusTimeButton& Time() { return At<PlusTimeButton>("Time"); }
  static std::string Label(const std::string& button) {
    return At<engine::Text>(button + "/Label").text;
  }
  static bool CoinShown() { return At("Hint/Coin").IsActive(); }
  /// Letters that a hint marked.
  static int Hinted() {
    // The level has a single word, so its cells are the ones a hint can mark.
    int hinted = 0;
    for (const IntVector cell : Flow().CurrentSession->puzzle->Words[0]->GetPositions()) {
      if (Flow().CurrentSession->puzzle->GetLetterState(cell) == LetterState::Hinted) ++hinted;
    }
    return hinted;
  }
  /// A refusal shakes the button. Without a free-coins panel in the game, the offer that would
  /// pause the level until the panel closes is not made, and the level runs on.
  void ExpectRefused(const std::string& button, bool timeRuns = true) {
    RunFrames(1);
    EXPECT_EQ(State(button), "xShake");
    EXPECT_EQ(TimerManager::TimerIsActive, timeRuns);
  }

  /// Timer updates that came from the +time button.
  int hintUpdates = 0;
};

TEST_F(HintButtonsTest, AHintSpendsAChargeFirstAndLeavesTheDiscountAlone) {
  Start(2, 100);
  Flow().Profile->HintDiscountRemaining = 3;
  GEvent_Game_UpdateHints().FireEvent();
  EXPECT_EQ(Label("Hint"), "x 2");
  EXPECT_FALSE(CoinShown());
  // The 100 coins would pay for this hint too, so the untouched balance shows that charges go
  // first. The discount stays at 3 because it applies to bought hints.
  Hint().RandomHint();
  RunFrames(1);
  EXPECT_EQ(State("Hint"), "Down");
  EXPECT_EQ(Balance("Hint"), 1);
  EXPECT_EQ(Balance("Money"), 100);
  EXPECT_EQ(Flow().Profile->HintDiscountRemaining, 3);
  EXPECT_EQ(Hinted(), 1);
  EXPECT_EQ(Label("Hint"), "x 1");
}

TEST_F(HintButtonsTest, WithoutChargesAHintIsBoughtAtTheDiscountedPrice) {
  Start(0, 100);
  Flow().Profile->HintDiscountRemaining = 3;
  GEvent_Game_UpdateHints().FireEvent();
  EXPECT_EQ(Label("Hint"), "13");
  EXPECT_TRUE(CoinShown());
  EXPECT_TRUE(Hint().CanAnimate());
  Hint().RandomHint();
  // The price drops from 25 to 13, which leaves 100 - 13 = 87. One purchase uses up one discounted
  // hint, 3 to 2.
  EXPECT_EQ(Balance("Money"), 87);
  EXPECT_EQ(Flow().Profile->HintDiscountRemaining, 2);
  EXPECT_EQ(Hinted(), 1);

  // The full price once the discount is over.
  Flow().Profile->HintDiscountRemaining = 0;
  // The refresh event is not fired after the change, so the press has to work out the price
  // itself: 87 - 25 = 62.
  Hint().RandomHint();
  EXPECT_EQ(Balance("Money"), 62);
  EXPECT_EQ(Label("Hint"), "25");
}

TEST_F(HintButtonsTest, RefusedHintsSpendNothingAndLeaveTheLevelRunning) {
  struct Case {
    const char* name;
    int hints, coins;
    bool paused, boardFull;
  };
  Start(0, 0);
  // The last case fills the board for good.
  for (const Case c :
       {Case{"time stands still", 2, 100, true, false}, Case{"too few coins", 0, 24, false, false},
        Case{"no letter left to show", 0, 100, false, true}}) {
    SCOPED_TRACE(c.name);
    Set("Hint", c.hints);
    Set("Money", c.coins);
    if (c.paused) PauseTime();
    if (c.boardFull) {
      // These hints go straight to the session, past the button, so they cost nothing and the
      // coins must still be 100 at the end.
      for (int i = 0; i < 3; ++i) Flow().CurrentSession->RandomHint();
    }
    // Counted after the board is filled, so that only a mark made by the refused press would
    // change it.
    const int hinted = Hinted();
    // CanAnimate looks at what the player can pay and not at the pause or the full board, so it is
    // true in the first and third cases although the press is refused.
    EXPECT_EQ(Hint().CanAnimate(), c.hints > 0 || c.coins >= 25);
    Hint().RandomHint();
    ExpectRefused("Hint", !c.paused);
    EXPECT_EQ(Balance("Hint"), c.hints);
    EXPECT_EQ(Balance("Money"), c.coins);
    EXPECT_EQ(Hinted(), hinted);
    // The next case needs running time and a button at rest; otherwise the old shake would pass
    // for a new one.
    Controller().myTM->Timer_UnPause();
    At<engine::Animator>("Hint").Play("Rest");
    RunFrames(1);
  }
}

TEST_F(HintButtonsTest, ExtraTimeIsSpentBeforeItIsAnnouncedAndAddsNoSeconds) {
  Start(0, 0, 2);
  Flow().Profile->HintDiscountRemaining = 1;
  GEvent_Game_UpdateHints().FireEvent();
  EXPECT_EQ(Label("Time"), "x 2");
  // Holding two charges does not make this button one that can animate.
  EXPECT_FALSE(Time().CanAnimate());
  const int taken = Flow().CurrentSession->TimeTaken;
  Time().PlusTime();
  RunFrames(1);
  EXPECT_EQ(Balance("Time"), 1);
  // The label heard of the use after the charge was gone.
  EXPECT_EQ(Label("Time"), "x 1");
  // Using extra time counts against the discount, 1 to 0, unlike a hint paid with a charge.
  EXPECT_EQ(Flow().Profile->HintDiscountRemaining, 0);
  EXPECT_EQ(State("Time"), "Down");
  EXPECT_EQ(hintUpdates, 1);
  EXPECT_EQ(Flow().CurrentSession->TimeTaken, taken);
}

TEST_F(HintButtonsTest, ExtraTimeIsRefusedInAContinuedLevelAndWithoutCharges) {
  Start(0, 0, 2);
  // The event swaps the green graphic for the grey one, and the flag below marks the session as
  // continued. The two charges rule out an empty stock as the reason for the refusal.
  Controller::GEvent_Game_Lose_PlayerContinues().FireEvent();
  Flow().CurrentSession->PlayerContinuedAfterLose = true;
  EXPECT_TRUE(At("Time/Gray").IsActive());
  EXPECT_FALSE(At("Time/Green").IsActive());
  Time().PlusTime();
  ExpectRefused("Time");
  EXPECT_EQ(Balance("Time"), 2);

  // With the flag cleared, the missing charge is the only reason left.
  Flow().CurrentSession->PlayerContinuedAfterLose = false;
  Set("Time", 0);
  Time().PlusTime();
  ExpectRefused("Time");
  EXPECT_EQ(hintUpdates, 0);
}

}  // namespace
}  // namespace game
