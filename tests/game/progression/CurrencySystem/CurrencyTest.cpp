/*
 * Checks the purse and the counters that show it as one system: a test changes a balance through
 * the store, lets an instant or animated update carry it to a label, and reads the text back.
 * Counters are built in code or loaded from JSON, and frames are run by hand so that a count can
 * be caught halfway. Displays are also looked up by key and orientation. The screen orientation
 * and the match and tournament scores are static, and the tests write them directly.
 */
#include <limits>
#include <vector>

#include "core/Screen/ResolutionChecker.h"
#include "engine/layout/ContentFitter.h"
#include "engine/tasks/Time.h"
#include "game/progression/EconomyFixture.h"
#include "progression/CurrencySystem/CurrencyUI.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CurrencyTest : public EconomyTest {
 protected:
  /// A coin counter with its label, of the given orientation.
  CurrencyUI& Counter(const std::string& name, const std::string& type = "Money",
                      Orientation orientation = Orientation::Portrait) {
    // Activity decides whether a display is in the registry, which files it by key and
    // orientation. The object therefore stays off until type, label and orientation are set;
    // activated earlier, it could be filed under the wrong ones.
    engine::Object& object = engine::Object::Create(name);
    object.SetActive(false);
    auto& label = object.Add<engine::Text>();
    auto& counter = object.Add<CurrencyUI>();
    counter.Type = type;
    counter.CurrencyCoin = label;
    counter.thisInstanceOrientation = orientation;
    object.SetActive(true);
    return counter;
  }

  // The label sits on the counter's own object, so the counter's name finds its text as well.
  std::string Shown(const std::string& name) { return At<engine::Text>(name).text; }

  void SetUp() override { engine::Object::Create("Screen").Add<ResolutionChecker>(); }
};

TEST_F(CurrencyTest, BalancesAreSeededFromTheStartingTableAndUnknownKeysAreNoCurrency) {
  // With the dictionary emptied, the read falls back to the starting table, which gives 3 bees.
  // Adding 2 then stores 3 + 2 = 5.
  flow.Profile->Currency = {};
  EXPECT_EQ(Balance("Bees"), 3);
  store._AddCurrency("Bees", 2);
  EXPECT_EQ(flow.Profile->Currency.At("Bees"), 5);

  // Emptied again, but with no read in between: the addition itself has to seed the 3 before
  // adding 2, or the result would be 2.
  flow.Profile->Currency = {};
  store._AddCurrency("Bees", 2);
  EXPECT_EQ(flow.Profile->Currency.At("Bees"), 5);

  EXPECT_EQ(Balance("Rubies"), CurrencyManager_Template::NoCurrency);
  store._AddCurrency("Rubies", 10);
  EXPECT_EQ(Balance("Rubies"), CurrencyManager_Template::NoCurrency);

  // A removal is all or nothing: 3 from a balance of 2 returns false and leaves the 2, while
  // exactly 2 is allowed and leaves 0.
  store.SetCurrency("Hint", 2);
  EXPECT_FALSE(store._RemoveCurrency("Hint", 3));
  EXPECT_EQ(Balance("Hint"), 2);
  EXPECT_TRUE(store.RemoveCurrency("Hint", 2));
  EXPECT_EQ(Balance("Hint"), 0);

  EXPECT_EQ(store.GetCost("Hint"), 50);
  EXPECT_FALSE(store.RemoveCurrency_UpdateUIInstant("Hint", "Nothing"));
}

TEST_F(CurrencyTest, AGainPastTheLimitStopsThere) {
  // Ten below the largest int, a gain of 2000 would overflow, which is undefined for a signed int,
  // so the store has to stop at the limit. The second half mirrors this with a negative gain at
  // the lower end.
  store.SetCurrency("Money", std::numeric_limits<int>::max() - 10);
  store._AddCurrency("Money", 2000);
  EXPECT_EQ(Balance("Money"), std::numeric_limits<int>::max());
  store.SetCurrency("Money", std::numeric_limits<int>::min() + 10);
  store._AddCurrency("Money", -2000);
  EXPECT_EQ(Balance("Money"), std::numeric_limits<int>::min());
}

