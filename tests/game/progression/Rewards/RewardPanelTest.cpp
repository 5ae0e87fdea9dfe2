/*
 * Drives a RewardPanel built from JSON through whole offers: Initialize opens one, a click or a
 * watched ad settles it, and the callback given to Initialize receives the answer. The fixture
 * plays the ad service through unit, whose FinishLoad, Watch, CloseEarly and FailToShow act out
 * what a service reports. An answer after an ad arrives in a later frame and the wait for a load
 * takes seconds, so tests move time on with RunFrames and RunSeconds before they check. Tests that
 * change the device or the time scale put them back at their end.
 */
#include <gmock/gmock.h>

#include <memory>

#include "Ads/Core/AdManager_Template.h"
#include "GameFlow/GameFlow.h"
#include "engine/graphics/Image.h"
#include "engine/tasks/Time.h"
#include "game/Ads/TestRewardedUnit.h"
#include "game/GameTest.h"
#include "game/RecordingNotices.h"
#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/Session/LevelSession.h"
#include "platform/Device.h"
#include "progression/Rewards/RewardPanel.h"
#include "progression/Roulette/Roulette_Loot.h"
#include "ui/Localization/Localization.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A panel with both buttons, both faces of the normal one, the loading look and two tinted
/// graphics.
constexpr auto kPanel = R"({
  "name": "Panel",
  "components": { "RewardPanel": {
    "RewardedButton": "Video", "NormalButton": "Continue",
    "RewardAmountText": "Video/Amount", "NormalAmountText": "Continue/Amount",
    "CurrencyImage_Normal": "Continue/Icon", "CurrencyImage_Rewarded": "Video/Icon",
    "Normal_Claim_GO": "Continue/Claim", "Normal_Continue_GO": "Continue/Go",
    "UI_To_greyout": ["Video"], "UI_To_greyout_dark": ["Video/Amount"],
    "GreyColor": "#888888", "GreyColor_Dark": "#444444",
    "UILoadingGO": "Spinner", "UINotLoading": "Video/Icon"
  }},
  "children": [
    { "name": "Video", "components": { "Image": { "color": "#FFC53D" }, "TButton": {} },
      "children": [{ "name": "Amount", "components": { "Text": { "color": "#23304A" } } },
                   { "name": "Icon", "components": { "Image": {} } }] },
    { "name": "Continue", "components": { "Image": {}, "TButton": {} },
      "children": [{ "name": "Amount", "components": { "Text": {} } },
                   { "name": "Icon", "components": { "Image": {} } },
                   { "name": "Claim" }, { "name": "Go" }] },
    { "name": "Spinner", "active": false }
  ]
})";

// Holds the ad unit, the recorded answers and the recorded events, so a test can compare what the
// panel told its opener with what it told the rest of the game.
class RewardPanelTest : public GameTest {
 protected:
  RewardPanelTest() {
    Localization::Initialize(nullptr, Language::English, false, {});
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
    // The unit is registered before the panel is loaded, so the panel can find it whenever it
    // first looks.
    AdManager_Template::RegisterRewarded("default", unit);
    AdManager_Template::Initialized = true;
    LoadObjects(kPanel);
    GEvent_RewardedOptionGaveToPlayer::RegisterListener(
        this, [this](const GEvent_RewardedOptionGaveToPlayer& event) {
          offered.push_back(event.levelID);
          origins.push_back(event.origin);
        });
    GEvent_PlayerWatchedRewarded::RegisterListener(
        this, [this](const GEvent_PlayerWatchedRewarded&) { ++watched; });
  }

  static RewardPanel& Panel() { return At<RewardPanel>("Panel"); }
  // The callback holds a pointer to the fixture and appends to answers, so a second answer to the
  // same offer shows up as an extra element.
  RewardPanel::Answer Recorder() {
    return [this](int amount, bool rewarded) { answers.emplace_back(amount, rewarded); };
  }
  // True only when both buttons are off. A false result therefore proves that at least one works,
  // not both.
  static bool Locked() {
    return !At<TButton>("Panel/Video").Interactable() &&
           !At<TButton>("Panel/Continue").Interactable();
  }
  static std::string Text(std::string_view path) { return At<engine::Text>(path).text; }

