/*
 * Plays the roulette pop-up in a simulated game, from opening to payout. A test puts a loot table
 * into the remote settings, opens the pop-up through the pop-up service and lets seconds pass
 * while the wheel turns. Prizes come back through events and callbacks, which the fixture gathers
 * in a list and some counters. The table must be in place before the pop-up opens. Some tests
 * drive the wheel directly, others go through the pop-up, where the reward panel, the video and
 * the chest take part.
 */
#include <cmath>

#include "Ads/Core/AdManager_Template.h"
#include "GameFlow/GameFlow.h"
#include "engine/objects/World.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/Types.h"
#include "engine/text/Text.h"
#include "game/Ads/TestRewardedUnit.h"
#include "game/GameTest.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Rewards/ChestPopUp.h"
#include "progression/Rewards/RewardPanel.h"
#include "progression/Roulette/Roulette.h"
#include "progression/Roulette/RouletteLootManager.h"
#include "progression/Roulette/RoulettePopUp.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Buttons/TButton.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using testing::IsEmpty;

// Tests tell prizes apart by y, the second part of the id. Equal amounts mean that a video adds
// nothing, so such a prize comes without an offer.
Roulette_Loot Loot(int y, int tier, int chances, int amount, int videoAmount) {
  Roulette_Loot loot;
  loot.ID = {1, y};
  loot.Tier = tier;
  loot.reward_string = std::to_string(amount) + "c" + std::to_string(videoAmount);
  loot.Chances = chances;
  loot.reward = RewardData::GetCoinsRewards(amount, videoAmount);
  return loot;
}

class RoulettePopUpTest : public GameTest {
 protected:
  RoulettePopUpTest() {
    flow.Profile = std::make_shared<Profile>(1);
    GameFlow_Template::SetGameType(GameType::Normal);
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
    store.Initialize(engine::Resources::Load<CurrencySettings>("CurrencySettings"));
    GEvent_ChestPopUp_Oppened::RegisterListener(
        this, [this](const GEvent_ChestPopUp_Oppened&) { ++chests; });
    // The chances add up to 1000, the chance base in SetLoots, so the table covers the whole range
    // of a draw.
    SetLoots({Loot(1, 1, 300, 10, 20), Loot(2, 1, 200, 20, 40), Loot(3, 2, 150, 30, 60),
              Loot(4, 1, 150, 40, 80), Loot(5, 2, 150, 50, 50), Loot(6, 3, 50, 60, 120)});
    GEvent_Roulette_Result::RegisterListener(this, [this](const GEvent_Roulette_Result& event) {
      // A video shows as a minus sign: 1 is the first prize plain, -1 the same prize with its
      // video. Ids therefore start at 1.
      results.push_back(event.LootGotten.ID.Y * (event.WatchedVideoAd ? -1 : 1));
    });
    GEvent_PopUpRoulette_Closed::RegisterListener(
        this, [this](const GEvent_PopUpRoulette_Closed&) { ++closedEvents; });
    RoulettePopUp::DoOnClose.Add(this, [this] { ++closeCalls; });
    bool ready = false;
    PopUp_Template::Initialize([&ready] { ready = true; });
    for (int frame = 0; frame < 10 && !ready; ++frame) RunFrames();
  }

  // The table and the progression entry are linked by the number 7. A later call replaces the
  // whole model, so it has to come before Open.
  void SetLoots(std::vector<Roulette_Loot> loots) {
    auto model = std::make_shared<Roulette_Data>();
    model->chance_base = 1000;
    model->tables.push_back({7, std::move(loots)});
    model->progression_sets.push_back({});
    model->progression_sets.back().Language = "UN";
    model->progression_sets.back().Progression.push_back({});
    model->progression_sets.back().Progression.back().Roulette_ID = 7;
    RemoteConfigManager_Template::Profile_RCSettings().RC_RouletteData = model;
  }

