/*
 * Checks sales, the screens that show them and the starter kit against a clock set by hand. A sale
 * starts in the player's profile and is announced by an event; it ends when the time system's tick
 * finds its expiry passed, or when it is cancelled. SetNow moves the clock without announcing an
 * expiry, so a test has to call Tick before the end is reported. The fixture keeps the
 * announcements in the order they came.
 */
#include <vector>

#include "core/TimeRegionSystem/TimeSystem.h"
#include "game/progression/EconomyFixture.h"
#include "gameplay/GameplayEvents.h"
#include "progression/Sales/HintShop.h"
#include "progression/Sales/SaleEvents.h"
#include "progression/Sales/SaleNotification.h"
#include "progression/Sales/StarterKitChecker.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;

class SalesTest : public EconomyTest {
 protected:
  SalesTest() {
    GEvent_IAPS_SaleStarted::RegisterListener(
        this, [this](const GEvent_IAPS_SaleStarted& e) { events.push_back(e.Description); });
    GEvent_IAPS_SaleIsOver::RegisterListener(this, [this](const GEvent_IAPS_SaleIsOver& e) {
      events.push_back(e.Description);
      expired.push_back(e.Expired);
    });
  }

  static void Tick() { TimeSystem::OnTimerUpdate.Emit(DateTime::Now()); }

  IAP_Sale& sale = flow.Profile->Sale;
  std::vector<std::string> events;
  std::vector<bool> expired;
};

TEST_F(SalesTest, ASaleRunsUntilItsExpiryAndEndsOnTheNextTickOnce) {
  sale.SetSale(IAP_SaleType::Sale50percent, 10min);
  // A second call replaces the running sale without announcing an end. The clock stands at 12:00,
  // so the new expiry is 12:05, and dates are written day first.
  sale.SetSale(IAP_SaleType::Sale50percent, 5min);
  EXPECT_THAT(events,
              ElementsAre("IAPS: Sale 'Sale50percent' Started. Expiry At: 10/03/2026 12:10:00",
                          "IAPS: Sale 'Sale50percent' Started. Expiry At: 10/03/2026 12:05:00"));
  EXPECT_TRUE(sale.isOnSale());
  Tick();
  EXPECT_EQ(events.size(), 2u);

  // 12:06 is past the second expiry but not past the first, 12:10, so the replacement is what
  // counts.
  SetNow("2026-03-10T12:06:00Z");
  // Over already, though nothing has said so yet.
  EXPECT_FALSE(sale.isOnSale());
  // The type stays until a tick clears it; isOnSale also looks at the time.
  EXPECT_EQ(sale.TypeOfSale(), IAP_SaleType::Sale50percent);
  Tick();
  Tick();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_THAT(events.back(), EndsWith("'Sale50percent' expired"));
  EXPECT_THAT(expired, ElementsAre(true));
  EXPECT_EQ(sale.TypeOfSale(), IAP_SaleType::None);
}

