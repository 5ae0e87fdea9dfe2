// The match pieces in the real game, filled as the match service would fill them: the rows, the
// rematch panel and the result of a match, each looked at and, when JOURNEY_SHOTS names a folder,
// saved there.

#include <stdexcept>

#include "GameFlow/Multiplayer/MatchData.h"
#include "GameFlow/Multiplayer/MatchUI.h"
#include "GameFlow/Multiplayer/ReclaimMatchesUI.h"
#include "GameFlow/Multiplayer/RematchPanel.h"
#include "GameFlow/Multiplayer/TopPanelUIMatch.h"
#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "journeys/Journey.h"
#include "journeys/Matches.h"
#include "progression/Experience/ExtraExpMarker.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace journeys {
namespace {

using driver::Player;
using game::MatchData;
using game::MatchState;
using testing::IsEmpty;

// Builds a match without the service. A null rival leaves the opponent null, as while one is still
// being searched for; otherwise the one string serves as both id and name. The state is COMPLETED
// in each case, so matches differ only in rival, scores and the playable flag.
std::shared_ptr<MatchData> Match(const char* rival, int user, int opponent, bool playable) {
  std::shared_ptr<game::ZelkorUser> who;
  if (rival) {
    who = std::make_shared<game::ZelkorUser>();
    who->UserId = rival;
    who->Username = rival;
  }
  auto match =
      std::make_shared<MatchData>("m", "EN", who, nullptr, MatchState::COMPLETED, playable);
  match->SetUserScore(user);
  match->SetOpponentScore(opponent);
  return match;
}

// By the name of the row itself: other screens hold objects of the same names.
game::MatchUI& Row(const char* name) {
  // Inactive rows are searched too, so a hidden row can still be filled.
  for (game::MatchUI* row :
       engine::World::FindAll<game::MatchUI>(engine::Search::IncludeInactive)) {
    if (row->Owner().name == name) return *row;
  }
  // A reference cannot be null, so a missing row ends in an exception that names it.
  throw std::runtime_error(std::string("no match row ") + name);
}

class MatchScreensJourney : public Journey {
 protected:
  MatchScreensJourney() {
    SetDevice(
        R"({"language": "en", "remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})");
  }
};

TEST_F(MatchScreensJourney, TheRowsThePanelAndTheResultReadWell) {
  Launch([](Player& player) {
    // Gives the game four seconds to start before its scene is replaced by the one with the match
    // pieces.
    player.Run(4);
    engine::Scenes::Load("MatchTest");
    player.Run(1);
    // Four cases: won 7 to 5, lost 3 to 8, still playable at 2 to 0, and playable with no rival
    // yet.
    Row("Won").Initialize(Match("Marta", 7, 5, false));
    Row("Lost").Initialize(Match("Jonas", 3, 8, false));
    Row("Playing").Initialize(Match("Ines", 2, 0, true));
    Row("Searching").Initialize(Match(nullptr, 0, 0, true));
    player.Run(0.5);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-rows");

    // The panel may be inactive until it is initialized, so the search includes inactive objects.
    auto* panel = engine::World::FindNamed("Rematch", engine::Search::IncludeInactive)
                      ->Get<game::RematchPanel>();
    panel->Initialize(Match("Marta", 1, 0, true), false);
    player.Run(1);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-rematch");
    panel->Close();
    player.Run(1);

    game::PopUp_Template::ShowAdvancedPopUp(game::PopUp::MATCH_COMPLETED_POPUP);
    player.Run(5);
    // Still open after five seconds: this pop-up stays until Continue is tapped below.
    EXPECT_TRUE(game::PopUp_Template::IsAdvancedPopUpActive(game::PopUp::MATCH_COMPLETED_POPUP));
    // As for a player with a double-experience charge.
    engine::World::FindNamed("DoubleExp", engine::Search::IncludeInactive)
        ->Get<game::ExtraExpMarker>()
        ->UpdateUI("DoubleExp_Play", true, true);
    player.Run(0.1);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-completed");
    player.TapButton("Continue");
    player.Run(1);
    EXPECT_FALSE(game::PopUp_Template::IsAdvancedPopUpActive(game::PopUp::MATCH_COMPLETED_POPUP));

    // Nothing is tapped for this one. It is pictured at 0.6 s and has to be gone by itself at 3.6
    // s.
    game::PopUp_Template::ShowAdvancedPopUp(game::PopUp::STAGEWIN_ADV_POPUP);
    player.Run(0.6);
    SaveShot(player, "match-stage");
    player.Run(3);
    EXPECT_FALSE(game::PopUp_Template::IsAdvancedPopUpActive(game::PopUp::STAGEWIN_ADV_POPUP));

    auto* reclaim = engine::World::FindNamed("Reclaim", engine::Search::IncludeInactive)
                        ->Get<game::ReclaimMatchesUI>();
    // Counts the calls instead of setting a flag, so a callback that comes twice fails as well as
    // one that never comes. The lambda holds it by reference, so it has to outlive the run below.
    int done = 0;
    reclaim->Initialize({Match("Marta", 2, 6, false), Match("Jonas", 9, 4, false)},
                        [&] { ++done; });
    // The picture is taken part of the way through, at 1.6 s; the callback is due by 5.6 s.
    player.Run(1.6);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-reclaim");
    player.Run(4);
    EXPECT_EQ(done, 1);
  });
}

// Takes one panel through two states, first with no opponent and then with Marta, to show that a
// later change of the match data is taken up by a panel already on screen.
TEST_F(MatchScreensJourney, AStageOfAMatchIsHeadedByItsTwoPlayers) {
  Launch([](Player& player) {
    player.Run(4);
    StartMatchStage(player);
    // Looked up only after the stage has started, since that loads the Game scene.
    game::TopPanelUIMatch* top =
        engine::World::Find<game::TopPanelUIMatch>(engine::Search::IncludeInactive);
    // The search also returns inactive panels, so being found is not enough: the panel has to be
    // showing.
    ASSERT_TRUE(top && top->Owner().IsActiveInHierarchy());
    game::ZelkorUser me;
    me.Username = "Ana";
    top->SetUserData(me, 3, 2);
    top->OnMatchDataChange(Match(nullptr, 0, 0, true));
    player.Run(2);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-searching");
    top->OnMatchDataChange(Match("Marta", 0, 0, true));
    player.Run(0.5);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-game");
  });
}

}  // namespace
}  // namespace journeys
