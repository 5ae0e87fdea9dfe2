/*
 * Runs the games whose difficulty the player picks, around one saved session. GoToNewCustomGame
 * replaces whatever was saved, while LoadCustomGame only reopens it, so a caller chooses between
 * them, with IsCustomGameOpen telling whether a valid game is waiting. Records and win counts are
 * worked out from the profile's custom game history at each call.
 */
#include "GameFlow/GameFlow_CustomGame.h"

#include <algorithm>

#include "GameFlow/GameFlowEvents.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "engine/objects/World.h"
#include "gameplay/Session/LevelSession.h"

namespace game {

namespace {
engine::Handle<GameFlow_CustomGame> stored;
}  // namespace

GameFlow_CustomGame* GameFlow_CustomGame::i() {
  if (!stored) stored = engine::World::Find<GameFlow_CustomGame>();
  return stored.Get();
}

void GameFlow_CustomGame::OnDestroyed() {
  if (stored.Get() == this) stored = {};
}

bool GameFlow_CustomGame::isCustomGame() {
  return GameFlow_Template::gameType() == GameType::Custom;
}

void GameFlow_CustomGame::Initialize() {
  // The first instance to be initialized stays the stored one; a later one still loads its session
  // but does not take its place.
  if (!stored) stored = this;
  Trace::Log("GameFlow_CustomGame: LoadSession");
  LoadSession();
}

void GameFlow_CustomGame::AppendHistory(game::Profile& profile, const LevelSession& session) {
  profile.LevelHistory_CustomGame.emplace_back(session);
}

bool GameFlow_CustomGame::HistoryHolds(const game::Profile& profile,
                                       const LevelSession& session) const {
  return std::ranges::any_of(profile.LevelHistory_CustomGame, [&](const auto& entry) {
    // Games of one difficulty recur, so the start time is what singles out this one.
    return entry.CustomGameDifficulty == session.CustomGameDiff &&
           entry.LevelStarted == session.LevelStarted;
  });
}

void GameFlow_CustomGame::GoToNewCustomGame(int Diff) {
  GameFlow_Template::SetGameType(GameType::Custom);
  // Any started game is ended here, even one of the same difficulty: Diff is not compared.
  if (!CustomSession()->NewSession) {
    Trace::Log(
        "GF: Se ha encontrado una sesion de CUSTOM anterior, pero es OTRO nivel, finalizamos la "
        "sesión anterior y generamos una nueva");
    FinishSession(false);
  }
  Trace::Log(
      "GF: GoToCustomGame llamado: Iniciando nueva sesión de RETO y cargando siguiente nivel...");
  if (CustomSession()->NewSession) {
    const auto player = profile();
    // The seed of the player's custom games is drawn once, the first time, and then kept.
    if (player) player->CurrentCustomGameListSeed();
    CustomSession()->StartSession_Custom(Diff, CUSTOM_GAME_SCENE);
    if (player) ++player->amountOfCustomGamesPlayed;
    // Saved before the event fires, so the file already holds the started game when listeners run.
    SaveSession();
    GameFlow_Template::FireOnPlayerGoesIntoNewSession(GameType::Custom);
  }
  if (auto* flow = GF()) flow->ChangeScene(CUSTOM_GAME_SCENE, LoadingMode::Sync);
}

void GameFlow_CustomGame::LoadCustomGame(LoadingMode loadingMode) {
  // With nothing to reopen, neither the game type nor the scene changes.
  if (CustomSession()->NewSession) return;
  GameFlow_Template::SetGameType(GameType::Custom);
  if (auto* flow = GF()) flow->ChangeScene(CUSTOM_GAME_SCENE, loadingMode);
}

int GameFlow_CustomGame::IsCustomGameOpen() {
  // Real difficulties start at 1, so -1 cannot be mistaken for one.
  return isSavedCustomGameValid() ? CustomSession()->CustomGameDiff : -1;
}

std::optional<LevelProfile_CustomGame> GameFlow_CustomGame::GetRecord(int difficulty) {
  const auto player = profile();
  if (!player) return std::nullopt;
  // Points into the history, which the loop leaves unchanged; the caller gets a copy. For times
  // 80, 65 and 65 the second entry is returned.
  const LevelProfile_CustomGame* best = nullptr;
  for (const auto& entry : player->LevelHistory_CustomGame) {
    if (entry.CustomGameDifficulty != difficulty) continue;
    // Strictly faster only: on a tie the earlier entry stands.
    if (!best || entry.TimeObtained < best->TimeObtained) best = &entry;
  }
  if (!best) return std::nullopt;
  return *best;
}

int GameFlow_CustomGame::GetAmountOfCustomGamesWon() {
  const auto player = profile();
  if (!player) return 0;
  // Each won game counts, repeated difficulties included; aborted ones do not.
  return static_cast<int>(std::ranges::count_if(player->LevelHistory_CustomGame, [](const auto& e) {
    return e.Beated > 0 && !e.LevelAborted;
  }));
}

}  // namespace game
