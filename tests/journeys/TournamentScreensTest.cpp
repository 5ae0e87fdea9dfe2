// The tournament pieces in the real game: a filled leaderboard under its banner, the end of a
// tournament with a prize that the chest hands out, and the rank pop-up, all readable in each
// language.

#include <fmt/format.h>

#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "journeys/Journey.h"
#include "progression/Tournaments/ContestPanelContainer.h"
#include "progression/Tournaments/EndTournamentPopUp.h"
#include "progression/Tournaments/LeaderboardPanel.h"
#include "progression/Tournaments/TournamentsEventIDs.h"
#include "services/User/ZelkorUser.h"
#include "ui/PopUps/PopUp_Template.h"

namespace journeys {
namespace {

using driver::Player;
using testing::Contains;
using testing::IsEmpty;

// Runs once for each language, given as the test's parameter, which sets the phone's language and
// ends the name of each picture.
class TournamentScreensTest : public Journey, public testing::WithParamInterface<const char*> {
 protected:
  TournamentScreensTest() {
    // The text passes through fmt, so the doubled braces come out as single ones of the JSON and
    // only the lone pair takes the language.
    SetDevice(fmt::format(
        R"({{"language": "{}", "remoteConfig": {{"GAME_FLOW": {{"NO_SESSION_FIRST_SCREEN": 1}}}}}})",
        GetParam()));
  }

  /// By the name and the size of the phone.
  static void SaveShot(const Player& player, std::string_view name) {
    // The namespace is needed: this method hides the free function of the same name, and a plain
    // call would come back here without end.
    journeys::SaveShot(player, fmt::format("{}-{}", name, GetParam()));
  }

  // Fills the board by hand with ten made-up players, so that no real tournament has to be played.
  // It needs the TournamentTest scene loaded, and a missing board ends only this helper.
  static void FillLeaderboard() {
    auto* board = engine::World::Find<game::LeaderboardPanel>();
    ASSERT_TRUE(board);
    const char* names[] = {"Marta", "Jonas",  "Amélie", "Kenji", "Olga",
                           "Pedro", "Sophie", "Lukas",  "Irina", "Tomás"};
    const int prizes[] = {500, 250, 100, 50, 50};
    for (int i = 0; i < 10; ++i) {
      game::ZelkorUser user(names[i], "");
      user.UserId = fmt::format("user{}", i);
      // Scores fall with the index, from 4200 in row 0 to 870 in row 9, and so agree with the
      // order of the ranks.
      user.Score = 4200 - i * 370;
      // Only the fifth row, index 4, is flagged. There are five prizes for ten rows, so the index
      // is checked before the array is read and the later rows get 0.
      board->GetScore().Initialize(&user, i, i == 4, true, "Money", i < 5 ? prizes[i] : 0);
    }
    board->SetScrollPosition(0, 10);
  }
};

TEST_P(TournamentScreensTest, TheLeaderboardTheEndOfATournamentAndTheRankReadWell) {
  Launch([](Player& player) {
    player.Run(4);
    engine::Scenes::Load("TournamentTest");
    player.Run(0.5);
    FillLeaderboard();
    player.Run(0.5);
    driver::View view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    // A board without rows could have no problems either, so a row's name must be there before the
    // picture counts.
    ASSERT_TRUE(view.FindText("Board/Viewport/Rows/Row/Card/Name"));
    SaveShot(player, "leaderboard");

    // The banner in another event's look, with its extra line.
    auto* contest = engine::World::Find<game::ContestPanelContainer>();
    ASSERT_TRUE(contest);
    // Clears the banners first, so that the Halloween one is seen alone.
    contest->DisableAllTournamentsUI();
    game::TournamentUIManager* halloween =
        contest->tournamentsUIMgr.TryGetValue(game::TournamentsEventIDs::HALLOWEEN)->Get();
    halloween->Initialize("", "", true);
    halloween->SetExtraTextUI("31/10/2026");
    player.Run(0.5);
    view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    ASSERT_TRUE(view.FindText("Halloween/Texts/ExtraText"));
    SaveShot(player, "contest-halloween");

    game::PopUp_Template::ShowAdvancedPopUp("EndTournamentPopUp");
    auto& end = dynamic_cast<game::EndTournamentPopUp&>(
        *game::PopUp_Template::GetAdvancedPopUp("EndTournamentPopUp"));
    // The result is written straight into the pop-up, as no tournament has ended here. Claim is
    // shown and Continue hidden by hand too, which gives the later tap its button.
    end.prize = 500;
    end.currency = "Money";
    end.position = 0;
    end.ClaimButton->Owner().SetActive(true);
    end.ContinueButton->Owner().SetActive(false);
    end.ShowPrize(end.currency, end.prize);
    player.Run(1.5);
    view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    EXPECT_THAT(view.popups, Contains("EndTournamentPopUp"));
    ASSERT_TRUE(view.FindText("Prize/Amount"));
    EXPECT_EQ(view.FindText("Prize/Amount")->text, "+500");
    SaveShot(player, "end-tournament");

    player.TapButton("Claim");
    player.Run(1.5);
    EXPECT_THAT(player.Look().popups, Contains("ChestPopUp"));
    // Time for the chest to hand out the prize and close. The empty list that follows means that
    // neither it nor the tournament pop-up may stay behind.
    player.Run(8);
    view = player.Look();
    EXPECT_THAT(view.popups, IsEmpty());
    EXPECT_THAT(view.problems, IsEmpty());

    game::PopUp_Template::ShowAdvancedPopUp("InfoPopUp");
    player.Run(1.5);
    view = player.Look();
    EXPECT_THAT(view.problems, IsEmpty());
    SaveShot(player, "rank-info");
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, TournamentScreensTest,
                         testing::Values("en", "es", "fr", "de", "pt", "ru"));

}  // namespace
}  // namespace journeys
