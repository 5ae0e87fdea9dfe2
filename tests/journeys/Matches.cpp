/*
 * Puts a running game into a multiplayer stage without the match service, on a board fixed by its
 * words, size and seed.
 */
#include "journeys/Matches.h"

#include <memory>

#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/Multiplayer/LevelSession_Multiplayer.h"
#include "engine/scenes/Scenes.h"
#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace journeys {

void StartMatchStage(driver::Player& player) {
  auto& flow = *game::GameFlow_Template::i();
  auto stage = std::make_shared<game::LevelSession_Multiplayer>();
  // A copy, so the changes below leave the shared remote settings as they were.
  game::PuzzleParameters recipe =
      game::RemoteConfigManager::GameModes_Difficulty()->SendGameParameters;
  recipe.Words = {"APPLE", "CLOUD", "GARDEN", "MOON", "RIVER", "TIGER"};
  recipe.GridSize = 7;
  recipe.SetLanguage("EN");
  recipe.SetSeed(12);
  stage->StartSession(recipe.ToString(), "Game");
  // Session and game type are set before the load, so the scene finds them when it starts.
  flow.CurrentSession = stage;
  game::GameFlow_Template::SetGameType(game::GameType::Multiplayer);
  engine::Scenes::Load("Game");
  player.Run(3);
}

}  // namespace journeys