TEST_F(CurrencyTest, AGainIsShownWithMoreCoinsTheLargerItIs) {
  // Pairs of a gain and the coins expected for it. Nothing or a loss still gives 2, and the number
  // grows far more slowly than the gain: 10 gives 6 coins, 1000 gives 34.
  const std::pair<int, int> cases[] = {{-5, 2}, {0, 2},   {1, 3},    {3, 4},    {5, 5},
                                       {10, 6}, {50, 12}, {100, 16}, {300, 23}, {1000, 34}};
  for (const auto& [gain, coins] : cases) {
    EXPECT_EQ(CurrencyManager_Template::AmountOfCoins(gain), coins) << gain;
  }
}

TEST_F(CurrencyTest, ACountMovesEveryFrameEndsOnTheBalanceAndNeverPassesIt) {
  CurrencyUI& counter = Counter("Coins");
  store.SetCurrency("Money", 100);
  counter.InstantUpdate();
  EXPECT_EQ(Shown("Coins"), "100");

  int calls = 0;
  std::vector<int> seen;
  store.AddCurrency_UpdateUIAnimate("Money", 50, {.currencyUI_callback = [&] { ++calls; }});
  // The label is sampled before each frame runs, so the text after the fortieth frame is not in
  // the list and is checked on its own.
  for (int frame = 0; frame < 40; ++frame) {
    seen.push_back(std::stoi(Shown("Coins")));
    RunFrames();
  }
  EXPECT_EQ(Shown("Coins"), "150");
  EXPECT_EQ(calls, 1);
  // More than five samples strictly between 100 and 150 tell a gradual count from a jump. The
  // sorted order then rules out a step backwards, and the maximum an overshoot.
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](int v) { return v > 100 && v < 150; }), 5);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_LE(*std::max_element(seen.begin(), seen.end()), 150);

  // A count whose time is no whole number of frames runs past its end in its last frame.
  seen.clear();
  store.AddCurrency_UpdateUIAnimate(
      "Money", 10000, {.currencyUI_AnimationTime = 0.51f, .currencyUI_callback = [&] { ++calls; }});
  for (int frame = 0; frame < 40; ++frame) {
    seen.push_back(std::stoi(Shown("Coins")));
    RunFrames();
  }
  // The counter of calls is shared with the first count, hence 2. The highest value must be
  // exactly 150 + 10000 = 10150, which shows that the count arrived and that its last step was cut
  // to the target.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 10150);
}

TEST_F(CurrencyTest, ANewCountStartsFromWhatIsShownAndDropsTheFirstCallback) {
  CurrencyUI& counter = Counter("Coins");
  store.SetCurrency("Money", 100);
  counter.InstantUpdate();
  std::vector<std::string> done;
  store.AddCurrency_UpdateUIAnimate("Money", 100,
                                    {.currencyUI_callback = [&] { done.push_back("first"); }});
  RunFrames(10);
  const int midway = std::stoi(Shown("Coins"));
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 200);
  // The balance is already 200 although the label shows less, so taking 150 leaves 50. The new
  // count has to run down from the midway value; starting from the balance would make the label
  // jump up first.
  store.RemoveCurrency_UpdateUIAnimate("Money", 150, true, 0.5f, [&] { done.push_back("second"); });
  RunFrames();
  EXPECT_LE(std::stoi(Shown("Coins")), midway);
  RunSeconds(1);
  EXPECT_EQ(Shown("Coins"), "50");
  // The replaced count's callback is dropped, not run early, so a caller cannot rely on it when
  // another count may start on the same display.
  EXPECT_THAT(done, ElementsAre("second"));
}

