#include "puzzle/WordSearch/PuzzleCreator.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Extensions/TextOrder.h"
#include "core/Trace.h"
#include "puzzle/ScriptableBBDD/DBReader.h"

namespace game {

namespace {

constexpr int kCandidates = 10;
constexpr int kTries = 20;
constexpr int kQuickTries = 10;
/// The largest size that a grid sizes itself to.
constexpr int kMaxAutomaticSize = 12;

/// Far beyond any board that can be played, and far below what would take the device's memory or
/// its time: a grid is laid out cell by cell, and a word count is drawn word by word.
constexpr int kLargestGrid = 30;
constexpr int kMostWords = 200;

/// What makes a recipe impossible to build in reasonable time, or to win; empty for a sound one.
std::string Absurdity(const PuzzleParameters& recipe) {
  if (recipe.GridSize > kLargestGrid) {
    return fmt::format("a grid of {} cells a side (at most {})", recipe.GridSize, kLargestGrid);
  }
  const int words =
      recipe.Words.empty() ? recipe.AmountOfWords : static_cast<int>(recipe.Words.size());
  if (words > kMostWords || recipe.Hidden > kMostWords) {
    return fmt::format("{} words and {} hidden ones (at most {} each)", words, recipe.Hidden,
                       kMostWords);
  }
  // It would be listed, and never found.
  if (std::ranges::find(recipe.Words, "") != recipe.Words.end()) return "a word without letters";
  return {};
}

int ShownWords(const FixedPuzzle& puzzle) {
  return static_cast<int>(std::ranges::count_if(
      puzzle.raw_words.array, [](const auto& word) { return word.Filled && !word.isHidden; }));
}

}  // namespace

PuzzleCreator::PuzzleCreator(PuzzleParameters puzzleParams, bool quick) {
  if (const std::string absurdity = Absurdity(puzzleParams); !absurdity.empty()) {
    Trace::LogError("PuzzleCreator: the recipe " + puzzleParams.Block_Name + " asks for " +
                    absurdity + "; it is not built");
    Faulted = true;
    return;
  }
  if (!NoMainThread) engine::Random::Shared() = engine::Random(puzzleParams.Seed);
  rnd = engine::Random(puzzleParams.Seed);
  if (puzzleParams.Seed == 0) puzzleParams.SetSeed();

  const int tries = quick ? kQuickTries : kTries;
  const int triesAtFullLength = tries / 2;
  std::vector<FixedPuzzle> candidates;
  for (int candidate = 0; candidate < kCandidates; ++candidate) {
    std::optional<FixedPuzzle> built;
    for (int attempt = 1; attempt <= tries; ++attempt) {
      const int offset = attempt <= triesAtFullLength ? 0 : -1;
      auto words = Get_WordsByDiff(puzzleParams, rnd, offset);
      if (!words) {
        // The query has said why; no later try can do better.
        Faulted = true;
        return;
      }
      built.emplace(puzzleParams, std::move(*words), "", false, kMaxAutomaticSize);
      built->CreatorIterations = attempt;
      if (built->isPuzzleFull()) break;
    }
    candidates.push_back(std::move(*built));
  }
  std::ranges::stable_sort(candidates, std::greater{}, &FixedPuzzle::Cruces_totales);
  std::ranges::stable_sort(candidates, std::greater{}, &FixedPuzzle::AmountOfOkWords);
  Candidate = std::move(candidates.front());
  // A grid without a listed word would be a level won before it starts.
  if (ShownWords(Candidate) == 0) Faulted = true;
}

std::optional<FixedPuzzle::InnerWordArray> PuzzleCreator::Get_WordsByDiff(
    const PuzzleParameters& puzzleParams, engine::Random& rnd, int minOffset) {
  if (!puzzleParams.Words.empty()) return Get_WordsByList(puzzleParams.Words, puzzleParams.Hidden);
  const auto words = DBReader::GetWordsByPuzzleParams(puzzleParams, rnd, minOffset);
  if (!words) return std::nullopt;
  std::string line = "Try: ";
  for (const std::string& word : *words) line += word + ",";
  Trace::Log(line);
  return Get_WordsByList(*words, puzzleParams.Hidden);
}

FixedPuzzle::InnerWordArray PuzzleCreator::Get_WordsByList(const std::vector<std::string>& words,
                                                           int Hidden) {
  FixedPuzzle::InnerWordArray array;
  const int count = static_cast<int>(words.size());
  for (int i = 0; i < count; ++i) array.Add({false, words[i], Hidden > 0 && i >= count - Hidden});
  return array;
}

FixedPuzzle::InnerWordArray PuzzleCreator::Get_WordsDebug() {
  return FixedPuzzle::InnerWordArray(std::vector<FixedPuzzle::InnerWord>{
      {false, "ÉTÉ", false}, {false, "ERE", false}, {false, "CASA", false}, {false, "ÂLÂ", false}});
}

std::vector<std::string> PuzzleCreator::sort_WordsByHidden(std::vector<std::string> words,
                                                           int hiddens) {
  const auto shown =
      std::clamp(static_cast<int>(words.size()) - hiddens, 0, static_cast<int>(words.size()));
  const auto middle = words.begin() + shown;
  std::stable_sort(words.begin(), middle, Extensions::TextLess);
  std::stable_sort(middle, words.end(), Extensions::TextLess);
  return words;
}

}  // namespace game
