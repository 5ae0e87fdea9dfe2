/*
 * Picks the recipe of each normal level from the player's record and a difficulty table, and keeps
 * that record up to date. A draw counts the game, may raise the user level, gathers the recipes
 * which that level allows and takes one by weight. InformEndLevel then stores the hints, time and
 * recipe of the finished game, and the next draw judges the player by them, so it has to run
 * between two draws. The state lives in the profile, which is looked up anew at each call.
 */
#include "puzzle/Difficulty/AlgDiff_Legacy.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "GameFlow/GameFlow_Template.h"
#include "core/Profile/Profile.h"
#include "core/Trace.h"
#include "engine/base/Random.h"
#include "puzzle/Difficulty/AlgDiff.h"
#include "puzzle/Difficulty/AlgDiffLegacyEvents.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

namespace {

std::string_view NameOf(ProfileLevel1ChosenEnum choice) {
  switch (choice) {
    case ProfileLevel1ChosenEnum::None:
      return "None";
    case ProfileLevel1ChosenEnum::Unknown:
      return "Unknown";
    case ProfileLevel1ChosenEnum::Yes:
      return "Yes";
    case ProfileLevel1ChosenEnum::No:
      return "No";
    case ProfileLevel1ChosenEnum::Cancel:
      return "Cancel";
  }
  return "?";
}

/// In single precision, as the thresholds have always been worked out.
float TimeThreshold(const PuzzleParameters_DiffLegacy& game, float multiplier) {
  // A 5-wide grid with 4 words, a TimeMultiplier of 2 and a multiplier of 1.5 give 2 * 20 * 1.5 =
  // 60, in the unit of TimeLastGame.
  return game.TimeMultiplier * static_cast<float>(game.GridSize * game.AmountOfWords) * multiplier;
}

template <class Event>
void FireGameEvent(const PuzzleParameters_DiffLegacy& parameters) {
  Event event;
  event.ProfileLegacyRef = &AlgDiff_Legacy::legacyProfile();
  event.Parameters = parameters;
  // The answer is worked out when a listener asks, from the record as it is then, not as it was
  // when the event was fired.
  event.GetLastGameGoodTime = [](const DiffData_Legacy* data) {
    return AlgDiff_Legacy::isLastGameGoodTime(data);
  };
  event.FireEvent();
}

template <class Event>
void FireProfileEvent() {
  Event event;
  event.ProfileLegacyRef = &AlgDiff_Legacy::legacyProfile();
  event.FireEvent();
}

}  // namespace

void AlgDiff_Legacy::Initialize(std::shared_ptr<Profile> profile) {
  // A null profile leaves the one set earlier in place.
  if (profile) p = std::move(profile);
  if (!std::exchange(listening_, true)) {
    RemoteConfigManager::OnUpdated.Add(&AlgDiff_Legacy::OnRemoteConfigUpdated);
  }
}

Profile& AlgDiff_Legacy::profile() {
  if (p) return *p;
  // Followed at every call: the game flow replaces its profile when it is modified.
  const auto flow = GameFlow_Template::i();
  if (!flow || !flow->Profile) {
    throw std::logic_error("AlgDiff_Legacy: the player's profile has not been loaded");
  }
  return *flow->Profile;
}

ProfileLegacy& AlgDiff_Legacy::legacyProfile() { return profile().Legacy; }

std::shared_ptr<DiffData_Legacy> AlgDiff_Legacy::GetData() {
  switch (profile().Level1Choice) {
    case ProfileLevel1ChosenEnum::No:
      return RemoteConfigManager::DiffLegacyDataNo();
    case ProfileLevel1ChosenEnum::Yes:
      return RemoteConfigManager::DiffLegacyDataSi();
    default:
      return RemoteConfigManager::DiffLegacyDataCancel();
  }
}

PuzzleParameters AlgDiff_Legacy::GetLevelUsingLegacy(int levelID, const std::string& lang,
                                                     std::shared_ptr<DiffData_Legacy> data,
                                                     bool launchEvent) {
  if (!data) data = GetData();
  // Checked before the record is touched, so a table that fails leaves the game count and the user
  // level as they were.
  if (!data->CheckIntegrity()) {
    throw std::invalid_argument(
        fmt::format("AlgDiff_Legacy: Datos en LEGACY_DIFFICULTY_DATA_XX de {} no son validos o no "
                    "se encuentran",
                    NameOf(profile().Level1Choice)));
  }
  auto& legacy = legacyProfile();
  // A first level is not counted as a game, cannot raise the user level and fires no event. The
  // flag it sets also stops the next game from raising the level.
  if (CheckFirstLevel(levelID, *data)) {
    legacy.WasLastGameFirstLevel = true;
    return CreateFirstLevel(levelID, lang, *data);
  }

  legacy.GamesPlayedThroughDiffLegacy += 1;
  // The count goes up before this call, which tests the new number, and the flag is cleared after
  // it, because CheckUserLevel still has to see whether the previous game was a first level.
  CheckUserLevel(legacy.GamesPlayedThroughDiffLegacy, *data);
  legacy.WasLastGameFirstLevel = false;

  auto candidates = GetPuzzleParametersByUserLevel(legacy.LegacyUserLevel, *data);
  // The hardest recipe is the last one. With a single candidate it stays, or there would be
  // nothing left to draw.
  if (IsBadTime(*data, true) && candidates.size() >= 2) {
    FireProfileEvent<GEvent_AlgDiffLegacy_BadTimeOcurred>();
    candidates.pop_back();
  }
  auto chosen = CollapseListWeights(candidates);
  // An empty name marks the empty recipe that an empty candidate list yields.
  if (chosen.Block_Name.empty()) {
    Trace::LogWarning("AlgDiff_Legacy: Block not valid, resorting to Block 0");
    chosen = data->PuzzleParameters_Legacy->front();
  }
  if (launchEvent) FireGameEvent<GEvent_AlgDiffLegacy_GameStarted>(chosen);
  return chosen.TransformToPuzzleParameters(lang);
}

