// The match pieces in the real game, filled as the match service would fill them: the rows, the
// rematch panel and the result of a match, each looked at and, when JOURNEY_SHOTS names a folder,
// saved there.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/LevelSession_Multiplayer.h"
#include "GameFlow/Multiplayer/MatchData.h"
#include "GameFlow/Multiplayer/MatchUI.h"
#include "GameFlow/Multiplayer/ReclaimMatchesUI.h"
#include "GameFlow/Multiplayer/RematchPanel.h"
#include "GameFlow/Multiplayer/TopPanelUIMatch.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/objects/World.h"
#include "engine/scenes/Scenes.h"
#include "journeys/Journey.h"
#include "progression/Experience/ExtraExpMarker.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUp_Template.h"

namespace journeys {
namespace {

using driver::Player;
using game::MatchData;
using game::MatchState;
using testing::IsEmpty;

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
  for (game::MatchUI* row :
       engine::World::FindAll<game::MatchUI>(engine::Search::IncludeInactive)) {
    if (row->Owner().name == name) return *row;
  }
  throw std::runtime_error(std::string("no match row ") + name);
}

class MatchScreensJourney : public Journey {
 protected:
  MatchScreensJourney() {
    SetDevice(
        R"({"language": "en", "remoteConfig": {"GAME_FLOW": {"NO_SESSION_FIRST_SCREEN": 1}}})");
  }

  static void SaveShot(Player& player, const std::string& name) {
    if (const char* folder = std::getenv("JOURNEY_SHOTS")) {
      std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
          << engine::EncodePng(player.Shot());
    }
  }
};

TEST_F(MatchScreensJourney, TheRowsThePanelAndTheResultReadWell) {
  Launch([](Player& player) {
    player.Run(4);
    engine::Scenes::Load("MatchTest");
    player.Run(1);
    Row("Won").Initialize(Match("Marta", 7, 5, false));
    Row("Lost").Initialize(Match("Jonas", 3, 8, false));
    Row("Playing").Initialize(Match("Ines", 2, 0, true));
    Row("Searching").Initialize(Match(nullptr, 0, 0, true));
    player.Run(0.5);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-rows.png");

    auto* panel = engine::World::FindNamed("Rematch", engine::Search::IncludeInactive)
                      ->Get<game::RematchPanel>();
    panel->Initialize(Match("Marta", 1, 0, true), false);
    player.Run(1);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-rematch.png");
    panel->Close();
    player.Run(1);

    game::PopUp_Template::ShowAdvancedPopUp(game::PopUp::MATCH_COMPLETED_POPUP);
    player.Run(5);
    EXPECT_TRUE(game::PopUp_Template::IsAdvancedPopUpActive(game::PopUp::MATCH_COMPLETED_POPUP));
    // As for a player with a double-experience charge.
    engine::World::FindNamed("DoubleExp", engine::Search::IncludeInactive)
        ->Get<game::ExtraExpMarker>()
        ->UpdateUI("DoubleExp_Play", true, true);
    player.Run(0.1);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-completed.png");
    player.TapButton("Continue");
    player.Run(1);
    EXPECT_FALSE(game::PopUp_Template::IsAdvancedPopUpActive(game::PopUp::MATCH_COMPLETED_POPUP));

    game::PopUp_Template::ShowAdvancedPopUp(game::PopUp::STAGEWIN_ADV_POPUP);
    player.Run(0.6);
    SaveShot(player, "match-stage.png");
    player.Run(3);
    EXPECT_FALSE(game::PopUp_Template::IsAdvancedPopUpActive(game::PopUp::STAGEWIN_ADV_POPUP));

    auto* reclaim = engine::World::FindNamed("Reclaim", engine::Search::IncludeInactive)
                        ->Get<game::ReclaimMatchesUI>();
    int done = 0;
    reclaim->Initialize({Match("Marta", 2, 6, false), Match("Jonas", 9, 4, false)},
                        [&] { ++done; });
    player.Run(1.6);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-reclaim.png");
    player.Run(4);
    EXPECT_EQ(done, 1);
  });
}

TEST_F(MatchScreensJourney, AStageOfAMatchIsHeadedByItsTwoPlayers) {
  Launch([](Player& player) {
    player.Run(4);
    // As the match service would start a stage: a match session in the game scene.
    auto& flow = *game::GameFlow_Template::i();
    auto stage = std::make_shared<game::LevelSession_Multiplayer>();
    game::PuzzleParameters recipe =
        game::RemoteConfigManager::GameModes_Difficulty()->SendGameParameters;
    recipe.Words = {"APPLE", "CLOUD", "GARDEN", "MOON", "RIVER", "TIGER"};
    recipe.GridSize = 7;
    recipe.SetLanguage("EN");
    recipe.SetSeed(12);
    stage->StartSession(recipe.ToString(), "Game");
    flow.CurrentSession = stage;
    game::GameFlow_Template::SetGameType(game::GameType::Multiplayer);
    engine::Scenes::Load("Game");
    player.Run(3);
    game::TopPanelUIMatch* top =
        engine::World::Find<game::TopPanelUIMatch>(engine::Search::IncludeInactive);
    ASSERT_TRUE(top && top->Owner().IsActiveInHierarchy());
    game::ZelkorUser me;
    me.Username = "Ana";
    top->SetUserData(me, 3, 2);
    top->OnMatchDataChange(Match(nullptr, 0, 0, true));
    player.Run(2);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-searching.png");
    top->OnMatchDataChange(Match("Marta", 0, 0, true));
    player.Run(0.5);
    EXPECT_THAT(player.Look().problems, IsEmpty());
    SaveShot(player, "match-game.png");
  });
}

}  // namespace
}  // namespace journeys