  RoulettePopUp& Open() {
    PopUp_Template::ShowAdvancedPopUp("RoulettePopUp");
    RunSeconds(0.6);
    return *RoulettePopUp::i();
  }
  Roulette& Wheel() { return *RoulettePopUp::i()->myRoulette; }
  /// The slice whose part of the disc stands under the pointer, at 180 degrees.
  int SliceUnderPointer() {
    // Six slices span 60 degrees each: a disc turned by 30 has 150 under the pointer, and 150 / 60
    // gives slice 2.
    const float slice = 360.f / static_cast<float>(Wheel().myTable.Loots.size());
    float angle = std::fmod(180 - Wheel().Rotator->transform.rotation, 360.f);
    // fmod keeps the sign: a rotation of 200 gives -20, which becomes 340 and so slice 5.
    if (angle < 0) angle += 360;
    return static_cast<int>(angle / slice);
  }
  /// The amount that the slice of that index shows.
  std::string AmountShownAt(int index) {
    for (RouletteSlate_Text* piece : engine::World::FindAll<RouletteSlate_Text>()) {
      const float rotation = piece->Owner().transform.rotation;
      // The 60 degrees per index fit a wheel of six slices; the half degree absorbs rounding.
      if (piece->RewardText && std::abs(rotation - 60.f * static_cast<float>(index)) < 0.5f) {
        return piece->RewardText->text;
      }
    }
    return {};
  }

  /// Spins to a prize of 100 coins, or 200 for a video, of that tier, with an offer panel.
  RoulettePopUp& SpinTo(int tier) {
    // The first prize holds 1000 of 1000 chances, which makes the draw certain; the rest fill up
    // the wheel.
    SetLoots({Loot(1, tier, 1000, 100, 200), Loot(2, 1, 0, 5, 10), Loot(3, 2, 0, 5, 10),
              Loot(4, 1, 0, 5, 10), Loot(5, 2, 0, 5, 10), Loot(6, 3, 0, 5, 10)});
    RoulettePopUp& popUp = Open();
    popUp.Spin();
    RunSeconds(8);
    return popUp;
  }

  int Coins() { return store.GetCurrency(RewardData::COINS_CURR_KEY); }

  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  CurrencyManager& store = engine::Object::Create("Purse").Add<CurrencyManager>();
  std::vector<int> results;
  int chests = 0;
  int closedEvents = 0;
  int closeCalls = 0;
};

// The wheel is not reset between rounds, so each later spin starts where the last one stopped, in
// the other direction.
TEST_F(RoulettePopUpTest, EverySpinPaysTheSliceThatStopsUnderThePointer) {
  Open();
  for (int round = 0; round < 6; ++round) {
    Roulette_Loot* won = nullptr;
    Wheel().Spin([&won](float, Roulette_Loot* prize, int) { won = prize; }, {},
                 round % 2 ? RouletteDirection::Left : RouletteDirection::Right);
    RunSeconds(8);
    ASSERT_TRUE(won) << round;
    const int index = SliceUnderPointer();
    EXPECT_EQ(Wheel().myTable.Loots[index].ID, won->ID) << round;
    EXPECT_EQ(AmountShownAt(index), "+" + std::to_string(won->reward->Amount)) << round;
  }
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RoulettePopUpTest, AnEndlessTurnStopsOnTheDrawnPrizeAtASecondTapOrByItself) {
  Open();
  Wheel().InfiniteSpin = true;
  Wheel().InfiniteSpin_Timeout = 0;
  Roulette_Loot* won = nullptr;
  int stops = 0;
  const auto finished = [&won](float, Roulette_Loot* prize, int) { won = prize; };
  Wheel().Spin(
      finished, [&stops] { ++stops; }, RouletteDirection::Left);
  RunSeconds(3);
  EXPECT_EQ(Wheel().Rotating, RotationState::Infinte);
  // A call during the endless turn stops it: the stop callback runs at once, the prize follows
  // when the wheel has slowed down.
  Wheel().Spin(
      finished, [&stops] { ++stops; }, RouletteDirection::Left);
  EXPECT_EQ(stops, 1);
  RunSeconds(6);
  ASSERT_TRUE(won);
  EXPECT_EQ(Wheel().myTable.Loots[SliceUnderPointer()].ID, won->ID);

  won = nullptr;
  // The turn now ends by itself after one second, and 1.1 is just past that. The stop count runs
  // on from the first half, hence 2.
  Wheel().InfiniteSpin_Timeout = 1;
  Wheel().Spin(
      finished, [&stops] { ++stops; }, RouletteDirection::Right);
  RunSeconds(1.1);
  EXPECT_EQ(stops, 2);
  EXPECT_FALSE(Wheel()._spinButton->Interactable());
  RunSeconds(6);
  ASSERT_TRUE(won);
  EXPECT_EQ(Wheel().myTable.Loots[SliceUnderPointer()].ID, won->ID);
}