TEST_F(CurrencyTest, ARemovalWithoutAnAnimatedCounterNeverCallsBack) {
  Counter("Coins");
  bool called = false;
  // With false where the other calls pass true, the money is taken and true is returned, yet the
  // callback stays silent.
  EXPECT_TRUE(
      store.RemoveCurrency_UpdateUIAnimate("Money", 10, false, 0.5f, [&] { called = true; }));
  // A refused removal does not call back either, even when an animation is asked for; the returned
  // false is the caller's signal.
  EXPECT_FALSE(
      store.RemoveCurrency_UpdateUIAnimate("Money", 1'000'000, true, 0.5f, [&] { called = true; }));
  RunSeconds(1);
  EXPECT_FALSE(called);
}

TEST_F(CurrencyTest, TheRegistryGivesTheLatestDisplayOfTheCurrentOrientation) {
  CurrencyUI& portrait = Counter("Tall");
  CurrencyUI& landscape = Counter("Wide", "Money", Orientation::Landscape);
  EXPECT_EQ(CurrencyUI::GetInstance("Money"), &portrait);
  // The lookup reads the static orientation at the time of the call, so turning the screen needs
  // no new registration.
  ResolutionChecker::ScreenOrientation = Orientation::Landscape;
  EXPECT_EQ(CurrencyUI::GetInstance("Money"), &landscape);
  ResolutionChecker::ScreenOrientation = Orientation::Portrait;
  CurrencyUI& later = Counter("Later");
  EXPECT_EQ(CurrencyUI::GetInstance("Money"), &later);
  // Switching off the newest display brings back the one registered before it, so earlier displays
  // of the same key are kept and not replaced.
  later.Owner().SetActive(false);
  EXPECT_EQ(CurrencyUI::GetInstance("Money"), &portrait);
  EXPECT_FALSE(CurrencyUI::GetInstance("Hint"));
  EXPECT_EQ(CurrencyUI::GetLandscapeInstance("Money"), &landscape);
  ASSERT_NE(CurrencyUI::GetPortraitList("Money"), nullptr);
  EXPECT_EQ(CurrencyUI::GetPortraitList("Money")->size(), 1u);
  // The last display of a key takes the key with it.
  landscape.Owner().SetActive(false);
  // The result is a null pointer and not an empty list, so callers have to test it before asking
  // for a size.
  EXPECT_EQ(CurrencyUI::GetLandscapeList("Money"), nullptr);
}

TEST_F(CurrencyTest, CountingAllCallsBackOnceWhenTheLastActiveDisplayIsDone) {
  Counter("Coins");
  Counter("Hints", "Hint");
  // Switched off before the count starts, this display must not be waited for, or the shared
  // callback might never come.
  Counter("Hidden", "Hint", Orientation::Landscape).Owner().SetActive(false);
  store.SetCurrency("Money", 500);
  store.SetCurrency("Hint", 9);
  int calls = 0;
  CurrencyUI::UpdateAndAnimate_AllInstances(0.25f, [&] { ++calls; });
  RunSeconds(0.1);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Shown("Coins"), "500");
  EXPECT_EQ(Shown("Hints"), "9");

  At("Coins").SetActive(false);
  At("Hints").SetActive(false);
  // No frame runs between this call and the check: with no active display the callback comes
  // within the call itself, so the caller is not left waiting.
  CurrencyUI::UpdateAndAnimate_AllInstances(0.25f, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(CurrencyTest, ALongBalanceKeepsAFixedWidth) {
  LoadObjects(R"({"name": "Coins", "children": [
      {"name": "Label", "components": {"Text": {"text": ""},
        "ContentFitter": {"width": "preferred"}}}],
      "components": {"CurrencyUI_ManagedOverflow": {"Type": "Money", "CurrencyCoin": "#Label",
        "myContentFitter": "#Label", "ChildRT": "#Label"}}})");
  auto& counter = At<CurrencyUI_ManagedOverflow>("Coins");
  auto& fitter = At<engine::ContentFitter>("Coins/Label");
  counter.UpdateCurrency(12345);
  EXPECT_TRUE(fitter.IsEnabled());
  // The sixth digit is the turning point: the fitter is switched off and the label gets a fixed
  // width of 285.
  counter.UpdateCurrency(123456);
  EXPECT_FALSE(fitter.IsEnabled());
  EXPECT_EQ(At("Coins/Label").transform.size.x, 285);
  // A width set by hand acts as a marker. Going from one six-digit balance to another changes the
  // text but must not write the width again.
  At("Coins/Label").transform.size.x = 10;
  counter.UpdateCurrency(999999);
  EXPECT_EQ(At("Coins/Label").transform.size.x, 10);
  EXPECT_EQ(At<engine::Text>("Coins/Label").text, "999999");
}

