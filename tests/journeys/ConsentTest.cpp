// Consent as a player meets it: asked where a rule covers the player, once, and applied to the ad
// service before the service starts.

#include <gmock/gmock.h>

#include <algorithm>

#include "journeys/Ads.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

using driver::Player;
using testing::Contains;
using testing::Not;

class ConsentTest : public Journey {
 protected:
  // Each launch is a child of this process, and takes the noting service with it.
  ConsentTest() { platform::AdMediation::Replace<NotedAdMediation>(); }

  static const std::vector<std::string>& Calls() {
    return static_cast<NotedAdMediation&>(platform::AdMediation::Current()).calls;
  }

  /// Whether `call` was made, and made before the ad service was started.
  static bool BeforeTheStart(const std::string& call) {
    const auto& calls = Calls();
    const auto made = std::find(calls.begin(), calls.end(), call);
    const auto start = std::find(calls.begin(), calls.end(), "start");
    return made != calls.end() && start != calls.end() && made < start;
  }

  static bool Asked(Player& player, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      const auto popups = player.Look().popups;
      if (std::find(popups.begin(), popups.end(), "CMPPopUp") != popups.end()) return true;
      player.Run(0.1);
    }
    return false;
  }

  static void Answer(Player& player, std::string_view button) {
    // The pop-up takes a tap once it has come in.
    player.Run(1);
    player.TapButton(button);
    player.Run(0.5);
    EXPECT_THAT(player.Look().popups, Not(Contains("CMPPopUp")));
  }
};

TEST_F(ConsentTest, GermanyIsAskedOnceAndTheSettingsAskAnew) {
  SetDevice(R"({"language": "en", "country": "DE", "timeZone": "UTC"})");
  Launch([&](Player& player) {
    ASSERT_TRUE(Asked(player, 10));
    player.Run(2);
    EXPECT_THAT(Calls(), Not(Contains("start"))) << "ads started before the answer";
    Answer(player, "Answers/Answer1");
    AnswerTheFirstQuestion(player);
    EXPECT_TRUE(BeforeTheStart("consent true"));
  });
  Launch([&](Player& player) {
    EXPECT_FALSE(Asked(player, 6));
    EXPECT_TRUE(BeforeTheStart("consent true")) << "the stored answer was not applied";
    AwaitPlayable(player);
    player.TapButton("SafeArea/Settings");
    player.Run(0.5);
    player.TapButton("Privacy");
    ASSERT_TRUE(Asked(player, 3));
    Answer(player, "Answers/Answer2");
    player.TapButton("SettingsPopUp/SafeArea/Card/Close");
    AwaitPlayable(player);
  });
  // The new answer holds from the next start, without asking again.
  Launch([&](Player& player) {
    EXPECT_FALSE(Asked(player, 6));
    EXPECT_TRUE(BeforeTheStart("consent false"));
    EXPECT_THAT(Calls(), Not(Contains("consent true")));
  });
}

TEST_F(ConsentTest, ARegionThatNoRuleCoversIsNotAsked) {
  SetDevice(R"({"language": "en", "country": "JP", "timeZone": "UTC"})");
  Launch([&](Player& player) {
    EXPECT_FALSE(Asked(player, 4));
    AnswerTheFirstQuestion(player);
    // What applies to everyone else still comes before the start.
    EXPECT_TRUE(BeforeTheStart("consent true"));
  });
}

}  // namespace
}  // namespace journeys