PuzzleParameters AlgDiff_Legacy::GetLevelOrLadder(int levelID, const std::string& lang) {
  const auto data = GetData();
  // The same table has just passed the check that GetLevelUsingLegacy repeats, so its exception is
  // not expected on this path.
  if (data->CheckIntegrity()) return GetLevelUsingLegacy(levelID, lang, data, true);
  Trace::LogError(fmt::format(
      "AlgDiff_Legacy: Datos en {} de {} no son validos o no se encuentran, el nivel {} usa {}",
      data->key(), NameOf(profile().Level1Choice), levelID, DiffData::RC_KEY));
  const DiffBlock block = AlgDiff::GetLevelDiff(levelID, lang);
  return AlgDiff::GetPuzzleParametersByName(block.Block_Name, lang);
}

// With three sizes in FirstLevels, levels 1 to 3 are first levels and level 4 is not.
bool AlgDiff_Legacy::CheckFirstLevel(int levelID, const DiffData_Legacy& data) {
  // Level ids count from 1; 0 stands for a level drawn at random, which is no first level.
  return data.FirstLevels && levelID >= 1 &&
         levelID - 1 < static_cast<int>(data.FirstLevels->size());
}

// Call it only for a level that CheckFirstLevel accepts, since FirstLevels is read here without
// testing that it is present. The recipe is copied, so the table keeps its own size.
PuzzleParameters AlgDiff_Legacy::CreateFirstLevel(int levelID, const std::string& lang,
                                                  const DiffData_Legacy& data, bool showDebug) {
  PuzzleParameters_DiffLegacy first = data.PuzzleParameters_Legacy->front();
  first.GridSize = data.FirstLevels->at(levelID - 1);
  if (showDebug)
    Trace::Log(fmt::format("AlgDiff_Legacy: First level {}: {}", levelID, first.ToString()));
  PuzzleParameters recipe = first.TransformToPuzzleParameters(lang);
  recipe.wordDistribution.clear();
  return recipe;
}

void AlgDiff_Legacy::CheckUserLevel(int n, const DiffData_Legacy& data) {
  auto& legacy = legacyProfile();
  if (legacy.WasLastGameFirstLevel) return;
  // With a LevelUpGameAmount of 5, the 10th game gives 10 / 5 = 2 and raises a user level of 2 or
  // less; a player already at 3 rises by count only if the flag is set. An amount below 1 turns
  // this rule off and keeps the remainder from dividing by zero.
  if (data.LevelUpGameAmount >= 1 && n % data.LevelUpGameAmount == 0 &&
      (data.Flag_Always_LevelUp() || n / data.LevelUpGameAmount >= legacy.LegacyUserLevel)) {
    LevelUp(data);
    return;
  }
  // An empty block name means that no finished game is on record, so there is no time to judge.
  if (!legacy.LastLegacyGame.Block_Name.empty() && isLastGameGoodTime(&data)) LevelUp(data);
}

void AlgDiff_Legacy::LevelUp(const DiffData_Legacy& data) {
  auto& legacy = legacyProfile();
  legacy.LegacyUserLevel += 1;
  const int levels = static_cast<int>(data.DifficultyPerUserLevel.size());
  if (legacy.LegacyUserLevel < levels) {
    FireProfileEvent<GEvent_AlgDiffLegacy_UserLevelUp>();
  } else {
    // With four entries the user levels run from 0 to 3: a rise from 3 goes to 4 and is put back
    // to 3, with no event. An empty table gives 0.
    legacy.LegacyUserLevel = std::max(levels - 1, 0);
  }
}

std::vector<PuzzleParameters_DiffLegacy> AlgDiff_Legacy::GetPuzzleParametersByUserLevel(
    int userLevel, const DiffData_Legacy& data) {
  std::vector<PuzzleParameters_DiffLegacy> candidates;
  if (data.DifficultyPerUserLevel.empty() || !data.PuzzleParameters_Legacy) return candidates;
  const int last = static_cast<int>(data.DifficultyPerUserLevel.size()) - 1;
  // The entry is the index of the hardest recipe allowed. With entries 0, 2, 4, user level 1
  // allows recipes 0 to 2, and user level 7 is clamped to the last entry and allows 0 to 4, as far
  // as the recipes reach.
  const int hardest = data.DifficultyPerUserLevel[std::clamp(userLevel, 0, last)];
  const auto& recipes = *data.PuzzleParameters_Legacy;
  for (int i = 0; i <= hardest && i < static_cast<int>(recipes.size()); ++i) {
    candidates.push_back(recipes[i]);
  }
  return candidates;
}

