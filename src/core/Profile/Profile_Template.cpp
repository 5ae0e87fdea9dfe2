/*
 * Answers what the player has won and which level comes next, by scanning the stored history on
 * each call instead of keeping totals. Queries by win share one filter, Won, while the level and
 * tile checks compare on their own. GetNextLevel_ID reads the history and, when no level is left,
 * hands over to GetNextLevel_AfterLastLevel, which ends the game and may empty that same history.
 * The rules come from the game flow and the level tables from DBReader_Template.
 */
#include "core/Profile/Profile_Template.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <ranges>
#include <set>

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "puzzle/ScriptableBBDD/DBReader_Template.h"

namespace game {
namespace {

// The game flow and its behaviour must both exist before a caller gets here, since neither pointer
// is checked.
const GameBehaviour& Rules() { return *GameFlow_Template::i()->gameBehaviour; }

/// A stored ID may be any number.
int After(int levelID) { return std::min(levelID, std::numeric_limits<int>::max() - 1) + 1; }

/// Whether an entry of the history counts as won at `threshold`.
auto Won(float threshold) {
  // The threshold is captured by value, so the filter can outlive the call that made it. At a
  // threshold of 1, an entry with Beated 1 passes, and an aborted one with Beated 3 does not.
  return [threshold](const LevelProfile& entry) {
    return threshold <= entry.Beated && !entry.LevelAborted;
  };
}

/// The entry that `keep` takes which was added to the history last. Entries are only ever
/// appended, so this is the one that finished last whenever the device's clock only goes forward;
/// unlike the finish time, it still moves on when the clock is set back or two levels end within
/// the same second.
std::optional<LevelProfile> MostRecent(const std::vector<LevelProfile>& history, auto keep) {
  // Walks from the back and stops at the first match. For wins of levels 5, 7 and 5 again, the
  // third entry is found. The caller gets a copy, which stays valid when EndGame clears the
  // history.
  const auto latest = std::ranges::find_if(history.rbegin(), history.rend(), keep);
  if (latest == history.rend()) return std::nullopt;
  return *latest;
}

}  // namespace

bool Profile_Template::IsTutorialCompleted(const std::string& tutorialAlias) const {
  return std::ranges::find(TutorialsCompleted, tutorialAlias) != TutorialsCompleted.end();
}

bool Profile_Template::CompleteTutorial(const std::string& tutorialAlias) {
  // Keeps an alias from being listed twice.
  if (IsTutorialCompleted(tutorialAlias)) {
    Trace::Log("This tutorial was already completed");
    return false;
  }
  TutorialsCompleted.push_back(tutorialAlias);
  return true;
}

std::vector<LevelProfile> Profile_Template::GetHistory_LevelsAboveBeated(float threshold) const {
  std::vector<LevelProfile> won;
  std::ranges::copy_if(LevelHistory, std::back_inserter(won), Won(threshold));
  return won;
}

int Profile_Template::GetHistory_DistinctLevelsCompleted(float threshold) const {
  return static_cast<int>(std::ranges::count_if(LevelHistory, Won(threshold)));
}

std::optional<LevelProfile> Profile_Template::GetHistory_MostRecentBeated(float threshold) const {
  return MostRecent(LevelHistory, Won(threshold));
}

std::optional<LevelProfile> Profile_Template::GetHistory_MostRecentBeated_OnTile(
    int tile, float threshold) const {
  const auto won = Won(threshold);
  return MostRecent(LevelHistory, [&](const LevelProfile& entry) {
    return won(entry) && entry.Parameters.ParentLevel == tile;
  });
}

std::optional<int> Profile_Template::GetHistory_GreaterLevelEverBeated(
    float BeatedThreshold) const {
  // Starts empty and not at 0, so that having no win differs from a win on a level numbered 0 or
  // below. Wins of 2, 9 and 4 give 9.
  std::optional<int> greatest;
  const auto won = Won(BeatedThreshold);
  for (const LevelProfile& entry : LevelHistory) {
    if (won(entry) && (!greatest || entry.Parameters.ID > *greatest))
      greatest = entry.Parameters.ID;
  }
  return greatest;
}

bool Profile_Template::GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const {
  return std::ranges::any_of(LevelHistory, [&](const LevelProfile& entry) {
    return entry.Parameters.ID == levelID && entry.Beated > gb.LevelWonThreshold;
  });
}

bool Profile_Template::GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const {
  // The first tile needs neither a win nor a level table.
  if (tile <= 1) return true;
  const auto levels = DBReader_Template::GetLevelsAtTile(tile - 1);
  // An empty history keeps the tile locked even where the count below would ask for no stars at
  // all.
  if (LevelHistory.empty() || !levels) return false;

  // Counts levels and not entries, so replays earn nothing more. If the tile before has levels 4,
  // 5 and 6, and the history has wins of 4, 4 and 6, that is 2 stars: enough for an xStars of 2,
  // but not in a mode that asks for the whole tile.
  const auto stars = std::ranges::count_if(*levels, [&](int levelID) {
    return std::ranges::any_of(LevelHistory, [&](const LevelProfile& entry) {
      return entry.Parameters.ID == levelID && entry.Beated >= gb.LevelWonThreshold;
    });
  });
  return stars >=
         (gb.UnlockTileMode == UnlockTileModeEnum::XStars ? gb.xStars : std::ssize(*levels));
}

std::vector<int> Profile_Template::GetLevelsAvalaible() const {
  // The set drops replays and sorts, which is what lets rbegin() below be the greatest level won.
  std::set<int> levels;
  const auto won = Won(Rules().LevelWonThreshold);
  for (const LevelProfile& entry : LevelHistory) {
    if (won(entry)) levels.insert(entry.Parameters.ID);
  }
  // Wins of 1, 2 and 5 give 1, 2, 5 and 6; with no win, only level 1 is offered.
  levels.insert(After(levels.empty() ? 0 : *levels.rbegin()));
  return {levels.begin(), levels.end()};
}

std::vector<int> Profile_Template::GetAllLevelsInLevelParameters() const {
  // A negative maximum would turn into a huge size, so it is raised to 0 and gives an empty list.
  // A maximum of 3 gives 1, 2, 3: the numbers are generated, not read from the table.
  std::vector<int> levels(std::max(DBReader_Template::GetMaxLevel(), 0));
  std::iota(levels.begin(), levels.end(), 1);
  return levels;
}

bool Profile_Template::GameBeated() const {
  if (Rules().Infinite_Levels()) return false;
  // No win counts as level 0, which is below the last level of any table that has levels.
  return GetHistory_GreaterLevelEverBeated(Rules().LevelWonThreshold).value_or(0) >=
         DBReader_Template::GetMaxLevel();
}

int Profile_Template::GetNextLevel_ID(bool StraightNext) {
  const GameBehaviour& rules = Rules();
  // Comes before the history is consulted: while the win of the last level is stored, this rule
  // answers at once and EndGame is not run again from here.
  if (rules.EndGame_Behaviour == EndGameBehaviourEnum::LoadLevel0 && GameBeated()) {
    return kEndgameLevel;
  }
  const auto latest = GetHistory_MostRecentBeated(rules.LevelWonThreshold);
  if (!latest) return 1;

  const auto exists = [&](int levelID) {
    return rules.Infinite_Levels() || levelID <= GameFlow_Template::i()->NumberOfLevels();
  };
  // With wins of 1 to 5 and then a replay of 2, going straight on gives 3, while the
  // greatest-level rule gives 6. If there is no level 6, that rule falls through and gives 3 as
  // well.
  if (!StraightNext && rules.NextLevelBehaviour == NextLevelBehaviourEnum::GreaterLevelEverBeated) {
    // Cannot be empty here: `latest` has already shown that a win at this same threshold exists.
    const int next = After(*GetHistory_GreaterLevelEverBeated(rules.LevelWonThreshold));
    if (exists(next)) return next;
  }
  // Whoever has won the last level and gone back to an earlier one goes on from there too.
  if (const int next = After(latest->Parameters.ID); exists(next)) return next;

  Trace::Log("ENDGAME: No hay mas niveles");
  return GetNextLevel_AfterLastLevel(StraightNext);
}

// More than a query: each call runs EndGame, with its hook and, under ResetProfileLevels, the loss
// of the history.
int Profile_Template::GetNextLevel_AfterLastLevel(bool isStraightNext) {
  EndGame();
  const int level = GetNextLevel_Endgame();
  // Only a player who goes straight on gets the negative scene codes. Other callers get a level
  // number, which is 1 after a reset and kEndgameLevel otherwise.
  switch (Rules().EndGame_SceneToLoad) {
    case EndGameBehaviourSceneLoadEnum::GoToMap:
      Trace::Log("ENDGAME: AfterLastLevel: -3, al Mapa");
      return isStraightNext ? kBackToMap : level;
    case EndGameBehaviourSceneLoadEnum::GoToHome:
      Trace::Log("ENDGAME: AfterLastLevel: -2, al Home");
      return isStraightNext ? kBackToMenu : level;
    default:
      Trace::LogFormat("ENDGAME: AfterLastLevel: {0}", level);
      return level;
  }
}

int Profile_Template::GetNextLevel_Endgame() const {
  // The same answer that GetNextLevel_ID gives for an empty history.
  if (Rules().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) return 1;
  Trace::Log("ENDGAME: endgame ya fue alcanzado, cargando nivel 0!");
  return kEndgameLevel;
}

void Profile_Template::EndGame() {
  Trace::Log("ENDGAME: Marco Perfil como pasado");
  if (Rules().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) {
    Trace::Log("ENDGAME: Limpiando Historico de niveles: El jugador vuelve a empezar!");
    LevelHistory.clear();
  }
  // Runs after the clearing, so an override that reads the history under ResetProfileLevels finds
  // it empty.
  EndGameHappened();
}

void Profile_Template::ListFields(engine::FieldList& list) {
  // The quoted names are the keys in the save file, and some differ from their members. Renaming a
  // key makes existing saves lose that value, as a key that is not found leaves the member at its
  // default.
  Data::ListFields(list);
  list("UpdateBD", UpdateBD);
  list("VersionCode", VersionCode);
  list("NewProfile", NewProfile);
  list("ProfileName", ProfileName);
  list("Settings", Settings);
  list("_LevelHistory", LevelHistory);
  list("CookiesSeen", CookiesSeen);
  list("Currency", Currency);
  list("GDPRAnswer", GDPRAnswer);
  list("RatePopUpSeen", RatePopUpSeen);
  list("_UnlockTileAnimation", UnlockTileAnimation);
  list("_GameBeated", gameBeated_);
  list("_TutorialsCompleted", TutorialsCompleted);
  list("_AnalyticsCount", AnalyticsCount);
}

}  // namespace game
