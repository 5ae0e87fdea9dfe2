/*
 * Splits one preset number into a size group and a difficulty, and looks up a custom recipe by
 * difficulty. Both halves come from one number that is read and checked once for all instances.
 */
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"

#include <algorithm>

#include "core/Trace.h"

namespace game {

namespace {

/// Of sizes, and of difficulties.
constexpr int kChoices = 3;

}  // namespace

int GameModesDifficulty_RCSettings::DefaultCustomOfRun() const {
  static const int choice = [this] {
    if (defaultCustom < 0 || defaultCustom >= kChoices * kChoices) {
      Trace::LogError("defaultCustom en GAMEMODES_DIFFICULTY tiene que ser entre 0 y 8!");
    }
    return defaultCustom;
  }();
  return choice;
}

int GameModesDifficulty_RCSettings::DefaultCustomSize() const {
  // Presets 3 to 5 give size 1. A bad preset is logged but passed on unchanged, so 10 gives 3,
  // clamped here to 2.
  return std::clamp(DefaultCustomOfRun() / kChoices, 0, kChoices - 1);
}

int GameModesDifficulty_RCSettings::DefaultCustomDiff() const {
  return std::max(DefaultCustomOfRun() % kChoices, 0);
}

PuzzleParameters GameModesDifficulty_RCSettings::GetCustomParameters(int diff) const {
  if (CustomParameters.empty()) return PuzzleParameters::DefaultParameters();
  // The list must not be empty here, or the upper bound would fall below 1. With three recipes, 7
  // gets the last.
  return CustomParameters[std::clamp(diff, 1, static_cast<int>(CustomParameters.size())) - 1];
}

void GameModesDifficulty_RCSettings::ListFields(engine::FieldList& list) {
  list("PhraseParameters", PhraseParameters);
  list("DailyParameters", DailyParameters);
  list("SendGameParameters", SendGameParameters);
  list("CustomParameters", CustomParameters);
  list("defaultCustom", defaultCustom);
}

}  // namespace game