bool AlgDiff_Legacy::IsBadTime(const DiffData_Legacy& data, bool throwDebug) {
  if (!data.Flag_BadTime()) return false;
  const auto& legacy = legacyProfile();
  // Hints alone make the game a bad one, however short it was, and even when no recipe is on
  // record.
  if (legacy.HintsUsedLastGame > 0) return true;
  if (legacy.LastLegacyGame.Block_Name.empty()) return false;
  const float threshold = TimeThreshold(legacy.LastLegacyGame, data.LevelDownTimeMulti);
  const bool bad = threshold < static_cast<float>(legacy.TimeLastGame);
  if (bad && throwDebug) {
    Trace::LogWarning(fmt::format("AlgDiff_Legacy: BadTime Detected... {}>={:.2f}",
                                  legacy.TimeLastGame, threshold));
  }
  return bad;
}

bool AlgDiff_Legacy::isLastGameGoodTime(const DiffData_Legacy* data) {
  float threshold = 0;
  return isLastGameGoodTime(threshold, data);
}

bool AlgDiff_Legacy::isLastGameGoodTime(float& timeThreshold, const DiffData_Legacy* data) {
  // Owns the fetched table while the raw pointer `data` is in use.
  std::shared_ptr<DiffData_Legacy> own;
  if (!data) data = (own = GetData()).get();
  const auto& legacy = legacyProfile();
  timeThreshold = TimeThreshold(legacy.LastLegacyGame, data->LevelUpTimeMulti);
  // Strict, as in IsBadTime: a time equal to the threshold is neither good nor bad by that
  // threshold. Hints play no part here.
  return timeThreshold > static_cast<float>(legacy.TimeLastGame);
}

PuzzleParameters_DiffLegacy AlgDiff_Legacy::CollapseListWeights(
    const std::vector<PuzzleParameters_DiffLegacy>& avalaiblePuzzles) {
  if (avalaiblePuzzles.empty()) return {};
  if (avalaiblePuzzles.size() == 1) return avalaiblePuzzles.front();

  std::int64_t total = 0;
  for (const auto& recipe : avalaiblePuzzles) total += recipe.Weight;
  auto sorted = avalaiblePuzzles;
  std::ranges::stable_sort(sorted, std::ranges::greater(), &PuzzleParameters_DiffLegacy::Weight);

  // Walked from the lightest up, so that each is drawn with the chance of its weight.
  const int end = static_cast<int>(std::clamp<std::int64_t>(total, 0, INT_MAX - 1)) + 1;
  std::int64_t r = engine::Random::Shared().Next(1, end);
  // With weights 5, 3 and 2, a draw of 4 passes the 2, leaving 2, and stops at the 3. So 1 and 2
  // pick the lightest, 3 to 5 the middle one and 6 to 10 the heaviest.
  for (auto recipe = sorted.rbegin(); recipe != sorted.rend(); ++recipe) {
    if (recipe->Weight >= r) return *recipe;
    r -= recipe->Weight;
  }
  // Reached when no weight covers the draw, as when all are zero; the stable sort makes this the
  // first listed of the heaviest.
  return sorted.front();
}

void AlgDiff_Legacy::InformEndLevel(int hintsUsed, int timeTaken,
                                    const PuzzleParameters_DiffLegacy& originalPuzzleParameters) {
  auto& legacy = legacyProfile();
  legacy.HintsUsedLastGame = hintsUsed;
  legacy.TimeLastGame = timeTaken;
  legacy.LastLegacyGame = originalPuzzleParameters;
  // Fired last, so that listeners find this game in the record.
  FireGameEvent<GEvent_AlgDiffLegacy_GameFinished>(originalPuzzleParameters);
}

void AlgDiff_Legacy::AdaptToV18() {
  auto& player = profile();
  if (player.LevelHistory.empty()) return;
  const auto data = GetData();
  if (!data->CheckIntegrity()) {
    Trace::LogError(
        fmt::format("AlgDiff_Legacy: Datos en {} no son validos, el nivel de usuario "
                    "se queda en {}",
                    data->key(), player.Legacy.LegacyUserLevel));
    return;
  }
  const auto won = std::ranges::count_if(player.LevelHistory,
                                         [](const auto& level) { return level.Beated > 0; });
  // Whole division: 23 levels won at 5 games per rise give user level 4. The result is not limited
  // to the table here; GetPuzzleParametersByUserLevel clamps it when it reads an entry.
  player.Legacy.LegacyUserLevel = static_cast<int>(won) / data->LevelUpGameAmount;
}

}  // namespace game
