// The hint button through a level: a charge first, then coins, then the offer of coins for a
// video, whose refusal leaves the level running.

#include <gmock/gmock.h>

#include <string>

#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"
#include "progression/CurrencySystem/CurrencyManager.h"

namespace journeys {
namespace {

using driver::Player;
using game::Profile;

using HintsTest = Journey;

constexpr auto kLabel = "PowerUps/Hint/Face/Money/Label";

int Hinted() { return CountLetters(game::LetterState::Hinted); }

/// A balance as the profile would be saved.
int Saved(Player& player, const std::string& key) {
  const engine::Json currency = player.Profile().At("Currency");
  const auto& keys = currency.At("_keys").AsArray();
  const auto& values = currency.At("_values").AsArray();
  for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    if (keys[i].AsString() == key) return static_cast<int>(values[i].AsInteger());
  }
  return -1;
}

std::string Label(Player& player) {
  const auto view = player.Look();
  const auto* label = view.FindText(kLabel);
  return label ? label->text : "(none)";
}

TEST_F(HintsTest, AChargeGoesFirstThenCoinsAndThenTheButtonRefuses) {
  SetDevice(R"({"remoteConfig": {"GAME_PLAY": {"HINT_LETTER_COST_TYPE": "Money",
                                               "HINT_LETTER_COST": 50,
                                               "LOW_TIME_THRESHOLD": 10}}})");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    // Until the currency module has started there is no store; the profile's balances serve.
    if (!game::CurrencyManager_Template::i()) {
      engine::Object::Create("Store").Add<game::CurrencyManager>();
    }
    auto profile = Profile::instance();
    profile->Currency.Set("Hint", 1);
    profile->Currency.Set("Money", 60);
    profile->HintDiscountRemaining = 0;
    game::GEvent_Game_UpdateHints().FireEvent();
    player.Run(0.2);
    EXPECT_EQ(Label(player), "x 1");

    player.TapButton("PowerUps/Hint");
    player.Run(1);
    EXPECT_EQ(profile->Currency.At("Hint"), 0);
    EXPECT_EQ(profile->Currency.At("Money"), 60);
    EXPECT_EQ(Hinted(), 1);
    EXPECT_EQ(Label(player), "50");

    player.TapButton("PowerUps/Hint");
    player.Run(1);
    EXPECT_EQ(profile->Currency.At("Money"), 10);
    EXPECT_EQ(Hinted(), 2);

    // Ten coins buy nothing: the offer of coins for a video opens; declining it spends nothing,
    // gives nothing, and play goes on.
    player.TapButton("PowerUps/Hint");
    player.Run(1);
    EXPECT_THAT(player.Look().popups, testing::ElementsAre("FreeMoneyPopUp"));
    player.TapButton("Offer/Continue");
    player.Run(1);
    EXPECT_EQ(profile->Currency.At("Money"), 10);
    EXPECT_EQ(Hinted(), 2);
    EXPECT_TRUE(AwaitPlayable(player, 2).playable);
    EXPECT_EQ(Saved(player, "Money"), 10);
    EXPECT_EQ(Saved(player, "Hint"), 0);
  });
}

}  // namespace
}  // namespace journeys
