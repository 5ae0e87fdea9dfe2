// What the analytics file of the data folder holds after a player's first levels: the happenings
// of play, in the order in which they came, under the names that the shipped settings give them.

#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/Profile/Profile.h"
#include "engine/objects/Object.h"
#include "engine/records/Json.h"
#include "gameplay/GameplayEvents.h"
#include "journeys/Ads.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"
#include "progression/CurrencySystem/CurrencyManager.h"

namespace journeys {
namespace {

using driver::Player;

using AnalyticsTest = Journey;

/// Each line of the file as its event's name, with the number of its parameter "level" or the name
/// of its screen when it has one, as in "Level 1" and "screen_view Menu".
std::vector<std::string> Logged(const std::filesystem::path& dataFolder) {
  std::ifstream in(dataFolder / "analytics.jsonl");
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) {
    const engine::Json event = engine::Json::Parse(line);
    std::string name = event.At("event").AsString();
    for (const auto& parameter : event.At("parameters").AsArray()) {
      const std::string& key = parameter.At("name").AsString();
      if (key == "level") name += " " + std::to_string(parameter.At("integer").AsInteger());
      if (key == "screen_name") name += " " + parameter.At("text").AsString();
    }
    events.push_back(name);
  }
  return events;
}

/// Whether `wanted` appear in `events` in this order, with others between them.
bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
  auto next = events.begin();
  for (const std::string& each : wanted) {
    next = std::find(next, events.end(), each);
    if (next == events.end()) return false;
    ++next;
  }
  return true;
}

TEST_F(AnalyticsTest, ALevelAHintAVideoAndASentPuzzleAreLoggedInOrder) {
  SetDevice(R"({"language": "en", "country": "US", "timeZone": "UTC",
                "remoteConfig": {"GAME_PLAY": {"HINT_LETTER_COST_TYPE": "Money",
                                               "HINT_LETTER_COST": 50,
                                               "NO_COIN_POPUP_AMOUNT": 50}}})");
  Launch([&](Player& player) {
    AnswerTheFirstQuestion(player);
    if (!game::CurrencyManager_Template::i()) {
      engine::Object::Create("Store").Add<game::CurrencyManager>();
    }
    auto profile = game::Profile::instance();
    profile->Currency.Set("Hint", 1);
    profile->Currency.Set("Money", 10);
    profile->HintDiscountRemaining = 0;
    game::GEvent_Game_UpdateHints().FireEvent();
    player.Run(1);

    // A charge pays the first hint; for a second there are no coins, and a video brings them.
    player.TapButton("PowerUps/Hint");
    player.Run(1);
    player.TapButton("PowerUps/Hint");
    player.Run(1);
    TapWhenInReach(player, "Offer/Video");
    AwaitAd(player);
    CloseAd(player);
    for (int i = 0; i < 50 && !player.Look().playable; ++i) {
      const driver::View view = player.Look();
      if (view.FindButton("ChestPopUp/SafeArea/Chest")) {
        player.TapButton("ChestPopUp/SafeArea/Chest");
      }
      if (view.FindButton("Offer/Continue")) player.TapButton("Offer/Continue");
      player.Run(0.2);
    }
    AwaitPlayable(player);
    WinTheLevel(player);
    AwaitPlayable(player);

    // From the menu, a puzzle of three words is sent.
    player.Back();
    player.Run(2);
    EXPECT_FALSE(SendWords(player, {"lamp", "chair", "table"}).empty());
    // The counters go with the profile: this start of the app, and the one hint.
    const engine::Json counts = player.Profile().At("_AnalyticsCount");
    EXPECT_EQ(counts.At("_keys").Dump(), R"(["SessionAmount","userHint","Rewarded"])");
    EXPECT_EQ(counts.At("_values").Dump(), "[1,1,1]");
    player.Run(1);
  });

  const auto events = Logged(setup.dataFolder);
  EXPECT_TRUE(InOrder(
      events, {"NewUser", "NewUser_EN", "EN_Diff_Level_Init", "screen_view EN_Game_0001",
               "INFO_INIT_YES", "Level_Hint 1", "EN_Diff_Level_Hint", "ad_impression",
               "Rewarded_x001", "ViewedSpecialRewarded_GamePlay", "Level 1", "EN_Diff_Level_Win",
               "EN_Diff_Level_Init", "screen_view Menu", "Send_Game_Sent"}))
      << testing::PrintToString(events);
}

}  // namespace
}  // namespace journeys