TEST_F(RoulettePopUpTest, TheDrawAndTheTurnFollowTheChances) {
  SetLoots(
      {Loot(1, 1, 400, 1, 1), Loot(2, 1, 300, 2, 2), Loot(3, 1, 200, 3, 3), Loot(4, 1, 100, 4, 4)});
  Open();
  RouletteAnimData data;
  // The running sums are 0.4, 0.7, 0.9 and 1, so 0.65 falls to prize 2. The 0.5 aims at the middle
  // of its slice: (1 + 0.5) / 4 = 0.375.
  Wheel().CalculateSpinResult(data, 0.65f, 0.5f);
  EXPECT_EQ(Wheel().LootFor(0.65f)->ID.Y, 2);
  EXPECT_FLOAT_EQ(data.SpinResult, 0.375f);
  // 0.375 of the disc is 135 degrees, which is under the pointer at 180 when the wheel stands at
  // 45. From 30 that is 1440 + 15 = 1455 one way, or 1080 - 15 = 1065 the other.
  EXPECT_FLOAT_EQ(Roulette::CalculateAmountOfDegrees(0.375f, 3, false, 30), 1065);
  EXPECT_FLOAT_EQ(Roulette::CalculateAmountOfDegrees(0.375f, 3, true, 30), 1455);
  // A draw that no running sum passes gives the first slice.
  EXPECT_EQ(Wheel().LootFor(1)->ID.Y, 1);
  Wheel().CalculateSpinResult(data, 1, 0.5f);
  EXPECT_FLOAT_EQ(data.SpinResult, 0.125f);
}

TEST_F(RoulettePopUpTest, SevenSlicesAreSpreadAndTheLightsChaseInThrees) {
  std::vector<Roulette_Loot> loots;
  for (int y = 0; y < 7; ++y) loots.push_back(Loot(y, 1, 100, 10, 10));
  SetLoots(loots);
  // Open would let 0.6 seconds pass, and the first light pattern is checked before any time runs.
  PopUp_Template::ShowAdvancedPopUp("RoulettePopUp");
  std::vector<int> order;
  for (const Roulette_Loot& loot : Wheel().myTable.Loots) order.push_back(loot.ID.Y);
  EXPECT_EQ(order, (std::vector{0, 4, 1, 3, 2, 5, 6}));

  const auto lit = [this] {
    std::vector<int> on;
    for (std::size_t index = 0; index < Wheel().Lights.size(); ++index) {
      if (Wheel().Lights[index].FrontLight->IsEnabled()) on.push_back(static_cast<int>(index));
    }
    return on;
  };
  ASSERT_EQ(Wheel().Lights.size(), 12u);
  EXPECT_EQ(lit(), (std::vector{0, 3, 6, 9}));
  RunSeconds(1.55);
  EXPECT_EQ(lit(), (std::vector{2, 5, 8, 11}));
}

TEST_F(RoulettePopUpTest, AWheelTakenAwayMidTurnTurnsAgainWhenItComesBack) {
  Open();
  Wheel().Spin({}, {}, RouletteDirection::Right);
  RunSeconds(3);
  EXPECT_EQ(Wheel().Rotating, RotationState::Finite);
  // Switching the object off resets the state at once, with no frame in between.
  Wheel().Owner().SetActive(false);
  EXPECT_EQ(Wheel().Rotating, RotationState::Stopped);
  Wheel().Owner().SetActive(true);
  Wheel().Initialize(1);
  bool finished = false;
  Wheel().Spin([&finished](float, Roulette_Loot*, int) { finished = true; }, {},
               RouletteDirection::Left);
  RunSeconds(8);
  EXPECT_TRUE(finished);
}

