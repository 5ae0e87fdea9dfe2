// Bringing a saved profile up to the data version that the game expects, and repairing a level
// history that disagrees with the live session.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Ads/CMP/ZelkorCMPManager.h"
#include "GameFlow/GameFlow.h"
#include "core/Profile/LevelProfile.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "gameplay/Session/LevelSession.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Experience/ExperienceManager.h"
#include "progression/Experience/ExperienceStore.h"
#include "puzzle/Difficulty/AlgDiff_Legacy.h"
#include "puzzle/ScriptableBBDD/DBReader_Template.h"
#include "services/NewVersion/NewVersionManager.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

namespace {

/// The old scheme's experience for each level won, by the first level number that earns it.
const std::vector<std::pair<int, int>>& expUpdate() {
  // Rows must stay in ascending order of level, because GetOldLevelExp stops at the first row that
  // lies above its level.
  static const std::vector<std::pair<int, int>> table{
      {1, 125}, {3, 145}, {12, 170}, {23, 195}, {32, 220}, {40, 240}, {48, 260}, {56, 280},
  };
  return table;
}

}  // namespace

void GameFlow_Template::CheckVersion() {
  Profile->UpdateBD = true;
  Trace::Log("GF: Se encontró discordancia de versiones");
  // Goes up one version at a time, so that each step finds the data as the step before left it. A
  // profile at 12 in a game at 14 passes through 13, which changes nothing, and then 14. A profile
  // at or above the game's version skips the loop but is still saved.
  while (Profile->VersionCode + 1 <= VersionCode()) {
    const int from = Profile->VersionCode;
    Trace::Log("GF: Adaptando Perfil: " + std::to_string(from) + " -> " + std::to_string(from + 1));
    AdaptGame(from + 1);
    // Moves on only after the step has run, so the number never claims a step that is still to
    // come.
    Profile->VersionCode = from + 1;
  }
  Profile->Save();
  if (CurrentSession) CurrentSession->Save();
}

void GameFlow_Template::CheckDiscrepancy() {
  // This copy of the pointer keeps the session alive for the whole check, even if a discard below
  // replaces CurrentSession.
  const std::shared_ptr<LevelSession> session = CurrentSession;
  if (!session || session->NewSession || session->FinishedSession || !Profile) return;
  // The profile holds it already: the process ended between saving the one and removing the other.
  const auto merged = [&](const LevelProfile& entry) {
    return entry.Parameters.ID == session->Parameters.ID &&
           entry.LevelStarted == session->LevelStarted;
  };
  if (std::ranges::any_of(Profile->LevelHistory, merged)) {
    Trace::Log("GF: the profile holds this session already; it is discarded");
    SessionDiscard(false);
    return;
  }
  const GameBehaviour& gb = *gameBehaviour;
  const int S = session->Parameters.ID;
  const int P = Profile->GetNextLevel_ID(false);

  bool discrepancy = false;
  if (!gb.UseMenuLevels) {
    // With the level selector a player may replay an earlier level, so only a session ahead of the
    // profile is wrong. If the next level is 7, a session at 5 passes with the selector and fails
    // without it; a session at 8 fails both ways.
    discrepancy = gb.UseLevelSelector ? S > P : S != P;
  } else {
    switch (gb.UnlockLevelMode) {
      case UnlockLevelModeEnum::NextLevelForced:
        discrepancy = S != P;
        break;
      case UnlockLevelModeEnum::NextLevel:
        discrepancy = S > P;
        break;
      case UnlockLevelModeEnum::AllLevels:
        // Level numbers are not compared in this mode: any level will do as long as its tile is
        // unlocked.
        discrepancy = !Profile->GetHistory_IsTileUnlocked(session->Tile(), gb);
        break;
      case UnlockLevelModeEnum::AfterFirst: {
        const auto levels = DBReader_Template::GetLevelsAtTile(session->Tile());
        // A missing or empty list counts as a first level not beaten; both tests must come before
        // the dereference of the smallest ID.
        const bool firstBeaten = levels && !levels->empty() &&
                                 Profile->GetHistory_IsLevelBeated(
                                     *std::min_element(levels->begin(), levels->end()), gb);
        discrepancy = !Profile->GetHistory_IsTileUnlocked(session->Tile(), gb) || !firstBeaten;
        break;
      }
    }
  }
  if (!discrepancy) return;

  Trace::Log("GF: Se encontró discrepancia de Niveles entre Perfil y Session");
  switch (gb.FixDiscrepancy) {
    case FixProfileSessionDiscrepancy::KillSession:
      Trace::Log("GF: Matando Sessión (FixDiscrepancy)");
      SessionDiscard(true);
      break;
    case FixProfileSessionDiscrepancy::MatchProfileToSession:
      FixDiscrepancy_MatchProfile(S, P);
      break;
    case FixProfileSessionDiscrepancy::DontFix:
      break;
  }
}