TEST_F(SalesTest, ACancelledSaleSaysSoAndStopsWatching) {
  sale.SetSale(IAP_SaleType::Sale50percent, 10min);
  sale.CancelSale(false);
  EXPECT_THAT(events.back(), EndsWith("'Sale50percent' canceled"));
  SetNow("2026-03-10T13:00:00Z");
  Tick();
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(SalesTest, ASavedSaleIsWatchedAgainAtTheNextLaunch) {
  sale.SetSale(IAP_SaleType::Sale50percent, 10min);
  // Saved while the sale runs, so the cancel below leaves the stored record with its expiry at
  // 12:10.
  flow.Profile->Save();
  // The record in memory stops watching; only the saved one can still end.
  sale.CancelSale(false);
  SetNow("2026-03-10T12:05:00Z");
  GameFlow& next = engine::Object::Create("Next").Add<GameFlow>();
  next.Initialize(engine::Resources::Load<GameBehaviour>("GameBehaviour"), nullptr);
  events.clear();
  Tick();
  EXPECT_THAT(events, testing::IsEmpty());
  SetNow("2026-03-10T12:30:00Z");
  Tick();
  EXPECT_THAT(events, ElementsAre(EndsWith("expired")));
}

TEST_F(SalesTest, TheBadgeAndTheShopsTagFollowTheSale) {
  engine::Object& scene = engine::Object::Create("Game");
  auto& badge = scene.Add<SaleNotification>();
  auto& shop = scene.Add<HintShop>();
  badge.NotificationGO = engine::Object::Create("Badge");
  shop.DTO_GO = engine::Object::Create("Tag");
  shop.Check();
  EXPECT_FALSE(shop.DTO_GO->IsActive());
  // The badge and the tag appear as soon as the sale starts, without a tick, but go away when a
  // tick ends it.
  sale.SetSale(IAP_SaleType::Sale50percent, 1min);
  EXPECT_TRUE(badge.NotificationGO->IsActive());
  EXPECT_TRUE(shop.DTO_GO->IsActive());
  SetNow("2026-03-10T12:02:00Z");
  Tick();
  EXPECT_FALSE(badge.NotificationGO->IsActive());
  EXPECT_FALSE(shop.DTO_GO->IsActive());
}

TEST_F(SalesTest, TheDiscountDisplayCountsDownAndHidesAtNone) {
  auto& display = engine::Object::Create("Discount").Add<HintDiscountDisplay>();
  display.Panel = engine::Object::Create("Panel");
  display.text = engine::Object::Create("Label").Add<engine::Text>();
  flow.Profile->HintDiscountRemaining = 2;
  display.UpdatePanel();
  EXPECT_EQ(display.text->text, "x2");
  EXPECT_TRUE(display.Panel->IsActive());
  flow.Profile->HintDiscountRemaining = 0;
  // The event makes the display read the profile again; the label is written even though the panel
  // is hidden.
  GEvent_Game_HintLaunched launched;
  launched.FireEvent();
  EXPECT_EQ(display.text->text, "x0");
  EXPECT_FALSE(display.Panel->IsActive());
}

TEST_F(SalesTest, AShineWithoutAnImageEndsAtOnce) {
  auto& shop = engine::Object::Create("Shop").Add<HintShop>();
  // With no image there is nothing to animate, so the callback runs before any frame.
  bool done = false;
  (void)shop.Start(HintShop::_shineAnim({}, [&] { done = true; }));
  EXPECT_TRUE(done);
}

TEST_F(SalesTest, TheStarterKitIsGivenOnceAndOnlyWhereTheSceneHasItsChecker) {
  // A copy is changed, because the settings handed out are shared. The text 200;3 stands for 200
  // money and 3 hints.
  auto kit = std::make_shared<Progression_RCSettings>(*RemoteConfigManager::Progression());
  kit->PROGLVL_STARTER_KIT_REWARD = "200;3";
  RemoteConfigManager::Profile_RCSettings().RC_Progression = kit;
  std::vector<std::pair<bool, int>> answers;
  const auto ask = [&] {
    StarterKitChecker::Check_StarterKit(
        {.Callback = [&](bool given, int id) { answers.emplace_back(given, id); }, .ID = 7});
  };
  // Without a checker in the scene the answer is false and the flag stays unset, so a later
  // request can still give the kit.
  ask();
  EXPECT_FALSE(flow.Profile->Starter_Kit_Gotten);

  engine::Object::Create("Kit").Add<StarterKitChecker>();
  const int coins = Balance("Money");
  const int hints = Balance("Hint");
  int updates = 0;
  GEvent_Game_UpdateHints::RegisterListener(this,
                                            [&](const GEvent_Game_UpdateHints&) { ++updates; });
  // The first call here gives the kit and the second is refused: hence false, true, false, with
  // one update and one payment.
  ask();
  ask();
  EXPECT_THAT(answers, ElementsAre(std::pair(false, 7), std::pair(true, 7), std::pair(false, 7)));
  EXPECT_EQ(Balance("Money"), coins + 200);
  EXPECT_EQ(Balance("Hint"), hints + 3);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(flow.Profile->Starter_Kit_Gotten);
}

}  // namespace
}  // namespace game
