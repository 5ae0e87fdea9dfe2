/*
 * Drives the chest pop-up from request to closing. A SetChest call leaves a static request, Open
 * switches the object on and takes that request, and time is then run until the tiles appear and
 * the pop-up closes itself. Taps go through the input system, and the results are read from the
 * tiles, the purse, the log and the two events. The request has to be made before each opening,
 * since opening uses it up.
 */
#include <gmock/gmock.h>

#include <memory>

#include "Ads/Core/AdManager_Template.h"
#include "GameFlow/GameFlow.h"
#include "engine/graphics/Shine.h"
#include "engine/input/Input.h"
#include "game/Ads/TestRewardedUnit.h"
#include "game/GameTest.h"
#include "game/Taps.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Rewards/ChestPopUp.h"
#include "ui/Localization/Localization.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// One key fills all three leading strings. A negative last argument means the video pays the same
// as the plain reward, while Reward("Money", 100, 300) pays 100 plainly and 300 after a video.
RewardData Reward(const std::string& key, int amount, int rewarded = -1) {
  return {key, key, key, amount, rewarded < 0 ? amount : rewarded, "", false, false};
}

/// The shipped chest, closed, with the shipped themes and pictures.
class ChestPopUpTest : public GameTest {
 protected:
  ChestPopUpTest() {
    Localization::Initialize(nullptr, Language::English, false, {});
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
    // Loaded switched off, after the language and the themes are ready, so the chest does not come
    // up before a test has made its request.
    LoadObjects(R"({"name": "Chest", "template": "PopUpPrefabs/ChestPopUp", "active": false})");
    engine::Object::Create("Flow").Add<GameFlow>().Profile = std::make_shared<Profile>(1);
    engine::Object::Create("Purse").Add<CurrencyManager>().Initialize(
        engine::Resources::Load<CurrencySettings>("CurrencySettings"));
    GEvent_ChestPopUp_Oppened::RegisterListener(
        this, [this](const GEvent_ChestPopUp_Oppened&) { events.push_back("opened"); });
    // The closing data is copied into the fixture, so a test can read it after the pop-up is gone.
    // It holds the latest closing only.
    GEvent_ChestPopUp_Closed::RegisterListener(this, [this](const GEvent_ChestPopUp_Closed& event) {
      events.push_back("closed");
      watched = event.RewardWatched;
      rewarded = event.RewardedData;
    });
  }

  static ChestPopUp& Chest() { return At<ChestPopUp>("Chest"); }
  static void Open() {
    At("Chest").SetActive(true);
    Chest().InitializePopUp();
  }
  static bool IsOpen() { return At("Chest").IsActive(); }
  // Finds a point where the button can really be reached, so a covered or hidden button fails
  // here. The assertion leaves this helper only; the calling test goes on.
  static void Tap(std::string_view button) {
    const auto point = ReachableButton(button);
    ASSERT_TRUE(point) << button;
    engine::Input::Press(*point);
    engine::Input::Release(*point);
  }

  /// The amounts on the layout's tiles that are shown, without the plus that some rewards carry.
  static std::vector<std::string> ShownAmounts(const std::string& layout) {
    // Follows the order of the children and skips hidden tiles, so the result can be compared
    // directly with the expected sequence.
    std::vector<std::string> shown;
    for (engine::Object* tile : At("Chest/SafeArea/Rewards/" + layout).ChildrenSnapshot()) {
      if (!tile->IsActive()) continue;
      std::string amount = tile->Find("Normal/Plate/Amount")->Get<engine::Text>()->text;
      if (amount.starts_with('+')) amount.erase(0, 1);
      shown.push_back(amount);
    }
    return shown;
  }

  std::vector<std::string> events;
  bool watched = false;
  std::optional<RewardData> rewarded;
};

