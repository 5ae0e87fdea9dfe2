/*
 * Turns a built FixedPuzzle into the board that is played, works out which state a letter shows,
 * and converts the board to and from its stored form. The constructor copies the grid and the
 * words and fills the free cells from a seeded generator, so the same seed, grid and language give
 * the same letters. What a cell shows is not kept anywhere: GetLetterState derives it on each call
 * from SpecialLetterStates, defaultLetterState and the Found flags of the listed words. The
 * methods that change a state store it first and then fire the event.
 */
#include "puzzle/WordSearch/Puzzle.h"

#include <algorithm>
#include <cstdint>

#include "core/Trace.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/records/DataError.h"
#include "gameplay/GEvent_Data_SpecialLetterStateModified.h"
#include "ui/Localization/Localization.h"

namespace game {

namespace {

// A value without a name, such as 9, comes out as its number.
std::string NameOf(LetterState state) {
  for (const auto& [name, value] : NamesOf(state)) {
    if (value == state) return std::string(name);
  }
  return std::to_string(static_cast<int>(state));
}

void Announce(std::string description, LetterState state, int distanceFrom, bool removed,
              std::optional<IntVector> position, bool isBee) {
  GEvent_Data_SpecialLetterStateModified event;
  event.Description = std::move(description);
  event.State = state;
  event.DistanceFrom = distanceFrom;
  event.Removed = removed;
  event.Position = position;
  event.isBee = isBee;
  event.FireEvent();
}

}  // namespace

Puzzle::Puzzle(const FixedPuzzle& fp)
    : fullPhrase(fp.fullPhrase),
      PuzzleParameters(fp.originalPuzzleParams),
      originalFixedPuzzle(fp),
      originalLang_(fp.originalPuzzleParams.Language) {
  // This is a copy, so the letters filled in below do not reach originalFixedPuzzle.
  if (const LetterGrid* built = fp.Grid()) grid = *built;
  for (const FixedPuzzle::InnerWord& placed : fp.raw_words.array) {
    if (!placed.Filled) continue;
    auto word = std::make_shared<Word>(placed.PosInitial, placed.PosFinal);
    word->value = placed.Value;
    (placed.isHidden ? HiddenWords : Words).push_back(std::move(word));
  }
  std::ranges::stable_sort(Words,
                           [](const auto& a, const auto& b) { return a->compareTo(*b) < 0; });
  max = {fp.size, fp.size};
  const int width = static_cast<int>(grid.size());
  const int height = grid.empty() ? 0 : static_cast<int>(grid.front().size());
  // A missing grid counts as 0 x 0. A mismatch is logged, and the puzzle is made all the same.
  if (width != max.X || height != max.Y) Trace::LogError("Algo va mal");

  const std::u32string alphabet = FillerAlphabet(fp.originalPuzzleParams.Language);
  engine::Random& chance = engine::Random::Shared();
  // `chance` is a reference, so this reseeds the shared generator itself, which also affects
  // whatever draws from it later. One letter is drawn per free cell, column by column; another
  // order or alphabet would give the same seed a different board.
  chance = engine::Random(fp.Seed());
  for (auto& column : grid) {
    for (std::string& cell : column) {
      if (cell == "_")
        cell = engine::utf8::Encode(alphabet[chance.Next(0, static_cast<int>(alphabet.size()))]);
    }
  }
  // Flattened after the filling, because this is the form that is stored and it must hold the
  // drawn letters instead of "_".
  for (const auto& column : grid) gridArray.insert(gridArray.end(), column.begin(), column.end());
}

const std::string& Puzzle::OriginalLang() {
  if (originalLang_.empty()) {
    originalLang_ = Localization::LanguageShortCodes(Localization::SelectedLanguage()).front();
  }
  return originalLang_;
}

Word Puzzle::GetWordFromPosition(IntVector posInit, IntVector posFinal) const {
  const IntVector line = posFinal - posInit;
  const IntVector step = line.Normalize();
  Word word(posInit, posFinal);
  // Both ends are included: a magnitude of 3 gives four cells. The check of X has to come before
  // grid[cell.X] is read.
  for (int i = 0; i <= line.Magnitude(); ++i) {
    const IntVector cell = posInit + step * i;
    const bool inside = cell.X >= 0 && cell.X < static_cast<int>(grid.size()) && cell.Y >= 0 &&
                        cell.Y < static_cast<int>(grid[cell.X].size());
    word.value += inside ? grid[cell.X][cell.Y] : "?";
  }
  return word;
}

// Where a found word crosses an open one, a hint or bee stays in sight for the open word, any
// other special state gives way to the default, and a cell without one shows Found. Once all the
// listed words over a cell are found, it shows Found whatever is stored for it. Hidden words play
// no part.
LetterState Puzzle::GetLetterState(IntVector position) const {
  const LetterState* special = SpecialLetterStates.TryGetValue(position);
  bool coveredFound = false;
  bool coveredOpen = false;
  for (const auto& word : Words) {
    if (!word->ContainsPos(position)) continue;
    (word->Found ? coveredFound : coveredOpen) = true;
  }
  if (coveredFound && coveredOpen) {
    if (!special) return LetterState::Found;
    if (*special == LetterState::Hinted || *special == LetterState::Bee) return *special;
    return defaultLetterState;
  }
  if (coveredFound) return LetterState::Found;
  return special ? *special : defaultLetterState;
}

void Puzzle::SetLetterSpecialStatus(IntVector position, LetterState state, int DistanceFrom,
                                    bool isBee) {
  SpecialLetterStates.Set(position, state);
  // The event carries what the cell now shows, not what was passed: setting Active on a cell whose
  // listed words are all found announces Found.
  const LetterState shown = GetLetterState(position);
  Announce("Data: Special Letter State Modifier: " + position.ToString() + " to " + NameOf(shown),
           shown, DistanceFrom, false, position, isBee);
}

void Puzzle::RemoveLetterSpecialStatus(IntVector position) {
  // Removed first, so that the text names what shows without the mark. The event's State carries
  // the default.
  SpecialLetterStates.Remove(position);
  Announce("Data: Special Letter State Modifier(Removed): " + position.ToString() + " to " +
               NameOf(GetLetterState(position)),
           defaultLetterState, 0, true, position, false);
}

void Puzzle::SetDefaultLetterStatus(LetterState defaultState) {
  defaultLetterState = defaultState;
  Announce("Data: Default Letter State Modifier to " + NameOf(defaultState), defaultState, 0, false,
           std::nullopt, false);
}

void Puzzle::FixMovedHidden() {
  try {
    // The cells are collected first because removing one changes the dictionary that is being
    // walked.
    std::vector<IntVector> stale;
    for (const auto& [cell, state] : SpecialLetterStates) {
      if (state != LetterState::Bee && state != LetterState::Hinted) continue;
      const IntVector at = cell;
      const bool needed = std::ranges::any_of(
          Words, [&](const auto& word) { return !word->Found && word->ContainsPos(at); });
      if (!needed) stale.push_back(cell);
    }
    for (const IntVector cell : stale) RemoveLetterSpecialStatus(cell);
  } catch (const std::exception& error) {
    // Marks taken away before the failure stay removed.
    Trace::LogWarning(std::string("Puzzle: the marks of found words stay: ") + error.what());
  }
}

std::u32string Puzzle::FillerAlphabet(std::string_view language) {
  const Language named = Localization::StringToLanguage(language);
  return FillerAlphabet(named != Language::Unknown ? named : Localization::SelectedLanguage());
}

std::u32string Puzzle::FillerAlphabet(Language language) {
  // Each letter is one char32_t, so the size of the string is the number of letters and an index
  // picks a whole letter, accented or Cyrillic.
  switch (language) {
    case Language::Portuguese:
      return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÂÊÔÃÕÀÜÇ";
    case Language::German:
      return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
    case Language::Russian:
      return U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    case Language::French:
      return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÇ";
    case Language::Spanish:
      return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÑ";
    default:
      return U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  }
}

void Puzzle::ListFields(engine::FieldList& list) {
  list("max", max);
  list("_difficulty", difficulty);
  list("gridWidth", gridWidth);
  list("gridHeight", gridHeight);
  list("_gridArray", gridArray);
  list("_words", Words);
  list("_hiddenWords", HiddenWords);
  list("fullPhrase", fullPhrase);
  list("PuzzleParameters", PuzzleParameters);
  list("originalFixedPuzzle", originalFixedPuzzle);
  list("SpecialLetterStates", SpecialLetterStates);
  list("defaultLetterState", defaultLetterState);
  list("_hiddenWordsFound", HiddenWordsFound);
  list("_originalLang", originalLang_);
}

void Puzzle::BeforeWrite() {
  // An empty grid has no front(), and the extents then keep their values. gridArray is not
  // refreshed here, so a changed cell of `grid` is stored only if gridArray is changed with it.
  if (grid.empty()) return;
  gridWidth = static_cast<int>(grid.size());
  gridHeight = static_cast<int>(grid.front().size());
}

void Puzzle::AfterRead() {
  // The product is taken in 64 bits so that large extents cannot overflow it. The signs are
  // checked apart because -2 x -3 would match 6 letters.
  const std::int64_t cells = std::int64_t{gridWidth} * gridHeight;
  if (gridWidth < 0 || gridHeight < 0 || cells != std::ssize(gridArray)) {
    throw engine::DataError(engine::Place{}, "the grid of " + std::to_string(gridWidth) + " x " +
                                                 std::to_string(gridHeight) + " cells holds " +
                                                 std::to_string(gridArray.size()) + " letters");
  }
  grid.assign(gridWidth, std::vector<std::string>(gridHeight));
  for (std::size_t i = 0; i < gridArray.size(); ++i) {
    // With a height of 5, element 7 is cell (1, 2). A height of 0 never gets to the division,
    // since the check above then lets no letters through.
    grid[i / gridHeight][i % gridHeight] = gridArray[i];
  }
}

}  // namespace game