TEST_F(CurrencyTest, TheCounterShowsTheSaleAndTheGiftsAlert) {
  // The sale begins before the counter is loaded, so the counter has to read the current state as
  // it starts and cannot depend on hearing an event.
  flow.Profile->Sale.SetSale(IAP_SaleType::Sale50percent, std::chrono::seconds(60));
  LoadObjects(R"({"name": "Coins", "children": [{"name": "Label", "components": {"Text": {}}},
      {"name": "Normal"}, {"name": "Sale"}, {"name": "Alert"}],
      "components": {"CurrencyUI_ManagedOverflow": {"Type": "Money", "CurrencyCoin": "#Label",
        "normalIcon": "#Normal", "salesIcon": "#Sale", "alertDailyGift": "#Alert"}}})");
  EXPECT_FALSE(At("Coins/Normal").IsActive());
  EXPECT_TRUE(At("Coins/Sale").IsActive());
  EXPECT_TRUE(At("Coins/Alert").IsActive());
  GEvent_IAPS_DailyGift gift;
  gift.FireEvent();
  EXPECT_FALSE(At("Coins/Alert").IsActive());
  EXPECT_TRUE(At("Coins/Sale").IsActive());
  flow.Profile->Sale.CancelSale(false);
  EXPECT_TRUE(At("Coins/Normal").IsActive());
  EXPECT_FALSE(At("Coins/Sale").IsActive());
}

TEST_F(CurrencyTest, MatchScoresCountDownToNothingAndTournamentScoresToTheCrowns) {
  engine::Object& object = engine::Object::Create("Scores");
  auto& match = object.Add<CurrencyUI_MM>();
  auto& tournament = object.Add<CurrencyUI_TM>();
  match.CurrencyCoin = object.Add<engine::Text>();
  CurrencyUI_MM::currentMMScore = 40;
  CurrencyUI_TM::currentTMScore = 5;
  store.SetCurrency("Crowns", 12);
  match.UpdateAndAnimate(0.5f, {});
  tournament.UpdateAndAnimate(0.5f, {});
  RunFrames(5);
  // The score itself moves with the count, not just the label: after five frames of a half-second
  // count it lies between 40 and 0.
  EXPECT_GT(*CurrencyUI_MM::currentMMScore, 0);
  EXPECT_LT(*CurrencyUI_MM::currentMMScore, 40);
  RunSeconds(1);
  EXPECT_EQ(CurrencyUI_MM::currentMMScore, 0);
  EXPECT_EQ(match.CurrencyCoin->text, "0");
  EXPECT_EQ(CurrencyUI_TM::currentTMScore, 12);
  // Neither is found by key.
  EXPECT_FALSE(CurrencyUI::GetInstance(""));
}

TEST_F(CurrencyTest, FlyingCoinsWithoutAStartPointFallBackToTheCounters) {
  Counter("Coins");
  bool counted = false;
  // Particles are requested without a start point. The store logs one message and still runs the
  // count, so the callback that the caller waits for arrives.
  store.AddCurrency_UpdateUIAnimate(
      "Money", 50, {.AnimateParticles = true, .currencyUI_callback = [&] { counted = true; }});
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("no tengo punto inicial y/o final")));
  RunSeconds(0.6);
  EXPECT_TRUE(counted);
}

}  // namespace
}  // namespace game