TEST_F(ChestPopUpTest, ATappedChestOpensShowsItsRewardsAndClosesByItself) {
  ChestPopUp::SetChest_Normal({Reward("Hint", 2), Reward("Money", 40)}, false, false, false, false,
                              false, false);
  Open();
  EXPECT_THAT(events, ElementsAre("opened"));
  EXPECT_EQ(At<engine::Text>("Chest/SafeArea/Title/Text").text, "Thank you!");
  EXPECT_FALSE(ChestPopUp::RewardsData) << "the request is taken";
  // A second passes without a tap and the tiles must still be invisible: this request waits for
  // the player.
  RunSeconds(1);
  EXPECT_EQ(At<engine::CanvasGroup>("Chest/SafeArea/Rewards/Q2v/Reward1").alpha, 0);

  Tap("Claim");
  // Half a second after the tap the lid is still closed; by 0.8 seconds it is open, and by 1.3 the
  // tiles have replaced the chest.
  RunSeconds(0.5);
  EXPECT_TRUE(At("Chest/SafeArea/Chest/Closed").IsActive());
  RunSeconds(0.3);
  EXPECT_TRUE(At("Chest/SafeArea/Chest/Open").IsActive()) << "the lid has flown back";
  EXPECT_FALSE(At("Chest/SafeArea/Chest/Closed").IsActive());
  RunSeconds(0.5);
  // Coins come first, on the layout of two that is made for them.
  EXPECT_THAT(ShownAmounts("Q2v"), ElementsAre("40", "2"));
  EXPECT_EQ(At<engine::CanvasGroup>("Chest/SafeArea/Rewards/Q2v/Reward1").alpha, 1);
  EXPECT_FALSE(At("Chest/SafeArea/Chest/Open").IsActive());

  RunSeconds(4);
  EXPECT_TRUE(IsOpen()) << "the rewards stay four seconds";
  RunSeconds(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(events, ElementsAre("opened", "closed"));
  EXPECT_FALSE(watched);
  EXPECT_FALSE(rewarded);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ChestPopUpTest, EachCurrencyShowsOnceAndDoubleExperienceAsOneTileAtTheEnd) {
  struct Case {
    std::vector<RewardData> rewards;
    std::string layout;
    std::vector<std::string> shown;
  };
  // Repeated currencies are not added up: Money 100 and 50 shows 100, the first. Double-experience
  // charges are: 2 + 3 gives one tile of 5, placed last, while Money moves to the front.
  const std::vector<Case> cases{
      {{Reward("Money", 100), Reward("Money", 50)}, "Q1", {"100"}},
      {{Reward("Hint", 2), Reward("Bees", 1)}, "Q2", {"2", "1"}},
      {{Reward("Hint", 1), Reward("DoubleExp_Play", 2), Reward("DoubleExp_Custom", 3),
        Reward("Money", 100)},
       "Q3",
       {"100", "1", "5"}},
      // Charges that sum to nothing take a place but show no tile.
      {{Reward("DoubleExp_Play", 0), Reward("DoubleExp_Phrase", 0), Reward("Hint", 1)},
       "Q2",
       {"1"}},
      {{Reward("Hint", 1), Reward("Bees", 2), Reward("Bomb", 3), Reward("Cross", 4)},
       "Q4",
       {"1", "2", "3", "4"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.layout);
    // With true in this place the chest opens without a tap.
    ChestPopUp::SetChest_Normal(each.rewards, false, true, false, false, false, false);
    Open();
    RunSeconds(2);
    EXPECT_THAT(ShownAmounts(each.layout), ElementsAreArray(each.shown));
    // Seven seconds after opening the pop-up has closed by itself, which leaves the same object
    // free for the next case.
    RunSeconds(5);
    EXPECT_FALSE(IsOpen());
  }
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ChestPopUpTest, MoreThanFiveRewardsShowTheFirstFive) {
  // Sorting comes before cutting: Money is sixth in the request but takes the first place, so
  // Cross is the last to fit, and Time and Discount are left out.
  ChestPopUp::SetChest_Normal(
      {Reward("Hint", 1), Reward("Bees", 2), Reward("Bomb", 3), Reward("Cross", 4),
       Reward("Time", 5), Reward("Money", 6), Reward("Discount", 7)},
      false, true, false, false, false, false);
  Open();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("more rewards than we can show")));
  RunSeconds(2);
  EXPECT_THAT(ShownAmounts("Q5"), ElementsAre("6", "1", "2", "3", "4"));
}

TEST_F(ChestPopUpTest, AFailedOpeningIsLoggedAndStillClosesSoThatTheOpenerGoesOn) {
  struct Case {
    std::function<void()> request;
    const char* error;
    std::vector<std::string> events;
  };
  // With no rewards the pop-up closes while it is still opening, so "closed" is heard before
  // "opened". With an unknown chest the opening is never announced, but the closing is, and
  // whoever waits for it can go on.
  const std::vector<Case> cases{
      {[] { ChestPopUp::SetChest_Normal({}, false, false, false, false, false, false); },
       "Amount of Data is 0!",
       {"closed", "opened"}},
      {[] {
         ChestPopUp::SetChest_Normal({Reward("Money", 1)}, "<THANKYOU>", "NoSuchChest", false,
                                     false, false, false, false, false);
       },
       "NoSuchChest no se encuentra",
       {"closed"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.error);
    events.clear();
    each.request();
    Open();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(each.error)));
    EXPECT_THAT(events, ElementsAreArray(each.events));
    EXPECT_FALSE(IsOpen());
  }
  // No request at all.
  ChestPopUp::SetChest_Normal({}, false, false, false, false, false, false);
  ChestPopUp::RewardsData.reset();
  Open();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("We have No data!")));
}

