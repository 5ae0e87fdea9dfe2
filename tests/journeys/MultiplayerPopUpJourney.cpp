// The match pop-up in the real game, filled as the match service would fill it: the leaderboard
// tab, the matches tab with a row in each state, the search, the rematch panel and the reclaim
// list, at two phone sizes; and the way back to the menu from the end of a match. When
// JOURNEY_SHOTS names a folder, each screen is saved there.

#include <fmt/format.h>

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/MatchData.h"
#include "GameFlow/Multiplayer/RematchPanel.h"
#include "GameFlow/Multiplayer/ZelkorMultiplayerPopUp.h"
#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/Session/LevelSession.h"
#include "journeys/Journey.h"
#include "journeys/Matches.h"
#include "progression/Tournaments/LeaderboardPanel.h"
#include "screens/Multiplayer/SearchScreenUI.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace journeys {
namespace {

using driver::Player;
using game::MatchData;
using game::MatchState;
using game::ZelkorMultiplayerPopUp;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Builds one row's data without a service. The id comes from the rival's name, so two matches
// against Marta would both be m-Marta. With a null rival the opponent stays null and the id is
// m-none. The scores are the player's first, then the rival's.
std::shared_ptr<MatchData> Match(const char* rival, int user, int opponent,
                                 MatchState state = MatchState::COMPLETED, bool playable = false) {
  std::shared_ptr<game::ZelkorUser> who;
  if (rival) {
    who = std::make_shared<game::ZelkorUser>();
    who->UserId = rival;
    who->Username = rival;
  }
  auto match = std::make_shared<MatchData>(std::string("m-") + (rival ? rival : "none"), "EN", who,
                                           nullptr, state, playable);
  match->SetUserScore(user);
  match->SetOpponentScore(opponent);
  return match;
}

// The cast is to a reference, so a pop-up of another type throws std::bad_cast instead of giving a
// null to check.
ZelkorMultiplayerPopUp& PopUp() {
  return dynamic_cast<ZelkorMultiplayerPopUp&>(
      *game::PopUp_Template::GetAdvancedPopUp(game::PopUp::MULTIPLAYER_POPUP));
}

class MultiplayerPopUpJourney : public Journey, public testing::WithParamInterface<const char*> {
 protected:
  // The size comes from the test parameter: "360x800" is read as width 360 and height 800. It is
  // set here because each test launches the game as its first step.
  MultiplayerPopUpJourney() {
    SetDevice(
        R"({"language": "en", "remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})");
    int width = 0, height = 0;
    std::sscanf(GetParam(), "%dx%d", &width, &height);
    setup.size = platform::WindowSize{width, height};
  }

  /// By the name and the size of the phone.
  static void SaveShot(const Player& player, std::string_view name) {
    // The namespace must be written out: inside the class the plain name finds this method, which
    // would call itself without end. The shot of mp-search on the smaller phone is named
    // mp-search-360x800.
    journeys::SaveShot(player, fmt::format("{}-{}", name, GetParam()));
  }
  // The check does not stop the test, so a screen with problems still gets its picture.
  static void Looked(Player& player, const std::string& name) {
    EXPECT_THAT(player.Look().problems, IsEmpty()) << name;
    SaveShot(player, name);
  }
};