  // Shared with the ad manager, so the test can act as the service on the very unit the panel
  // uses.
  std::shared_ptr<TestRewardedUnit> unit = std::make_shared<TestRewardedUnit>();
  // The amount, then whether it was earned with a video.
  std::vector<std::pair<int, bool>> answers;
  std::vector<int> offered;
  std::vector<std::string> origins;
  int watched = 0;
};

TEST_F(RewardPanelTest, TheNormalButtonAnswersOnceForEachOffer) {
  // With a single amount both buttons show 10, but refusing the video pays nothing: the normal
  // button wears its "Go" face and answers 0.
  Panel().Initialize(10, Recorder(), "Money", ThemeSourceEnum::PopUps, "Lose");
  EXPECT_EQ(Text("Panel/Video/Amount"), "10");
  EXPECT_EQ(Text("Panel/Continue/Amount"), "10");
  EXPECT_TRUE(At("Panel/Continue/Go").IsActive());
  EXPECT_FALSE(At("Panel/Continue/Claim").IsActive());
  EXPECT_THAT(origins, ElementsAre("Lose"));
  EXPECT_THAT(offered, ElementsAre(-1)) << "outside the normal game";

  Panel().NormalClicked();
  Panel().NormalClicked();  // a second tap before the pop-up has gone
  // The video button is dead after an answer as well, so the list below still holds one element.
  Panel().RewardButtonClicked();
  EXPECT_THAT(answers, ElementsAre(Pair(0, false)));

  // The next offer answers again, with its own amounts.
  Panel().Initialize(100, 200, Recorder(), "Money", ThemeSourceEnum::PopUps, "Chest");
  EXPECT_EQ(Text("Panel/Video/Amount"), "200");
  EXPECT_EQ(Text("Panel/Continue/Amount"), "100");
  // Two different amounts turn the normal button into a claim, and it then pays its own 100.
  EXPECT_TRUE(At("Panel/Continue/Claim").IsActive());
  Panel().NormalClicked();
  EXPECT_THAT(answers, ElementsAre(Pair(0, false), Pair(100, false)));
}

TEST_F(RewardPanelTest, AWatchedAdAnswersTheLargerAmountAFrameLaterAndOnlyOnce) {
  Panel().Initialize(100, 200, Recorder(), "Money", ThemeSourceEnum::PopUps, "Chest");
  unit->FinishLoad(true);
  Panel().RewardButtonClicked();
  EXPECT_EQ(unit->shows, 1);
  EXPECT_TRUE(Locked()) << "while the ad runs";

  unit->Watch();
  unit->Watch();  // the service repeats itself
  // The reward is known by now but held back for a later frame. The normal click that follows
  // falls into this gap and must not answer with 100 first.
  EXPECT_THAT(answers, IsEmpty());
  Panel().NormalClicked();  // the tap that came with the ad's close
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre(Pair(200, true)));
  // The repeated report is dropped for the event too, not just for the answer.
  EXPECT_EQ(watched, 1);
  EXPECT_TRUE(unit->OnRewardedUserEarnedReward.Empty()) << "an answered panel lets the unit go";
}

TEST_F(RewardPanelTest, AnAdThatEndsWithoutARewardGivesTheButtonsBackAndTheOfferStays) {
  Panel().Initialize(100, 200, Recorder(), "Money", ThemeSourceEnum::PopUps, "Chest");
  unit->FinishLoad(true);
  Panel().RewardButtonClicked();
  unit->CloseEarly();
  EXPECT_FALSE(Locked());

  // Readies the unit for a second show without going through FinishLoad.
  unit->loaded = true;
  Panel().RewardButtonClicked();
  EXPECT_TRUE(Locked());
  unit->FailToShow();
  EXPECT_FALSE(Locked()) << "an ad that could not be shown counts as closed";

  // Gives a wrongly queued answer the time to arrive. The normal click then proves that the offer
  // was still open.
  RunFrames(2);
  EXPECT_THAT(answers, IsEmpty());
  Panel().NormalClicked();
  EXPECT_THAT(answers, ElementsAre(Pair(100, false)));
}