TEST_F(ChestPopUpTest, AnInstantChestWithoutAPictureStillOpensAndAnUnknownTitleReadsReward) {
  // The same unknown chest name that ends the opening in the test above does no harm here, because
  // the instant form shows its rewards without needing the picture.
  ChestPopUp::SetChest_Normal({Reward("Money", 30)}, "<NO_SUCH_TITLE>", "NoSuchChest", false, true,
                              false, false, false, false);
  Open();
  EXPECT_EQ(At<engine::Text>("Chest/SafeArea/Title/Text").text, "REWARD");
  RunSeconds(2.5);
  EXPECT_THAT(ShownAmounts("Q1"), ElementsAre("30"));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ChestPopUpTest, TheRewardedFormWaitsForThePanelAndTellsWhatWasChosen) {
  // This unit loads and finishes a video on command. Setting Initialized by hand marks the ads as
  // ready without starting them up.
  auto unit = std::make_shared<TestRewardedUnit>();
  AdManager_Template::RegisterRewarded("default", unit);
  AdManager_Template::Initialized = true;
  for (const bool watch : {true, false}) {
    SCOPED_TRACE(watch);
    // Read anew in each pass, because the first pass has already added its 300 to the same purse.
    const int before = CurrencyManager_Template::i()->GetCurrency("Money");
    ChestPopUp::SetChest_Rewarded(Reward("Money", 100, 300), "<THANKYOU>", "Normal_Chest", false,
                                  false, true, false, "Chest", false);
    Open();
    RunSeconds(1);
    Chest().OpenChest();  // a tap on the chest does not answer for the panel
    RunSeconds(1);
    EXPECT_TRUE(At("Chest/SafeArea/Chest/Closed").IsActive());
    EXPECT_EQ(At<engine::Text>("Chest/SafeArea/RewardPanel/Video/Amount").text, "300");
    if (watch) {
      unit->FinishLoad(true);
      Tap("Video");
      RunFrames(2);
      unit->Watch();
    } else {
      Tap("Continue");
    }
    RunSeconds(2);
    EXPECT_THAT(ShownAmounts("Q1"), ElementsAre(watch ? "300" : "100"));
    // The pop-up pays the reward itself, and pays the amount on the tile: 300 after the video, 100
    // without it.
    EXPECT_EQ(CurrencyManager_Template::i()->GetCurrency("Money"), before + (watch ? 300 : 100));
    RunSeconds(4);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(watched, watch);
    ASSERT_TRUE(rewarded);
    // The reward data names the video amount even when the player declined, so RewardWatched is
    // what tells which amount was paid.
    EXPECT_EQ(rewarded->VideoRewarded_Amount, 300);
  }
}

TEST_F(ChestPopUpTest, AChestClosedWhileItShinesShinesAgainWhenItNextOpens) {
  ChestPopUp::SetChest_Normal({Reward("Money", 30)}, false, false, false, false, false, false);
  Open();
  RunSeconds(0.5);
  Chest().ANIMATOR_PlayChestShine();
  RunFrames(3);
  ASSERT_FALSE(Chest().shinePlaying().empty());
  // Closing in the middle of a shine has to stop it and empty the list of running ones; an entry
  // left behind could keep the next shine from starting.
  Chest().ClosePopUp();
  EXPECT_TRUE(Chest().shinePlaying().empty());

  ChestPopUp::SetChest_Normal({Reward("Money", 30)}, false, false, false, false, false, false);
  Open();
  const auto& shine = At<engine::Shine>("Chest/SafeArea/Chest/Closed");
  EXPECT_EQ(shine.location, 0) << "put back at its start";
  Chest().ANIMATOR_PlayChestShine();
  // Moving past 0.2 from a start at 0 shows that the shine really runs again after the reopening.
  RunSeconds(0.35);
  EXPECT_GT(shine.location, 0.2f);
}

}  // namespace
}  // namespace game