TEST_P(MultiplayerPopUpJourney, EveryPartOfThePopUpReadsWell) {
  Launch([](Player& player) {
    player.Run(4);
    game::PopUp_Template::ShowAdvancedPopUp(game::PopUp::MULTIPLAYER_POPUP);
    auto& popUp = PopUp();
    popUp.InitPopUp();
    player.Run(0.5);
    // The leaderboard, filled as a service would fill it.
    const char* names[] = {"Marta", "Jonas", "Amélie", "Kenji", "Olga", "Pedro", "Sophie"};
    // Scores fall by 410 a row, from 3900 for Marta to 1440 for Sophie, so the rows come in
    // already sorted. Only the row at index 3, Kenji, gets true as its third argument. The user
    // lives for one turn of the loop, and so does the address handed over.
    for (int i = 0; i < 7; ++i) {
      game::ZelkorUser user(names[i], "");
      user.UserId = fmt::format("user{}", i);
      user.Score = 3900 - i * 410;
      popUp.leaderboardPanel->GetScore().Initialize(&user, i, i == 3, true);
    }
    popUp.leaderboardPanel->SetScrollPosition(0, 7);
    // One row for each case: won 7 to 5, lost 3 to 8, drawn 4 to 4, open against a known rival,
    // and open with no rival yet. The first three take the default state, COMPLETED and not
    // playable.
    popUp.UpdateMatchesData({Match("Marta", 7, 5), Match("Jonas", 3, 8), Match("Ines", 4, 4),
                             Match("Kenji", 2, 0, MatchState::OPEN, true),
                             Match(nullptr, 0, 0, MatchState::OPEN, true)});
    player.Run(1.5);
    EXPECT_TRUE(popUp.Interactable);
    EXPECT_THAT(player.Look().popups, Contains("MultiplayerPopUp"));
    Looked(player, "mp-leaderboard");

    player.TapButton("MatchesTab");
    player.Run(0.5);
    EXPECT_TRUE(popUp.matchesLayout->IsActive());
    Looked(player, "mp-matches");

    player.TapButton("Search");
    player.Run(1);
    EXPECT_TRUE(popUp.searchingScreen->Owner().IsActive());
    Looked(player, "mp-search");
    // The test switches the search off itself, with no button, before it opens the next panel.
    popUp.searchingScreen->SetActive(false);

    // A new object with the same id and scores as Kenji's open row above.
    popUp.rematchPanel->Initialize(Match("Kenji", 2, 0, MatchState::OPEN, true), false);
    player.Run(1);
    Looked(player, "mp-rematch");
    player.TapButton("RematchPanel/SafeArea/Card/Close");
    player.Run(1);

    popUp.ReclaimMatches({Match("Marta", 6, 2), Match("Jonas", 1, 5)});
    player.Run(1.6);
    Looked(player, "mp-reclaim");
    // Nothing is tapped here: the reclaim list has to give way to the leaderboard by itself within
    // these seconds.
    player.Run(4);
    EXPECT_TRUE(popUp.leaderboardPanel->Owner().IsActive()) << "back on the leaderboard";

    player.TapButton("Close");
    player.Run(1.5);
    EXPECT_THAT(player.Look().popups, Not(Contains("MultiplayerPopUp")));
    EXPECT_THAT(player.Look().problems, IsEmpty());
  });
}

// Follows the end of a match through two pop-ups: Continue on the completed match opens the match
// pop-up, and closing that one must load the menu.
TEST_P(MultiplayerPopUpJourney, TheEndOfAMatchLeadsThroughThePopUpBackToTheMenu) {
  Launch([](Player& player) {
    player.Run(4);
    // The last stage of a match.
    StartMatchStage(player);
    auto& flow = *game::GameFlow_Template::i();
    auto* controller = engine::World::Find<game::GameController>();
    ASSERT_TRUE(controller);
    // The words are marked in the puzzle itself and the end of the level is called by hand, so no
    // board has to be read or dragged across. The marks come first, so that the level is complete
    // when LevelFinished runs.
    for (const auto& word : flow.CurrentSession->puzzle->Words) word->Found = true;
    controller->LevelFinished();
    player.Run(5);
    EXPECT_THAT(player.Look().popups, Contains("MatchCompletedPopUp"));
    player.TapButton("Continue");
    player.Run(2);
    EXPECT_THAT(player.Look().popups, Contains("MultiplayerPopUp"));
    Looked(player, "mp-after-match");

    player.TapButton("Close");
    player.Run(3);
    const driver::View view = player.Look();
    EXPECT_EQ(view.scene, "Menu");
    EXPECT_THAT(view.popups, Not(Contains("MultiplayerPopUp")));
    // The flag belongs to the class and not to one pop-up, so it has to be down again once this
    // one has closed.
    EXPECT_FALSE(ZelkorMultiplayerPopUp::NoFinalClose);
  });
}

INSTANTIATE_TEST_SUITE_P(Sizes, MultiplayerPopUpJourney, testing::Values("540x960", "360x800"),
                         [](const auto& info) {
                           // Replaces the character at index 3, which is the x only after a width
                           // of three digits: 540x960 becomes 540_960. A width of four digits
                           // would lose a digit instead.
                           return std::string(info.param).replace(3, 1, "_");
                         });

}  // namespace
}  // namespace journeys