TEST_F(RewardPanelTest, OfflineThePlayerIsToldAndTheButtonsStay) {
  auto& phone = platform::Notices::Replace<RecordingNotices>();
  // The device is shared state, so the last line of the test makes it reachable again.
  platform::Device::Current().reachable = false;
  int errors = 0;
  Panel().OnVideoError.Add(this, [&errors] { ++errors; });
  Panel().Initialize(100, 200, Recorder(), "Money", ThemeSourceEnum::PopUps, "Chest");
  Panel().RewardButtonClicked();
  Panel().SetInteractable(false);  // an opener's lock does not hold offline
  EXPECT_FALSE(Locked());
  // One click gives one error, and the later SetInteractable call adds none.
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(phone.toasts, ElementsAre(Localization::Translate("<NET_ERROR>")));
  EXPECT_THAT(answers, IsEmpty());
  platform::Device::Current().reachable = true;
}

TEST_F(RewardPanelTest, AnAdThatLoadsWithinTheWaitIsShownAndOneThatDoesNotGivesAnError) {
  int errors = 0;
  Panel().OnVideoError.Add(this, [&errors] { ++errors; });
  Panel().Initialize(100, 200, Recorder(), "Money", ThemeSourceEnum::PopUps, "Chest");
  // No ad is loaded yet, so the click locks the buttons and starts a wait instead of showing
  // anything.
  Panel().RewardButtonClicked();
  EXPECT_TRUE(Locked());
  RunSeconds(1);
  unit->FinishLoad(true);  // it arrives while the player waits
  RunFrames(2);
  EXPECT_EQ(unit->shows, 1);
  EXPECT_TRUE(Locked()) << "while the ad runs, though its load gave the buttons back";

  unit->CloseEarly();
  // The pop-up that holds the panel has stopped game time; the player still waits 4 seconds.
  engine::Time::SetScale(0);
  Panel().RewardButtonClicked();
  // 3.9 seconds stay just inside the wait, and the 0.2 that follow make 4.1 and pass its end. Both
  // steps run at time scale 0, so a wait counted in game time would never finish.
  RunSeconds(3.9);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(Locked());
  RunSeconds(0.2);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(Locked());
  // Still the one show from the first click; the wait that ran out showed nothing.
  EXPECT_EQ(unit->shows, 1);
  // The scale is global, so it must not stay at 0 for later tests.
  engine::Time::SetScale(1);
}

TEST_F(RewardPanelTest, ASecondLoadKeepsTheColoursToGiveBack) {
  Panel().Initialize(100, 200, Recorder(), "Money", ThemeSourceEnum::PopUps, "Chest");
  EXPECT_TRUE(At("Panel/Spinner").IsActive());
  EXPECT_EQ(At<engine::Image>("Panel/Video").color, *engine::Color::FromHex("#888888"));
  // If the panel noted its colours again here, it would save the grey #888888 as the original and
  // give that back when the load ends.
  unit->OnRewardedStartedLoading.Emit(*unit);  // a second load before the first ends
  // A failed load must end the loading look just as a successful one does.
  unit->FinishLoad(false);
  EXPECT_EQ(At<engine::Image>("Panel/Video").color, *engine::Color::FromHex("#FFC53D"));
  EXPECT_EQ(At<engine::Text>("Panel/Video/Amount").color, *engine::Color::FromHex("#23304A"));
  EXPECT_FALSE(At("Panel/Spinner").IsActive());
  EXPECT_TRUE(At("Panel/Video/Icon").IsActive());
}

