#pragma once

#include <vector>

#include "puzzle/WordSearch/PuzzleParameters.h"
#include "services/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// The recipes of every game type but the normal one.
class GameModesDifficulty_RCSettings final : public KeyedModel<GameModesDifficulty_RCSettings> {
 public:
  static constexpr auto RC_KEY = "GAMEMODES_DIFFICULTY";

  PuzzleParameters PhraseParameters;
  PuzzleParameters DailyParameters;
  PuzzleParameters SendGameParameters;
  std::vector<PuzzleParameters> CustomParameters;
  /// The custom game's preset choice, from 0 to 8: three times the size group, plus the difficulty.
  int defaultCustom = 3;

  /// Each from 0 to 2. The first model to be asked settles both for the whole run.
  int DefaultCustomSize() const;
  int DefaultCustomDiff() const;
  /// `diff` counts from 1; one outside the list gets the recipe at that end.
  PuzzleParameters GetCustomParameters(int diff) const;

  void ListFields(engine::FieldList& list);

 private:
  int DefaultCustomOfRun() const;
};

}  // namespace game
