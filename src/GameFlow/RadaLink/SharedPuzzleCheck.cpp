#include "GameFlow/RadaLink/SharedPuzzleCheck.h"

#include <algorithm>
#include <set>

#include "GameFlow/RadaLink/RadaLinkPopUp.h"
#include "core/Extensions/DirectionDigits.h"
#include "engine/base/Utf8.h"
#include "puzzle/WordSearch/PuzzleCreator.h"

namespace game {
namespace {

using Sender = RadaLinkPopUp;

constexpr std::size_t kMaxSignatureBytes = 1024;
/// Eight directions, each a binary digit.
constexpr int kMaxDirections = 11111111;

/// As the send screen keeps a typed word: upper case, in letters of any language or of the link's.
std::string WordProblem(const std::string& word, const std::string& language) {
  const std::u32string letters = engine::utf8::Decode(word);
  if (letters.size() < Sender::MIN_WORDSIZE || letters.size() > Sender::MAX_SIZE) {
    return "a word has " + std::to_string(letters.size()) + " letters";
  }
  if (!Sender::IsWrittenIn(letters, language)) return "a word has a bad letter";
  return {};
}

/// The sender always lists its own words, and sizes the grid to the longest.
std::string WordsProblem(const PuzzleParameters& recipe) {
  const auto& words = recipe.Words;
  const int count = static_cast<int>(words.size());
  if (count == 0) return "it asks the word database for its words";
  if (count < Sender::MIN_WORDS || count > Sender::MAX_WORDS) {
    return "it lists " + std::to_string(count) + " words";
  }
  for (const std::string& word : words) {
    if (auto problem = WordProblem(word, recipe.Language); !problem.empty()) return problem;
  }
  if (std::set(words.begin(), words.end()).size() != words.size()) return "it lists a word twice";
  if (recipe.Hidden >= count) return "it hides every word";
  std::size_t longest = 0;
  for (const std::string& word : words) longest = std::max(longest, engine::utf8::Length(word));
  if (recipe.GridSize != static_cast<int>(longest)) return "its grid is not its longest word's";
  if (!Sender::PreCheck(words, Sender::kFillThreshold)) {
    return "its words fill too much of its grid";
  }
  return {};
}

bool HasDirection(int digits) {
  if (digits <= 0 || digits > kMaxDirections) return false;
  try {
    return Extensions::FromBinary(digits) != 0;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

std::string TimeProblem(const PuzzleParameters& recipe) {
  if (recipe.Mode() != GameMode::Default && recipe.Mode() != GameMode::Timed) {
    return "its game mode is not one of ours";
  }
  if (recipe.Time_Seconds <= 0 || recipe.Time_Seconds > SharedPuzzleCheck::kMaxTimeSeconds) {
    return "its time limit is " + std::to_string(recipe.Time_Seconds) + " seconds";
  }
  return {};
}

/// Built as the receiving level builds it, but from generators of its own, so that the main
/// thread's sequence is left as it was.
std::string ResultProblem(const PuzzleParameters& recipe) {
  const bool wasOffMain = PuzzleCreator::NoMainThread;
  PuzzleCreator::NoMainThread = true;
  std::string problem;
  try {
    if (PuzzleCreator(recipe).Faulted) problem = "its puzzle holds no listed word";
  } catch (const std::exception& error) {
    problem = std::string("its puzzle cannot be built: ") + error.what();
  }
  PuzzleCreator::NoMainThread = wasOffMain;
  return problem;
}

}  // namespace

std::string SharedPuzzleCheck::Problem(const RadaLinkData& link) {
  const std::string& signature = link.puzzleSignature;
  if (signature.empty()) return "it carries no puzzle";
  if (signature.size() > kMaxSignatureBytes) return "its puzzle is too long";
  if (!engine::utf8::IsValid(signature) || !engine::utf8::IsValid(link.senderUsername)) {
    return "it is not a text";
  }
  const PuzzleParameters recipe = PuzzleParameters::FromText(signature);
  // What this game writes reads back the same; anything else was not written by it.
  if (recipe.ToString() != signature) return "its puzzle is not written as this game writes it";
  if (!HasDirection(recipe.Puzzle_Diff)) return "its puzzle allows no direction";
  if (auto problem = WordsProblem(recipe); !problem.empty()) return problem;
  if (auto problem = TimeProblem(recipe); !problem.empty()) return problem;
  return ResultProblem(recipe);
}

}  // namespace game