TEST_F(RoulettePopUpTest, APrizeWithoutABonusIsPaidAtOnceAndTheChestsCloseEndsTheRoulette) {
  // Equal amounts leave nothing to offer, so the prize goes straight to the chest without the
  // panel.
  SetLoots({Loot(1, 1, 1000, 300, 300), Loot(2, 1, 0, 5, 10), Loot(3, 2, 0, 5, 10),
            Loot(4, 1, 0, 5, 10), Loot(5, 2, 0, 5, 10), Loot(6, 3, 0, 5, 10)});
  const int before = Coins();
  RoulettePopUp& popUp = Open();
  EXPECT_TRUE(flow.NoAndroidBack);
  popUp.Spin();
  RunSeconds(1);
  popUp.Spin();  // stops the endless turn
  popUp.Spin();  // and is ignored while the wheel slows
  RunSeconds(6);
  EXPECT_EQ(results, std::vector{1});
  EXPECT_EQ(chests, 1);
  EXPECT_EQ(Coins(), before + 300) << "paid as the chest opens";
  EXPECT_EQ(ChestPopUp::RewardTitle_Key, "<THANKYOU>");
  EXPECT_EQ(closedEvents, 0);

  // The chest closes by itself, and the roulette after it.
  RunSeconds(8);
  EXPECT_EQ(closedEvents, 1);
  EXPECT_EQ(closeCalls, 1);
  EXPECT_FALSE(flow.NoAndroidBack);
  EXPECT_FALSE(popUp.Owner().IsActive());
  // A repeated close event must neither close the roulette nor pay a second time.
  GEvent_ChestPopUp_Closed().FireEvent();
  EXPECT_EQ(closedEvents, 1);
  EXPECT_EQ(Coins(), before + 300);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RoulettePopUpTest, ABonusIsOfferedForAVideoAndPaidOnce) {
  auto unit = std::make_shared<TestRewardedUnit>();
  unit->loaded = true;
  AdManager_Template::RegisterRewarded("default", unit);
  AdManager_Template::Initialized = true;
  const int before = Coins();
  RoulettePopUp& popUp = SpinTo(1);
  EXPECT_TRUE(popUp.RewardPanel_GO->IsActive());
  EXPECT_EQ(popUp.rewardPanel->RewardAmountText->text, "200");
  EXPECT_EQ(popUp.rewardPanel->NormalAmountText->text, "100");
  EXPECT_EQ(chests, 0) << "nothing is paid before the player has chosen";
  EXPECT_EQ(Coins(), before);

  popUp.rewardPanel->RewardButtonClicked();
  EXPECT_EQ(unit->shows, 1);
  unit->Watch();
  RunFrames(2);
  popUp.rewardPanel->NormalClicked();  // a late tap
  // Two late answers ask for the plain amount, one through the button and one straight into the
  // handler; the video's result stands, once.
  popUp.AfterRewardPanel(Wheel().myTable.Loots[0], false);
  EXPECT_EQ(results, std::vector{-1});
  EXPECT_EQ(chests, 1);
  EXPECT_EQ(Coins(), before + 200);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// The second click must not pay again, and the positive 1 says that no video was counted.
TEST_F(RoulettePopUpTest, TheNormalButtonClaimsThePlainAmount) {
  const int before = Coins();
  RoulettePopUp& popUp = SpinTo(2);
  RunSeconds(0.5);
  ASSERT_TRUE(popUp.RewardPanel_GO->IsActive());
  popUp.rewardPanel->NormalClicked();
  popUp.rewardPanel->NormalClicked();
  EXPECT_EQ(results, std::vector{1});
  EXPECT_EQ(Coins(), before + 100);
}

// The amounts differ, 100 against 200, so it is the tier alone that keeps the offer away.
TEST_F(RoulettePopUpTest, TheRarestTierIsNeverOfferedForAVideo) {
  const int before = Coins();
  RoulettePopUp& popUp = SpinTo(3);
  EXPECT_FALSE(popUp.RewardPanel_GO->IsActive());
  EXPECT_EQ(results, std::vector{1});
  EXPECT_EQ(chests, 1);
  EXPECT_EQ(Coins(), before + 100);
}

}  // namespace
}  // namespace game
