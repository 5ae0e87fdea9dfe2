/*
 * Builds puzzle recipes, draws their seeds and turns them into signatures and back. ToString joins
 * the pieces with "|" and FromText reads them by position, so the two must keep the same order:
 * name, words, size, hidden, directions, language, seed, time, distribution. The constructors that
 * take a seed end in SetSeed, which picks its generator by PuzzleCreator::NoMainThread; that flag
 * must be set on the thread before a recipe without a seed is built there. The legacy recipe is
 * not part of a signature.
 */
#include "puzzle/WordSearch/PuzzleParameters.h"

#include <algorithm>

#include "core/Extensions/Texts.h"
#include "core/Trace.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "puzzle/Difficulty/AlgDiff.h"
#include "puzzle/WordSearch/GeneratorConfig.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "ui/Localization/Localization.h"

namespace game {

namespace {

/// Seeds are drawn below this.
constexpr int kSeedRange = 99999999;

/// The pieces between the "|" that stand outside square brackets; empty ones are dropped.
std::vector<std::string> SignaturePieces(std::string_view body) {
  // Brackets stay in the piece: "[a|b]|c" gives "[a|b]" and "c". A stray "]" takes the depth below
  // 0, where a "|" still splits.
  std::vector<std::string> pieces;
  std::string piece;
  int depth = 0;
  for (const char c : body) {
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if (c == '|' && depth <= 0) {
      if (!piece.empty()) pieces.push_back(std::move(piece));
      // A moved-from string has an unspecified value, so it is cleared before the next piece.
      piece.clear();
    } else {
      piece += c;
    }
  }
  // No "|" follows the last piece. A signature that ends in "|", as one without a distribution
  // does, adds nothing here.
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

/// The piece as a number, or 0 with a warning that begins with `failure`.
int NumberPiece(const std::string& piece, std::string_view failure) {
  if (const auto number = engine::ParseNumber<int>(piece)) return *number;
  Trace::LogWarning(std::string(failure) + piece);
  return 0;
}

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

PuzzleParameters::PuzzleParameters(const std::string& block_name, const std::string& lang,
                                   std::optional<int> seed)
    : Block_Name(block_name), Language(lang) {
  // Name and language stay as asked for, and the seed is given or drawn, so the block's own three
  // are not copied.
  const PuzzleParameters block = AlgDiff::GetPuzzleParametersByName(block_name, lang);
  AmountOfWords = block.AmountOfWords;
  GridSize = block.GridSize;
  Time_Seconds = block.Time_Seconds;
  Puzzle_Diff = block.Puzzle_Diff;
  Hidden = block.Hidden;
  mode_ = block.mode_;
  wordDistribution = block.wordDistribution;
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
  // Read from the right: the first four directions and the sixth.
  recipe.Puzzle_Diff = 101111;
  return recipe;
}

GameMode PuzzleParameters::Mode() const {
  // front() needs a letter, so an empty mode is filled in first; of a longer one the first letter
  // counts.
  if (mode_.empty()) mode_ = "d";
  return GameMode{mode_.front()};
}

void PuzzleParameters::SetSeed(std::optional<int> seed) {
  if (seed) {
    // A given seed is kept as it is, even 0.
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
  // The offset is added: size 8 with an offset of -1 asks for the lengths of a grid of 7.
  return GeneratorConfig::ResolveAmount(wordDistribution, gridSize.value_or(GridSize) + minusOffset,
                                        amount.value_or(AmountOfWords));
}

std::string PuzzleParameters::ToString() const {
  std::string text;
  const GameMode mode = Mode();
  // A mode of '0' is written like the default one, without a prefix, and so reads back as 'd'.
  if (mode != GameMode::Default && static_cast<char>(mode) != '0') {
    text += static_cast<char>(mode);
    text += '?';
  }
  text += Block_Name + "|";
  // The second piece is a count or a list; FromText tells them apart by whether it reads as a
  // number.
  if (Words.empty()) {
    text += std::to_string(AmountOfWords);
  } else {
    for (std::size_t i = 0; i < Words.size(); ++i) text += (i ? "," : "") + Words[i];
  }
  for (const int number : {GridSize, Hidden, Puzzle_Diff}) text += "|" + std::to_string(number);
  text += "|" + Language + "|" + std::to_string(Seed) + "|" + std::to_string(Time_Seconds) + "|";
  // Last, as it may be empty. A "|" inside it survives the reading only within square brackets.
  return text + wordDistribution;
}

PuzzleParameters PuzzleParameters::FromText(std::string_view text) {
  PuzzleParameters recipe;
  std::string_view body = text;
  if (const std::size_t mark = text.find('?'); mark != text.npos) {
    const std::string_view before = text.substr(0, mark);
    body = text.substr(mark + 1);
    // The body ends at a second "?": "t?B03|7?x" is read as "B03|7".
    body = body.substr(0, body.find('?'));
    if (before.empty()) {
      Trace::LogWarning("Signature Deserialize: Failed when identifiying GameMode");
      recipe.mode_ = "d";
    } else {
      recipe.mode_ = engine::utf8::Substring(before, 0, 1);
    }
  }
  const std::vector<std::string> pieces = SignaturePieces(body);
  const auto count = pieces.size();
  // Pieces absent from the end leave their fields at the defaults: "B03|7" gives a name and 7
  // words, but size 0 and no language.
  if (count > 0) recipe.Block_Name = pieces[0];
  if (count > 1) {
    // With a list, AmountOfWords stays 0: "CASA,PERRO" gives two Words.
    if (const auto amount = engine::ParseNumber<int>(pieces[1])) {
      recipe.AmountOfWords = *amount;
    } else {
      recipe.Words = Extensions::Split(pieces[1], ',');
    }
  }
  if (count > 2)
    recipe.GridSize = NumberPiece(pieces[2], "Signature Deserialize: Failed on Size: ");
  if (count > 3)
    recipe.Hidden = NumberPiece(pieces[3], "Signature Deserialize: Failed on Hidden: ");
  if (count > 4) {
    recipe.Puzzle_Diff = NumberPiece(pieces[4], "Signature Deserialize: Failed on Diff: ");
  }
  if (count > 5) {
    if (Localization::IsLanguagePresent(pieces[5])) {
      recipe.Language = pieces[5];
    } else {
      Trace::LogWarning("Signature Deserialize: Language" + pieces[5] +
                        " is not present on Localization, defaulting to EN");
      recipe.Language = "EN";
    }
  }
  if (count > 6) recipe.Seed = NumberPiece(pieces[6], "Signature Deserialize: Failed on Seed: ");
  if (count > 7) {
    recipe.Time_Seconds = NumberPiece(pieces[7], "Signature Deserialize: Failed on Time_Seconds: ");
  }
  if (count > 8) recipe.wordDistribution = pieces[8];
  return recipe;
}

void PuzzleParameters::ListFields(engine::FieldList& list) {
  list("Block_Name", Block_Name);
  list("AmountOfWords", AmountOfWords);
  list("GridSize", GridSize);
  list("Time_Seconds", Time_Seconds);
  list("Puzzle_Diff", Puzzle_Diff);
  list("Hidden", Hidden);
  list("Words", Words);
  // Stored as it stands, so Mode() must cope with a stored mode that is empty.
  list("mode", mode_);
  list("wordDistribution", wordDistribution);
  list("OriginalLegacyParameters", OriginalLegacyParameters);
}

}  // namespace game
