// The game's ads as a player meets them: paced between levels, clear of the board, paid for when
// watched, and never in the way when the ad service or the network lets the game down.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "gameplay/GameplayEvents.h"
#include "journeys/Ads.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"
#include "progression/CurrencySystem/CurrencyManager.h"

namespace journeys {
namespace {

using driver::Player;
using driver::View;
using testing::Contains;
using testing::Not;

/// The remote progression values, whole, as a remote value replaces the shipped one: the level
/// from which the banner shows, the seconds between interstitials, and the level from which a
/// returning player meets the initial ad.
std::string Progression(int banner, int gap, int initial) {
  return fmt::format(R"("PROGRESSION": {{"PROGLVL_STARTER_KIT_REWARD": "200;3",
                                        "THRLVL_RATE": "30,75,150", "THRLVL_BANNER": {},
                                        "TIME_WITHOUT_AD": {}, "THRLVL_INITIAL_INTERSTITIAL": {}}})",
                     banner, gap, initial);
}

/// Interstitials from the first level won and a minute apart, so that a story can meet them.
const std::string kEarlyAds =
    Progression(1, 60, 1) +
    R"(, "INTERSTITIAL_CHECKS": {"intCheckDic": {"GAMEPLAY_GAMEPLAY": "1,30"}})";

/// Sets the balances, with a store in place if the currency module has not started yet.
std::shared_ptr<game::Profile> Balances(int money, int hints) {
  if (!game::CurrencyManager_Template::i()) {
    engine::Object::Create("Store").Add<game::CurrencyManager>();
  }
  auto profile = game::Profile::instance();
  profile->Currency.Set("Hint", hints);
  profile->Currency.Set("Money", money);
  profile->HintDiscountRemaining = 0;
  game::GEvent_Game_UpdateHints().FireEvent();
  return profile;
}

class AdsTest : public Journey {
 protected:
  /// Describes a phone in the US with these remote values, and `more` members.
  void SetPhone(std::string_view remote, std::string_view more = "") {
    SetDevice(fmt::format(R"({{"language": "en", "country": "US", "timeZone": "UTC",
                               "remoteConfig": {{{}}}{}}})",
                          remote, more.empty() ? "" : fmt::format(", {}", more)));
  }

  /// Runs frames for `seconds`, failing if an ad takes the screen meanwhile.
  static void ExpectNoAd(Player& player, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.2) {
      ASSERT_FALSE(AdIsUp(player)) << "an ad came";
      player.Run(0.2);
    }
  }
};

TEST_F(AdsTest, InterstitialsComeBetweenLevelsAndNotAgainWithinTheGap) {
  SetPhone(kEarlyAds);
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    // The gap counts from the start.
    WinTheLevel(player);
    ExpectNoAd(player, 3);
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 2");

    player.Skip(61);
    WinTheLevel(player);
    AwaitAd(player);
    EXPECT_EQ(player.Look().scene, "Game");
    CloseAd(player);
    // The win pop-up waited under the interstitial; the next level's start takes it away.
    EXPECT_THAT(player.Look().popups, testing::Contains("WinPopUp"));
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 3");

    WinTheLevel(player);
    ExpectNoAd(player, 3);
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 4");
  });
}

TEST_F(AdsTest, AHintWithoutCoinsOffersAVideoThatPaysOnce) {
  // A remote value replaces the shipped one whole, the video's coins included.
  SetPhone(R"("GAME_PLAY": {"HINT_LETTER_COST_TYPE": "Money", "HINT_LETTER_COST": 50,
                            "NO_COIN_POPUP_AMOUNT": 50})");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    auto profile = Balances(10, 0);
    player.Run(1);
    player.TapButton("PowerUps/Hint");
    player.Run(1);
    ASSERT_THAT(player.Look().popups, testing::ElementsAre("FreeMoneyPopUp"));
    TapWhenInReach(player, "Offer/Video");
    AwaitAd(player);
    EXPECT_EQ(profile->Currency.At("Money"), 10) << "paid before the video was watched";
    CloseAd(player);
    // The coins come in a chest, which opens at a tap.
    TapWhenInReach(player, "ChestPopUp/SafeArea/Chest");
    for (int i = 0; i < 50 && profile->Currency.At("Money") == 10; ++i) player.Run(0.1);
    EXPECT_EQ(profile->Currency.At("Money"), 60);
    // Whatever the pop-ups show meanwhile, the video pays once.
    for (int i = 0; i < 50 && !player.Look().playable; ++i) {
      const View view = player.Look();
      if (view.FindButton("ChestPopUp/SafeArea/Chest"))
        player.TapButton("ChestPopUp/SafeArea/Chest");
      if (view.FindButton("Offer/Continue")) player.TapButton("Offer/Continue");
      player.Run(0.2);
    }
    AwaitPlayable(player);
    player.Run(2);
    EXPECT_EQ(profile->Currency.At("Money"), 60);
  });
}