TEST_F(RewardPanelTest, APanelClosedWithoutAnAnswerLetsTheUnitGo) {
  Panel().Initialize(100, 200, Recorder(), "Money", ThemeSourceEnum::PopUps, "Chest");
  // Proves that the panel was listening, without which the checks for empty events below would
  // mean nothing.
  EXPECT_FALSE(unit->OnRewardedClosed.Empty());
  // Switching the object off has to remove the listeners, since the unit lives on and would
  // otherwise call a closed panel.
  At("Panel").SetActive(false);
  EXPECT_TRUE(unit->OnRewardedClosed.Empty());
  EXPECT_TRUE(unit->OnRewardedStartedLoading.Empty());
  unit->Watch();
  RunFrames(2);
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(RewardPanelTest, ARecordOfferGivesTheRecordBackAndOffersOneAmountWhenTheAdGivesNoMore) {
  std::vector<std::pair<std::string, bool>> records;
  // Both amounts are 300, so the video adds nothing and the panel takes its single-amount look.
  // Unlike the plain number form, which answers 0, the normal button here hands back the record
  // with its full 300.
  const RewardData reward{"Money", "Money", "Money", 300, 300, "", true, false};
  Panel().Initialize(
      reward,
      [&records](const RewardData& data, bool rewarded) {
        records.emplace_back(data.Currency_Key + std::to_string(data.Amount), rewarded);
      },
      "Chest", nullptr);
  EXPECT_TRUE(At("Panel/Continue/Go").IsActive());
  EXPECT_EQ(Text("Panel/Video/Amount"), "300");
  Panel().NormalClicked();
  EXPECT_THAT(records, ElementsAre(Pair("Money300", false)));
}

TEST_F(RewardPanelTest, TheEventsCarryTheLevelOfTheNormalGame) {
  engine::Object::Create("Flow").Add<GameFlow>();
  GameFlow_Template::SetGameType(GameType::Normal);
  // The first offer is made before the test sets a session, so its event carries this number. Once
  // a session is in place, its level 42 is reported instead.
  GameController_Template::LastIDLevel = 41;
  Panel().Initialize(10, Recorder(), "Money", ThemeSourceEnum::PopUps, "Lose");
  auto session = std::make_shared<LevelSession>(false, 42);
  session->NewSession = false;
  GameFlow_Template::i()->CurrentSession = session;
  Panel().Initialize(10, Recorder(), "Money", ThemeSourceEnum::PopUps, "Lose");
  EXPECT_THAT(offered, ElementsAre(41, 42));
}

TEST_F(RewardPanelTest, AMissingPictureIsLoggedAndTheOfferStillStands) {
  Panel().Initialize(10, Recorder(), "Nothing", ThemeSourceEnum::PopUps, "Lose");
  // Exactly one line is logged, and the click below still gets the usual 0 of a single-amount
  // offer.
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("No se encuentra el valor de Nothing")));
  Panel().NormalClicked();
  EXPECT_THAT(answers, ElementsAre(Pair(0, false)));
}

TEST_F(RewardPanelTest, ARoulettePrizeOffersBothAmountsScalesItsPictureAndAnswersWithItsSlice) {
  // Set before Initialize, which scales the pictures. Currencies named in AdjustOn are drawn at
  // 1.3, others at 1.
  Panel().UseAdjust = true;
  Panel().AdjustOn = {"Money"};
  std::vector<std::pair<std::string, bool>> slices;
  const auto record = [&](const Roulette_Loot& slice, bool rewarded) {
    slices.emplace_back(slice.reward_string, rewarded);
  };
  const auto scale = [](std::string_view path) { return At(path).transform.scale.x; };

  Roulette_Loot coins;
  // Just the text is filled in, so the panel has to get both amounts from it: 50 for the normal
  // button and 100 for the video.
  coins.reward_string = "50c100";
  Panel().Initialize(coins, 3, record, ThemeSourceEnum::PopUps, "Roulette");
  EXPECT_EQ(Text("Panel/Video/Amount"), "100");
  EXPECT_EQ(Text("Panel/Continue/Amount"), "50");
  EXPECT_FLOAT_EQ(scale("Panel/Video/Icon"), 1.3f);
  EXPECT_FLOAT_EQ(scale("Panel/Continue/Icon"), 1.3f);
  Panel().NormalClicked();
  EXPECT_THAT(slices, ElementsAre(Pair("50c100", false)));

  // Hints are not in AdjustOn, so this offer must set the scale back to 1; otherwise the 1.3 left
  // by the coins would stay on the reused pictures.
  Roulette_Loot hints;
  hints.reward_string = "1h2";
  Panel().Initialize(hints, std::nullopt, record, ThemeSourceEnum::PopUps, "Roulette");
  TakeLog();  // whether the theme has a hint picture is not the panel's concern
  EXPECT_FLOAT_EQ(scale("Panel/Video/Icon"), 1);
  EXPECT_FLOAT_EQ(scale("Panel/Continue/Icon"), 1);
}

}  // namespace
}  // namespace game
