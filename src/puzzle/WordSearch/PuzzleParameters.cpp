#include "puzzle/WordSearch/PuzzleParameters.h"

#include <algorithm>

#include "core/Trace.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "puzzle/WordSearch/GeneratorConfig.h"
#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game {

namespace {

/// Seeds are drawn below this.
constexpr int kSeedRange = 99999999;

}  // namespace

PuzzleParameters::WordGroup::WordGroup(std::vector<int> lengths, int amount)
    : WordsLength(std::move(lengths)), AmountOfWords(std::max(amount, 0)) {}

PuzzleParameters::WordGroup::WordGroup(int amount, std::initializer_list<int> lengths)
    : WordGroup(std::vector<int>(lengths), amount) {}

bool PuzzleParameters::WordGroup::isGroup(int wordLength) const {
  return std::ranges::find(WordsLength, wordLength) != WordsLength.end();
}

bool PuzzleParameters::WordGroup::isGroup(std::string_view word) const {
  return isGroup(static_cast<int>(engine::utf8::Length(word)));
}

PuzzleParameters::PuzzleParameters(std::string block_name, int amountOfWords, std::string lang,
                                   int size, int time, int diff, int hidden,
                                   std::optional<int> seed, GameMode mode,
                                   PuzzleParameters_DiffLegacy ori, std::string wordDist)
    : Block_Name(std::move(block_name)),
      AmountOfWords(amountOfWords),
      Language(std::move(lang)),
      GridSize(size),
      Time_Seconds(time),
      Puzzle_Diff(diff),
      Hidden(hidden),
      wordDistribution(std::move(wordDist)),
      OriginalLegacyParameters(std::move(ori)) {
  SetMode(mode);
  SetSeed(seed);
}

PuzzleParameters PuzzleParameters::DefaultParameters() {
  Trace::LogWarning(
      "PuzzleParameters: Default parameters Has been called! This should never happen");
  PuzzleParameters recipe;
  recipe.Block_Name = "DEFAULT";
  recipe.AmountOfWords = 5;
  recipe.Language = "EN";
  recipe.GridSize = 6;
  recipe.Time_Seconds = 180;
  recipe.Puzzle_Diff = 101111;
  return recipe;
}

GameMode PuzzleParameters::Mode() const {
  if (mode_.empty()) mode_ = "d";
  return GameMode{mode_.front()};
}

void PuzzleParameters::SetSeed(std::optional<int> seed) {
  if (seed) {
    Seed = *seed;
  } else if (PuzzleCreator::NoMainThread) {
    // Off the main thread the shared generator is not ours to touch.
    Seed = engine::Random::FromClock().Next(kSeedRange);
  } else {
    Seed = engine::Random::Shared().Next(0, kSeedRange);
  }
}

std::vector<PuzzleParameters::WordGroup> PuzzleParameters::GetWordsByLength(
    std::optional<int> amount, std::optional<int> gridSize, int minusOffset) const {
  return GeneratorConfig::ResolveAmount(wordDistribution, gridSize.value_or(GridSize) + minusOffset,
                                        amount.value_or(AmountOfWords));
}

void PuzzleParameters::ListFields(engine::FieldList& list) {
  list("Block_Name", Block_Name);
  list("AmountOfWords", AmountOfWords);
  list("GridSize", GridSize);
  list("Time_Seconds", Time_Seconds);
  list("Puzzle_Diff", Puzzle_Diff);
  list("Hidden", Hidden);
  list("Words", Words);
  list("mode", mode_);
  list("wordDistribution", wordDistribution);
  list("OriginalLegacyParameters", OriginalLegacyParameters);
}

}  // namespace game