TEST_F(AdsTest, TheBannerNeverCoversTheBoard) {
  SetPhone(kEarlyAds);
  Launch([&](Player& player) {
    View view = AnswerTheFirstQuestion(player);
    for (int i = 0; i < 30 && !view.FindText("AdBanner/Strip/Label"); ++i) {
      player.Run(0.2);
      view = player.Look();
    }
    ASSERT_TRUE(view.FindText("AdBanner/Strip/Label")) << "no banner over the level";
    // The strip's label stands at its top edge.
    const int top = view.FindText("AdBanner/Strip/Label")->rect.y;
    view = AwaitPlayable(player);
    ASSERT_FALSE(view.cells.empty());
    for (const auto& cell : view.cells) {
      EXPECT_LE(cell.rect.y + cell.rect.height, top) << cell.letter;
    }
    for (const auto& button : view.buttons) {
      if (button.path.find("PowerUps") == std::string::npos) continue;
      EXPECT_LE(button.rect.y + button.rect.height, top) << button.path;
    }
    // A level won and the next begun keep the board clear as well.
    WinTheLevel(player);
    view = AwaitPlayable(player);
    for (const auto& cell : view.cells) {
      EXPECT_LE(cell.rect.y + cell.rect.height, top) << cell.letter;
    }
  });
}

TEST_F(AdsTest, AReturningPlayerMeetsTheInitialAdAndANewOneDoesNot) {
  SetPhone(kEarlyAds);
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    WinTheLevel(player);
    AwaitPlayable(player);
  });
  Launch([&](Player& player) {
    AwaitAd(player, 15);
    CloseAd(player);
    EXPECT_EQ(Heading(AwaitPlayable(player)), "Level 2");
  });
}

TEST_F(AdsTest, ANewPlayerMeetsNoInitialAd) {
  SetPhone(kEarlyAds);
  Launch([&](Player& player) {
    for (int i = 0; i < 100 && !player.Look().FindButton("YesNoPanel/Yes"); ++i) {
      ASSERT_FALSE(AdIsUp(player));
      player.Run(0.1);
    }
    AnswerTheFirstQuestion(player);
    ExpectNoAd(player, 3);
  });
}

TEST_F(AdsTest, TheForegroundAdComesOnlyAfterALongAbsence) {
  // The foreground ad needs a point of its own, which the shipped values leave out.
  SetPhone(Progression(10, 60, 30) + R"(, "APP_MAXIMIZED_AD_2": {"isAppMaximizedAdActive": 1,
      "isAppMaximizedAppOpen": 1, "appMaximizedMinLoadTime": 1, "appMaximizedMaxLoadTime": 4,
      "keepAnAdAlwaysLoaded": 0, "ifFailOnceOnlyShowWhenLoaded": 1},
      "INTERSTITIAL_CHECKS": {"intCheckDic": {"GAMEPLAY_GAMEPLAY": "10,30",
                                              "PAUSE_GAMEPLAY": "0,30"}})");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    player.Skip(61);
    player.SetFocus(false);
    player.Skip(10);
    player.SetFocus(true);
    ExpectNoAd(player, 2);
    EXPECT_TRUE(AwaitPlayable(player, 1).playable);

    player.SetFocus(false);
    player.Skip(61);
    player.SetFocus(true);
    player.Run(0.2);
    EXPECT_TRUE(player.Look().FindText("AdWaitPanel/Panel/SafeArea/Card/Text"))
        << "no waiting panel";
    AwaitAd(player);
    CloseAd(player);
    AwaitPlayable(player);
    EXPECT_FALSE(player.Look().FindText("AdWaitPanel/Panel/SafeArea/Card/Text"));
  });
}

/// With no ad to be had, every way to an ad lets the player go on.
void PlayWithoutAds(Player& player) {
  AnswerTheFirstQuestion(player);
  WinTheLevel(player);
  player.Skip(61);
  WinTheLevel(player);
  EXPECT_FALSE(AdIsUp(player));
  AwaitPlayable(player);
  auto profile = Balances(0, 0);
  player.Run(0.5);
  player.TapButton("PowerUps/Hint");
  player.Run(1);
  if (player.Look().FindButton("Offer/Video")) {
    player.TapButton("Offer/Video");
    player.Run(6);
    EXPECT_FALSE(AdIsUp(player));
    TapWhenInReach(player, "Offer/Continue");
  }
  EXPECT_EQ(profile->Currency.At("Money"), 0);
  // Nothing stays locked: the board, the hint button and the settings answer.
  AwaitPlayable(player);
  player.TapButton("SafeArea/Settings");
  player.Run(0.5);
  TapWhenInReach(player, "SettingsPopUp/SafeArea/Card/Close");
  AwaitPlayable(player);
  player.TapButton("PowerUps/Hint");
  player.Run(1);
  EXPECT_TRUE(player.Look().FindButton("Offer/Continue") || player.Look().playable);
}

TEST_F(AdsTest, WithEveryAdCallFailingTheGamePlaysOn) {
  SetPhone(kEarlyAds, R"("ads": {"load": "fail", "show": "fail"})");
  Launch(PlayWithoutAds);
}

TEST_F(AdsTest, WithTheDeviceUnreachableTheGamePlaysOn) {
  SetPhone(kEarlyAds, R"("reachable": false)");
  Launch(PlayWithoutAds);
}

}  // namespace
}  // namespace journeys
