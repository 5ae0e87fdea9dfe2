/*
 * Plays the coin offer pop-up from its opening to its close against a rewarded unit that the test
 * steers by hand. The fixture fills the static state first, with profile, texts, themes, purse,
 * remote amount and ad unit, and starts the pop-ups last. A test opens the offer, presses a button
 * on its panel and runs game time until the animation has ended. What came of it is read from the
 * purse, the close count and the pop-ups still active.
 */
#include <gmock/gmock.h>

#include <memory>

#include "Ads/Core/AdManager_Template.h"
#include "Ads/CurrencyAds/CurrencyAdsPopUp.h"
#include "GameFlow/GameFlow.h"
#include "game/Ads/TestRewardedUnit.h"
#include "game/GameTest.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Rewards/ChestPopUp.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfigModels.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

using testing::IsEmpty;

/// The shipped pop-ups, with a rewarded unit that the test drives, and 50 coins on offer.
class CurrencyAdsPopUpTest : public GameTest {
 protected:
  CurrencyAdsPopUpTest() {
    flow.Profile = std::make_shared<Profile>(1);
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::English, false, {});
    ThemeManager::Init(engine::Resources::Load<ThemeDic>("ThemeDic"));
    store.Initialize(engine::Resources::Load<CurrencySettings>("CurrencySettings"));
    SetAmount(50);
    AdManager_Template::RegisterRewarded("default", unit);
    AdManager_Template::Initialized = true;
    bool ready = false;
    PopUp_Template::Initialize([&ready] { ready = true; });
    // The ready callback may come some frames later, so frames run until it does. The limit of ten
    // keeps a start that does not report from hanging the run.
    for (int frame = 0; frame < 10 && !ready; ++frame) RunFrames();
    CurrencyAdsPopUp::DoOnClose.Add(this, [this] { ++closes; });
  }

  static void SetAmount(int coins) {
    // A new object takes the place of the old one, so settings other than the amount fall back to
    // their defaults.
    auto model = std::make_shared<GamePlay_RCSettings>();
    model->NO_COIN_POPUP_AMOUNT = coins;
    RemoteConfigManager::Profile_RCSettings().RC_GamePlaySettings = model;
  }
  void Open(const std::string& type) {
    // TYPE is static and outlasts a pop-up, so it is set before the opening that is to use it.
    CurrencyAdsPopUp::TYPE = type;
    PopUp_Template::ShowAdvancedPopUp("FreeMoneyPopUp");
    RunSeconds(0.6);
  }
  static CurrencyAdsPopUp& PopUp() {
    return *dynamic_cast<CurrencyAdsPopUp*>(PopUp_Template::GetAdvancedPopUp("FreeMoneyPopUp"));
  }
  static RewardPanel& Panel() { return *PopUp().rewardPanel; }
  static bool IsOpen(const char* alias) { return PopUp_Template::IsAdvancedPopUpActive(alias); }
  int Coins() { return store.GetCurrency(RewardData::COINS_CURR_KEY); }

  // These members are built before the constructor body runs, which already needs the flow for the
  // profile and the purse for its settings.
  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  CurrencyManager& store = engine::Object::Create("Purse").Add<CurrencyManager>();
  std::shared_ptr<TestRewardedUnit> unit = std::make_shared<TestRewardedUnit>();
  int closes = 0;
};

TEST_F(CurrencyAdsPopUpTest, TheTitleSaysWhereItWasOpenedFromAndTheButtonTheCoins) {
  const struct {
    const char* type;
    const char* key;
  } cases[] = {{CurrencyAdsPopUp::HINT, "<VIDEO_NOCOINS_OFFER_TITLE>"},
               {CurrencyAdsPopUp::MARKET, "<VIDEO_STORE_OFFER_TITLE>"}};
  for (const auto& c : cases) {
    Open(c.type);
    EXPECT_EQ(PopUp().TitleText->text, Localization::Translate(c.key)) << c.type;
    EXPECT_EQ(Panel().RewardAmountText->text, "50");
    EXPECT_TRUE(Panel().interactable()) << "once it has come in";
    Panel().NormalClicked();
    // The exit must have ended before the next turn opens the same pop-up again.
    RunSeconds(0.6);
  }
  EXPECT_EQ(closes, 1) << "the close callback runs once, then is emptied";
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(CurrencyAdsPopUpTest, AWatchedVideoPaysTheAmountInForceOnceThroughTheChest) {
  const int before = Coins();
  Open(CurrencyAdsPopUp::HINT);
  EXPECT_GE(unit->loads, 1) << "the video loads while the player reads";
  unit->FinishLoad(true);
  SetAmount(80);  // a new remote value after the opening
  Panel().RewardButtonClicked();
  EXPECT_EQ(unit->shows, 1);
  unit->Watch();
  RunSeconds(0.6);
  // The reward is read when it is paid, not when the offer is drawn: 80 coins are added although
  // the panel was filled with 50.
  EXPECT_EQ(Coins(), before + 80);
  EXPECT_EQ(Panel().RewardAmountText->text, "50") << "what it showed stays";
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(IsOpen("ChestPopUp"));
  EXPECT_TRUE(IsOpen("FreeMoneyPopUp")) << "until the chest has closed";

  // Stands in for the player closing the chest. The offer goes within this call, with no time run
  // in between.
  GEvent_ChestPopUp_Closed().FireEvent();
  EXPECT_FALSE(IsOpen("FreeMoneyPopUp"));
  PopUp().ClosePopUp();  // a late Back
  RunSeconds(0.6);
  EXPECT_EQ(Coins(), before + 80);
  EXPECT_EQ(closes, 1);
}

TEST_F(CurrencyAdsPopUpTest, DecliningOrAnAdClosedEarlyPaysNothing) {
  const int before = Coins();
  Open(CurrencyAdsPopUp::HINT);
  unit->FinishLoad(true);
  Panel().RewardButtonClicked();
  unit->CloseEarly();
  RunSeconds(0.6);
  EXPECT_TRUE(IsOpen("FreeMoneyPopUp")) << "the offer stays";
  EXPECT_EQ(closes, 0);

  Panel().NormalClicked();
  // This second close must neither cut the exit short nor count again: closes is still 0 here and
  // ends at 1.
  PopUp().ClosePopUp();  // Back during the exit
  EXPECT_EQ(closes, 0) << "only once the exit has ended";
  RunSeconds(0.6);
  EXPECT_FALSE(IsOpen("FreeMoneyPopUp"));
  EXPECT_FALSE(IsOpen("ChestPopUp"));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Coins(), before);
}

}  // namespace
}  // namespace game
