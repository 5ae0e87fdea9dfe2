#include "GameFlow/RadaLink/SharedPuzzleCheck.h"

#include <cmath>

#include "core/Extensions/DirectionDigits.h"
#include "engine/base/Utf8.h"
#include "puzzle/WordSearch/GeneratorConfig.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "ui/Localization/Localization.h"

namespace game {
namespace {

constexpr std::size_t kMaxSignatureBytes = 1024;
constexpr int kMaxGridSize = 12;
constexpr int kMinOwnWords = 2;
constexpr int kMaxOwnWords = 8;
constexpr std::size_t kMinWordLetters = 2;
constexpr std::size_t kMaxWordLetters = 12;
constexpr int kMaxAmount = 40;
constexpr int kMaxHidden = 40;
/// What the send pop-up lets a player type, once upper-cased.
constexpr std::u32string_view kAcceptedLetters =
    U"ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÀÈÌÒÙÄËÏÖÜÂÊÎÔÛÇ";
/// Eight directions, each a binary digit.
constexpr int kMaxDirections = 11111111;

std::string WordProblem(const std::string& word) {
  const std::u32string letters = engine::utf8::Decode(engine::utf8::ToUpper(word));
  if (letters.size() < kMinWordLetters || letters.size() > kMaxWordLetters) {
    return "a word has " + std::to_string(letters.size()) + " letters";
  }
  for (const char32_t letter : letters) {
    if (kAcceptedLetters.find(letter) == kAcceptedLetters.npos) return "a word has a bad letter";
  }
  return {};
}

std::string OwnWordsProblem(const PuzzleParameters& recipe) {
  const int count = static_cast<int>(recipe.Words.size());
  if (count < kMinOwnWords || count > kMaxOwnWords) {
    return "it lists " + std::to_string(count) + " words";
  }
  for (const std::string& word : recipe.Words) {
    if (auto problem = WordProblem(word); !problem.empty()) return problem;
  }
  if (recipe.Hidden >= count) return "it hides every word";
  return {};
}

std::string DistributionProblem(const std::string& text) {
  if (text.empty()) return {};
  const DistributionSizeGroup group = DistributionSizeGroup::Deserialize(text);
  if (group.wordGroups_class.size() != group.wordGroups.size()) return "its word lengths are bad";
  for (const DistributionSizeItem& item : group.wordGroups_class) {
    if (!std::isfinite(item.distribution) || item.distribution <= 0) {
      return "a chance of its word lengths is not a positive number";
    }
  }
  return {};
}

std::string AmountProblem(const PuzzleParameters& recipe) {
  if (recipe.AmountOfWords < 1 || recipe.AmountOfWords > kMaxAmount) {
    return "it asks for " + std::to_string(recipe.AmountOfWords) + " words";
  }
  if (recipe.Hidden > kMaxHidden) return "it hides too many words";
  if (recipe.Language.empty() || !Localization::IsLanguagePresent(recipe.Language)) {
    return "its language is not one of ours";
  }
  return DistributionProblem(recipe.wordDistribution);
}

bool HasDirection(int digits) {
  if (digits <= 0 || digits > kMaxDirections) return false;
  try {
    return Extensions::FromBinary(digits) != 0;
  } catch (const std::invalid_argument&) {
    return false;
  }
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
  if (recipe.GridSize < 0 || recipe.GridSize > kMaxGridSize) return "its grid is too large";
  if (!HasDirection(recipe.Puzzle_Diff)) return "its puzzle allows no direction";
  auto problem = recipe.Words.empty() ? AmountProblem(recipe) : OwnWordsProblem(recipe);
  if (!problem.empty()) return problem;
  return ResultProblem(recipe);
}

}  // namespace game