void GameFlow_Template::FixDiscrepancy_MatchProfile(int session_ID, int profile_ID) {
  // Told of the signed gap before the history changes: session 10 against profile 7 gives 3, the
  // reverse gives -3.
  FixMatchProfileToSession(session_ID - profile_ID);
  auto& history = Profile->LevelHistory;
  if (session_ID > profile_ID) {
    Trace::Log(
        "GF: (FixDiscrepancy) Hay menos niveles en Profile de los que deberian, añadiendo...");
    const DateTime now = DateTime::Now();
    // Fills in the levels below the session's own, which is still being played: with profile 7 and
    // session 10 it adds 7, 8 and 9, stamped 0, 1 and 2 milliseconds after now.
    for (int id = profile_ID; id < session_ID; ++id) {
      const auto [level, tile, perTile] = DBReader_Template::GetRelativeLevelAndTile(id);
      (void)perTile;
      LevelProfile entry(1.0f, LevelParameters(id, "Game", 1), level, tile);
      entry.LevelAborted = false;
      // Each a moment after the one before, so that the latest is the highest level.
      entry.LevelStarted = now + std::chrono::milliseconds(id - profile_ID);
      entry.LevelFinished = entry.LevelStarted;
      history.push_back(std::move(entry));
      Trace::Log("GF: (FixDiscrepancy) Añadido nivel: " + std::to_string(id));
    }
  } else if (session_ID < profile_ID) {
    Trace::Log(
        "GF: (FixDiscrepancy) Hay mas niveles en Profile de los que deberian, removiendo...");
    for (int id = profile_ID; id > session_ID; --id) {
      std::erase_if(history, [id](const LevelProfile& entry) { return entry.Parameters.ID == id; });
      Trace::Log("GF: (FixDiscrepancy) Removiendo niveles: " + std::to_string(id));
    }
  }
}

int GameFlow::GetOldLevelExp(int level) {
  const auto& table = expUpdate();
  int exp = table.front().second;
  // Takes the last row that starts at or below the level: level 25 passes the rows for 3, 12 and
  // 23, stops at 32 and gives 195. Levels below 3, even 0, keep the first row's 125.
  for (std::size_t row = 1; row < table.size() && table[row].first <= level; ++row) {
    exp = table[row].second;
  }
  return exp;
}

void GameFlow::AdaptGame(int version) {
  switch (version) {
    case 5: {
      // The manager gets the profile and settings first, since the calls on it further down work
      // with them.
      ExperienceManager::Initialize(Profile, RemoteConfigManager::ExperienceSettings());
      std::int64_t total = 0;
      int k = 0;
      for (const LevelProfile& entry : Profile->LevelHistory) {
        if (entry.Beated == 0) continue;
        // The counter k numbers the wins in history order, whatever their level IDs, and lost
        // entries do not raise it: three wins give 125 + 125 + 145 = 395. The wide sum is capped
        // at INT_MAX, so the later cast to int loses nothing.
        total = std::min<std::int64_t>(total + GetOldLevelExp(++k), INT_MAX);
      }
      ExperienceStore store;
      // The whole sum is put in at level 1, and CheckLevelUp is left to turn it into levels. The
      // store therefore has to reach both the profile and the manager before that call.
      store.Level = 1;
      store.CurrentExp = static_cast<int>(total);
      store.LastAdd = 0;
      Profile->ExpDictionary.Set("Rank", store);
      ExperienceManager::UpdateASystemStoreInstance("Rank", store);
      ExperienceManager::CheckLevelUp(ExperienceType::Rank, false);

      // One step for each full 100 points of the old experience: 250 gives 2 and 499 gives 4. From
      // 500 to 599 the result is 5, which the next line lowers to 4.
      int steps = static_cast<int>(std::floor(Profile->CurrentExp_deprecated / 500.0 * 5.0));
      if (steps == 5) steps = 4;
      ExperienceManager::AddExperience(ExperienceType::Roulette, steps, false);

      // Cleared only now, because the steps above are worked out from the old experience.
      Profile->CurrentRank_deprecated = 0;
      Profile->CurrentExp_deprecated = 0;

      // Inside this block the name store means the currency manager and hides the experience store
      // above.
      if (const auto store = CurrencyManager_Template::i()) {
        std::int64_t hints = 0;
        for (const char* powerUp :
             {CurrencyManager::BOMB, CurrencyManager::CROSS, CurrencyManager::TIME}) {
          const int balance = store->GetCurrency(powerUp);
          // A hint is granted only for a unit really taken away: 3 bombs, no crosses and 2 times
          // give 5 hints, while a balance whose removal is refused adds none.
          if (balance > 0 && store->_RemoveCurrency(powerUp, balance)) hints += balance;
        }
        store->_AddCurrency(CurrencyManager::HINT,
                            static_cast<int>(std::min<std::int64_t>(hints, INT_MAX)));
      }
      NewVersionManager::ShowNewVersionPopUp();
      break;
    }
    case 14:
      Profile->SetDefaultCustomDifficulty();
      Profile->Level1Choice = ProfileLevel1ChosenEnum::Unknown;
      break;
    case 18:
      Profile->Legacy.PreV18User = true;
      AlgDiff_Legacy::AdaptToV18();
      break;
    case 20:
      ZelkorCMPManager::AdaptFromOld();
      break;
    // Versions without a case, such as 6 to 13, change no data here, yet CheckVersion still counts
    // through them.
    default:
      break;
  }
}

}  // namespace game
