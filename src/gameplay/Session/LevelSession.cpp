/*
 * Holds the play of one level: it builds a puzzle from a recipe, judges the player's selections
 * against it and hands out hints and bees. Each StartSession overload resets the base data,
 * prepares a recipe with language and seed and passes it to Generate, then gives the words their
 * line colours. During play WordSelected asks CheckThisWord for a verdict, records a find and
 * fires the events. The shared state is the puzzle, which is null before a start or when a phrase
 * is missing; the private checks rely on their callers to have tested it.
 */
#include "gameplay/Session/LevelSession.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "GameFlow/GameFlow_Template.h"
#include "core/Extensions/Chance.h"
#include "core/Extensions/Lists.h"
#include "core/Trace.h"
#include "engine/base/Random.h"
#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/GameplayEvents.h"
#include "puzzle/Difficulty/AlgDiff.h"
#include "puzzle/Difficulty/AlgDiff_Legacy.h"
#include "puzzle/Difficulty/DiffConfig_Legacy.h"
#include "puzzle/ScriptableBBDD/DBReader.h"
#include "puzzle/ScriptableBBDD/DBReader_Template.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"
#include "puzzle/WordSearch/FixedPuzzle.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/Themes/ThemeManager.h"

namespace game {

namespace {

std::string UiLanguage() {
  return Localization::LanguageShortCodes(Localization::SelectedLanguage()).front();
}

// Comparing the two end cells is enough, because a word lies on a straight line.
bool SameCells(const Word& a, const Word& b) {
  return a.posInitial == b.posInitial && a.posFinal == b.posFinal;
}

bool ReversedCells(const Word& selection, const Word& word) {
  return selection.posInitial == word.posFinal && selection.posFinal == word.posInitial;
}

// Spellings that differ just in what ToNormalVowels evens out count as the same word.
bool SameText(const std::string& a, const std::string& b) {
  return a == b || FixedPuzzle::ToNormalVowels(a) == FixedPuzzle::ToNormalVowels(b);
}

// Opposite directions share an axis: (1, 0) and (-1, 0) both run along the same line of the board.
bool SameAxis(const Word& a, const Word& b) {
  const IntVector da = a.direction();
  const IntVector db = b.direction();
  return da == db || da == IntVector(0, 0) - db;
}

// Two lines on different axes share at most one cell, so a result of 2 or more means that the
// words overlap along their length and do not merely cross.
int SharedCells(const Word& selection, const Word& word) {
  int shared = 0;
  for (const IntVector cell : selection.GetPositions()) {
    if (word.ContainsPos(cell)) ++shared;
  }
  return shared;
}

/// The recipe's seed as the calendar gives it: the day's digits followed by the year's.
int CalendarSeed(int day, int year) {
  // Day 5 of 2024 gives "52024" and so the seed 52024. A number too large for an int, or text that
  // is not read to its end, gives 0.
  const std::string text = std::to_string(day) + std::to_string(year);
  int seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return error == std::errc() && end == text.data() + text.size() ? seed : 0;
}

}  // namespace

void LevelSession_Template::SetParameters(int level_id) {
  Parameters = LevelParameters(level_id, "Game", 1);
}

void LevelSession_Template::StartSession(int level_id, int level, int tile, bool lastLevel) {
  Trace::Log(std::string("GF: StartSession! LastLevel==") + (lastLevel ? "True" : "False"));
  LevelStarted = DateTime::Now();
  // ResolveBeated reports 0 as long as this flag is set, so each way of starting has to clear it.
  NewSession = false;
  if (level_id != 0) {
    SetParameters(level_id);
  } else {
    Parameters = LevelParameters(0, "Game", 1);
  }
  SetLevel(level);
  SetTile(tile);
  LastLevelOnTile = lastLevel;
}

void LevelSession_Template::StartSession(const LevelParameters& parameters, int level, int tile,
                                         bool lastLevel) {
  Trace::Log(std::string("GF: StartSession! LastLevel==") + (lastLevel ? "True" : "False"));
  LevelStarted = DateTime::Now();
  NewSession = false;
  Parameters = parameters;
  SetLevel(level);
  SetTile(tile);
  LastLevelOnTile = lastLevel;
}

// The base has no use for the signature; the override in LevelSession builds its puzzle from it.
void LevelSession_Template::StartSession(const std::string&, const std::string& sceneName) {
  BeginOther(0, sceneName);
}

// The common start of the modes without a place on the level map: level and tile are 0 and no
// level is the last on its tile. For a phrase the id is the phrase's, so Parameters.ID does not
// always name a level.
void LevelSession_Template::BeginOther(int id, const std::string& sceneName) {
  LevelStarted = DateTime::Now();
  NewSession = false;
  Parameters = LevelParameters(id, sceneName, 0);
  SetLevel(0);
  SetTile(0);
  LastLevelOnTile = false;
}

// LevelSession resolves to exactly 0 or 1, so for it a threshold above 0 and up to 1 requires
// every listed word to be found. Without a flow the default of GameBehaviour applies.
bool LevelSession_Template::PlayerWon() const {
  const auto flow = GameFlow_Template::i();
  const float threshold = flow ? flow->GB_LevelWonThreshold() : GameBehaviour().LevelWonThreshold;
  return ResolveBeated() >= threshold;
}

// Restores the plain data of a session and generates no puzzle. Without a start time, LevelStarted
// keeps the value it was constructed with.
LevelSession::LevelSession(bool saveable, bool newSession, bool finishedSession,
                           const LevelParameters& parameters, int level, int tile, int coinsGained,
                           int powerGained, std::optional<DateTime> started)
    : LevelSession(saveable) {
  NewSession = newSession;
  FinishedSession = finishedSession;
  Parameters = parameters;
  SetLevel(level);
  SetTile(tile);
  SetCoinsGained(coinsGained);
  SetPowerGained(powerGained);
  if (started) LevelStarted = *started;
}

LevelSession::LevelSession(bool saveable, bool newSession, bool finishedSession, int level_id,
                           int level, int tile, int coinsGained, int powerGained,
                           std::optional<DateTime> started)
    : LevelSession(saveable, newSession, finishedSession, LevelParameters(level_id, "Game", 1),
                   level, tile, coinsGained, powerGained, started) {}

// Starts.

void LevelSession::Generate(PuzzleParameters recipe, bool workerThread) {
  // The flag chooses the generator for this build alone: whatever this thread draws next draws as
  // it did before.
  const bool wasNoMainThread = std::exchange(PuzzleCreator::NoMainThread, workerThread);
  // A destructor puts the flag back, so it is restored even if building the fallback throws.
  struct Restore {
    bool value;
    ~Restore() { PuzzleCreator::NoMainThread = value; }
  } restore{wasNoMainThread};
  std::optional<PuzzleCreator> creator;
  try {
    creator.emplace(recipe);
  } catch (const std::invalid_argument& error) {
    Trace::LogError(std::string("Session: the recipe allows no direction: ") + error.what());
  }
  // The default recipe takes over the language and the seed of the one that failed. Callers
  // therefore set both before calling Generate.
  if (!creator || creator->Faulted) {
    PuzzleParameters fallback = PuzzleParameters::DefaultParameters();
    fallback.SetLanguage(recipe.Language);
    fallback.Seed = recipe.Seed;
    creator.emplace(fallback);
  }
  // The session gets a puzzle object of its own, since the creator ends with this function.
  puzzle = std::make_shared<game::Puzzle>(creator->Candidate);
}

// Comes after Generate, because both the signature and the colours are taken from the finished
// puzzle.
void LevelSession::FinishStart() {
  if (puzzle) LastGeneratedSignature = puzzle->originalFixedPuzzle.originalPuzzleParams.ToString();
  IsGameSceneStarted = false;
  AssignColors();
}

std::string LevelSession::PlayedLanguage() {
  // A flow made for a test plays in the language that the game scene asks for.
  if (GameFlow_Template::isThisInstanceTest) {
    if (const auto* controller = GameController_Template::i()) {
      return Localization::LanguageShortCodes(controller->Test_Language).front();
    }
  }
  return UiLanguage();
}

void LevelSession::SetParameters(int level_id) { LevelSession_Template::SetParameters(level_id); }

void LevelSession::StartSession(int level_id, int level, int tile, bool lastLevel) {
  LevelSession_Template::StartSession(level_id, level, tile, lastLevel);
  BeesUsed = false;
  Used_Lang = UiLanguage();
  const std::string language = PlayedLanguage();
  // A test replaces the id for the recipe alone; Parameters were filled above from the id that was
  // passed in.
  if (GameFlow_Template::isThisInstanceTest) {
    if (const auto* controller = GameController_Template::i()) level_id = controller->Test_Level;
  }
  PuzzleParameters recipe =
      level_id != 0 ? StartSession_NormalGameMode(level_id, language) : RandomLevelRecipe(language);
  recipe.SetSeed();
  Generate(recipe, false);
  FinishStart();
}

// Both systems lead to a recipe in the given language. The legacy one answers directly, while the
// other first finds the level's difficulty block and then fetches the recipe by the block's name.
PuzzleParameters LevelSession::StartSession_NormalGameMode(int level_id,
                                                           const std::string& language) {
  if (UsesLegacyDifficulty()) {
    Trace::Log("Usando sistema de dificultad Legacy");
    return AlgDiff_Legacy::GetLevelOrLadder(level_id, language);
  }
  Trace::Log("Usando sistema de dificultad Antiguo");
  const DiffBlock block = AlgDiff::GetLevelDiff(level_id, language);
  return AlgDiff::GetPuzzleParametersByName(block.Block_Name, language);
}

// The player's profile decides which of the two switches counts. Without a remote configuration
// the defaults of DiffConfig_Legacy answer.
bool LevelSession::UsesLegacyDifficulty() {
  const auto config = RemoteConfigManager::DiffLegacyConfig();
  const DiffConfig_Legacy shipped;
  const DiffConfig_Legacy& switches = config ? *config : shipped;
  return AlgDiff_Legacy::legacyProfile().PreV18User ? switches.EnabledForPreV18Users()
                                                    : switches.EnabledForNewUsers();
}

PuzzleParameters LevelSession::RandomLevelRecipe(const std::string& language) {
  // The lower limit of 1 keeps the range valid when the database reports no levels. The upper
  // bound of Next is exclusive, so with 50 levels the draw runs from 1 to 50.
  const int levels = std::max(1, DBReader_Template::GetMaxLevel());
  const int drawn = engine::Random::Shared().Next(1, levels + 1);
  const DiffBlock block = AlgDiff::GetLevelDiff(drawn, language);
  return AlgDiff::GetPuzzleParametersByName(block.Block_Name, language);
}

void LevelSession::StartSession(const LevelParameters& parameters, int level, int tile,
                                bool lastLevel) {
  LevelSession_Template::StartSession(parameters, level, tile, lastLevel);
  TimeTaken = 0;
  BeesUsed = false;
  Used_Lang = UiLanguage();
  const std::string language = PlayedLanguage();
  PuzzleParameters recipe;
  // This start does not ask UsesLegacyDifficulty: an id leads straight to its difficulty block,
  // and id 0 draws a random level.
  if (parameters.ID != 0) {
    const DiffBlock block = AlgDiff::GetLevelDiff(parameters.ID, language);
    recipe = AlgDiff::GetPuzzleParametersByName(block.Block_Name, language);
  } else {
    recipe = RandomLevelRecipe(language);
  }
  recipe.SetSeed();
  Generate(recipe, false);
  // Does two of the three steps of FinishStart; LastGeneratedSignature keeps its earlier value.
  IsGameSceneStarted = false;
  AssignColors();
}

void LevelSession::StartSession(const std::string& puzzleSignature, const std::string& sceneName) {
  LevelSession_Template::StartSession(puzzleSignature, sceneName);
  BeesUsed = false;
  // No new seed is set here, so the recipe is used just as the text describes it. Generate has to
  // run before the next line, which reads the language from the puzzle.
  Generate(PuzzleParameters::FromText(puzzleSignature), false);
  Used_Lang = puzzle->originalFixedPuzzle.originalPuzzleParams.Language;
  FinishStart();
}

void LevelSession::StartSession(int calLevelID, int calYear, const std::string& sceneName) {
  BeginOther(0, sceneName);
  BeesUsed = false;
  CalLevelID = calLevelID;
  CalYear = calYear;
  PuzzleParameters recipe = RemoteConfigManager::GameModes_Difficulty()->DailyParameters;
  recipe.SetLanguage(UiLanguage());
  // The seed depends on nothing but the two numbers, so the same calendar day asks for the same
  // seed at every start.
  recipe.SetSeed(CalendarSeed(calLevelID, calYear));
  Used_Lang = UiLanguage();
  Generate(recipe, false);
  FinishStart();
}

void LevelSession::StartSession(const RadaLinkData& link, const std::string& sceneName) {
  BeginOther(0, sceneName);
  BeesUsed = false;
  radaLink = link;
  // Passing true selects the generator's worker-thread mode for this one build; the other starts
  // pass false.
  Generate(PuzzleParameters::FromText(link.puzzleSignature), true);
  Used_Lang = "UN";
  FinishStart();
}

void LevelSession::StartSession_Custom(int diff, const std::string& sceneName) {
  BeginOther(0, sceneName);
  BeesUsed = false;
  CustomGameDiff = diff;
  PuzzleParameters recipe = RemoteConfigManager::GameModes_Difficulty()->GetCustomParameters(diff);
  // A recipe with neither a block name nor a difficulty counts as missing for this setting, and
  // the default one takes its place. Language and seed are set afterwards, so they hold for
  // either.
  if (recipe.Block_Name.empty() && recipe.Puzzle_Diff == 0) {
    recipe = PuzzleParameters::DefaultParameters();
  }
  recipe.SetLanguage(UiLanguage());
  recipe.SetSeed();
  Used_Lang = UiLanguage();
  Generate(recipe, false);
  FinishStart();
}

void LevelSession::StartSession_Phrase(int phrase_id, const std::string& sceneName) {
  BeginOther(phrase_id, sceneName);
  BeesUsed = false;
  Used_Lang = UiLanguage();
  const auto phrase = NO_DBREADER::GetPhraseByPhraseID(Used_Lang, phrase_id);
  if (!phrase) {
    // Without it there is nothing to play: the session keeps no puzzle, and the phrase flow stays
    // out of the game scene.
    Trace::LogError("Session: there is no phrase " + std::to_string(phrase_id) + " in " +
                    Used_Lang);
    puzzle = nullptr;
    return;
  }
  PuzzleParameters recipe = RemoteConfigManager::GameModes_Difficulty()->PhraseParameters;
  FullPhrase = phrase->FullPhrase;
  // The phrase supplies the words, so the grid size and the word distribution of the remote
  // recipe, which do not belong to these words, are dropped.
  recipe.Words = phrase->Words;
  recipe.GridSize = 0;
  recipe.wordDistribution.clear();
  recipe.SetLanguage(Used_Lang);
  recipe.SetSeed();
  Generate(recipe, false);
  FinishStart();
}

void LevelSession::AssignColors() {
  if (!puzzle) return;
  const auto theme = ThemeManager::GetTheme();
  // A theme without line colours leaves the names empty, and the lines take their default.
  if (!theme || theme->ColorDic_LineRenderers.Count() == 0) return;
  const std::vector<std::string> names = theme->ColorDic_LineRenderers.Keys();
  std::vector<std::string> left;
  for (const auto& word : puzzle->Words) {
    // Colours are drawn without repetition until the palette is used up, and then it is filled
    // again. With 3 colours and 5 words, the first three words all differ, and so do the last two.
    if (left.empty()) left = names;
    const int index = engine::Random::Shared().Next(0, static_cast<int>(left.size()));
    word->colorUsed = std::move(left[static_cast<std::size_t>(index)]);
    left.erase(left.begin() + index);
  }
}

// The verdict.

float LevelSession::ResolveBeated() const {
  // Needed before the check below, which reports a finished game when there is no puzzle; a
  // session not yet started would otherwise count as won.
  if (NewSession) return 0;
  return endgameCheck() ? 1 : 0;
}

std::vector<std::shared_ptr<Word>>& LevelSession::HiddenWordsFound() {
  static std::vector<std::shared_ptr<Word>> none;
  none.clear();
  return puzzle ? puzzle->HiddenWordsFound : none;
}

int LevelSession::GetHiddenUnits() const {
  return puzzle ? static_cast<int>(puzzle->HiddenWordsFound.size()) : 0;
}

// The word check.

std::optional<CheckWordResult> LevelSession::Find(const Word& tried) const {
  const auto& words = puzzle->Words;
  // Read from its last letter to its first, a word spells itself backwards; where it lies, it
  // is found before any word of that spelling elsewhere.
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!words[i]->Found && ReversedCells(tried, *words[i])) {
      return CheckWordResult(CheckWord_Enum::Found, static_cast<int>(i), words[i], tried);
    }
  }
  // The spelling alone is enough here, wherever the selection lies: the same letters can occur a
  // second time on the board. CheckNormal decides whether such a place is acceptable.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& word = *words[i];
    if (!word.Found && SameText(tried.value, word.value)) {
      return CheckWordResult(CheckWord_Enum::Found, static_cast<int>(i), words[i], tried);
    }
  }
  // Words already found come last, so an unfound word with the same spelling wins over a found
  // one.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& word = *words[i];
    if (!word.Found) continue;
    // A word found backwards lies from its last letter to its first, so the same cells may read
    // either way.
    if (SameCells(tried, word) &&
        (SameText(tried.value, word.value) ||
         SameText(puzzle->GetWordFromPosition(tried.posFinal, tried.posInitial).value,
                  word.value))) {
      return CheckWordResult(CheckWord_Enum::AlreadyFound, static_cast<int>(i), words[i], tried);
    }
  }
  return std::nullopt;
}

// Returns nothing when the text matches no listed word, which lets the caller try another reading.
// A Wrong result is an answer too and ends the search.
std::optional<CheckWordResult> LevelSession::CheckNormal(const Word& tried) const {
  auto found = Find(tried);
  if (!found) return std::nullopt;
  const Word& matched = *found->Word;
  if (SameCells(tried, matched) || ReversedCells(tried, matched)) return found;
  if (found->Result != CheckWord_Enum::Found) return found;
  // The letters were found away from the word's own place. One cell shared with another listed
  // word is an ordinary crossing, but two or more would take up part of that word's line, so the
  // selection is refused.
  for (const auto& other : puzzle->Words) {
    if (other == found->Word) continue;
    if (SharedCells(tried, *other) >= 2) {
      return CheckWordResult(CheckWord_Enum::Wrong, 0, nullptr, tried);
    }
  }
  return found;
}

// Returns nothing only for a text that the dictionary does not know. A known word gets a result
// even if it cannot count, so the player can be told why.
std::optional<CheckWordResult> LevelSession::CheckHidden(const Word& tried) const {
  if (!DBReader::GetHidden(tried.value, puzzle->OriginalLang())) return std::nullopt;
  for (const auto& hidden : puzzle->HiddenWordsFound) {
    // A repeat needs the same text on the same cells; the same word elsewhere on the board goes on
    // to ValidHidden.
    if (hidden->value == tried.value && SameCells(*hidden, tried)) {
      return CheckWordResult(CheckWord_Enum::HiddenSessionRepeated, 0, nullptr, tried);
    }
  }
  if (ValidHidden(tried)) {
    return CheckWordResult(CheckWord_Enum::HiddenFound, 0, std::make_shared<Word>(tried), tried);
  }
  return CheckWordResult(CheckWord_Enum::HiddenInvalid, 0, nullptr, tried);
}

// A hidden word must not be one of the listed words, nor run along a listed or hidden one. If
// "carton" is listed, "car" traced over its first letters shares three cells on the same axis and
// is refused, while a word crossing it in one cell is allowed.
bool LevelSession::ValidHidden(const Word& tried) const {
  for (const auto& word : puzzle->Words) {
    if (word->value == tried.value) return false;
  }
  for (const auto* list : {&puzzle->Words, &puzzle->HiddenWordsFound}) {
    for (const auto& word : *list) {
      if (SameAxis(*word, tried) && SharedCells(tried, *word) >= 2) return false;
    }
  }
  return true;
}

// Drops the last cell, which forgives a finger that went one too far: a selection from (0, 0) to
// (4, 0) is read again from (0, 0) to (3, 0).
Word LevelSession::Shorter(const Word& tried) const {
  const IntVector last = tried.posFinal - tried.direction();
  return puzzle->GetWordFromPosition(tried.posInitial, last);
}

// The order sets the priority: the whole selection before the shortened one, and listed words
// before hidden ones. The result carries the reading that matched, so WordSelected records those
// cells and not necessarily the ones the finger covered.
CheckWordResult LevelSession::CheckThisWord(const Word& triedWord) const {
  const CheckWordResult wrong(CheckWord_Enum::Wrong, 0, nullptr, triedWord);
  if (!puzzle || triedWord.value.find('-') != std::string::npos) return wrong;
  if (auto result = CheckNormal(triedWord)) return *result;
  const Word shorter = Shorter(triedWord);
  if (auto result = CheckNormal(shorter)) return *result;
  if (puzzle->PuzzleParameters.HiddenActive()) {
    if (auto result = CheckHidden(triedWord)) return *result;
    if (auto result = CheckHidden(shorter)) return *result;
  }
  return wrong;
}

// Tries the selection as it stands, without the shortened reading, so WordSelected may accept one
// that goes a cell too far while this still returns null. A word already found gives null as well.
std::shared_ptr<Word> LevelSession::IsThisWordCorrect(const Word& triedWord) const {
  if (!puzzle) return nullptr;
  const auto result = CheckNormal(triedWord);
  return result && result->Result == CheckWord_Enum::Found ? result->Word : nullptr;
}

bool LevelSession::IsThisWordHidden(const Word& triedWord) const {
  // The preview promises only what the release will count.
  if (!puzzle || !puzzle->PuzzleParameters.HiddenActive()) return false;
  const auto result = CheckHidden(triedWord);
  return result && result->Result == CheckWord_Enum::HiddenFound;
}

bool LevelSession::ProcessFoundWord(int index, const Word& selection) {
  const auto word = puzzle->Words[static_cast<std::size_t>(index)];
  // Compared before the positions are overwritten below. A word traced backwards on its own cells
  // has not moved.
  const bool moved = !SameCells(selection, *word) && !ReversedCells(selection, *word);
  word->posInitial = selection.posInitial;
  word->posFinal = selection.posFinal;
  // Counted before this word is marked as found, so the first word found gets 0, the second 1.
  word->lineOrder = amountOfWordsFound();
  word->Found = true;
  // This changes the order of the list, so indexes taken before it are no longer valid; the word
  // itself is kept by the shared pointer above.
  Extensions::MoveToEndOfList(puzzle->Words, index);
  if (moved) puzzle->FixMovedHidden();
  return moved;
}

// Stores a copy, so marking it as found does not touch the caller's word.
void LevelSession::ProcessHidden(const Word& word) {
  auto copy = std::make_shared<Word>(word);
  copy->Found = true;
  puzzle->HiddenWordsFound.push_back(std::move(copy));
}

// Takes a finished selection from verdict to events. The puzzle is updated first, so listeners to
// the event see the board with the find already recorded.
void LevelSession::WordSelected(const Word& triedWord) {
  if (!puzzle || puzzle->Words.empty()) return;
  const CheckWordResult result = CheckThisWord(triedWord);
  GEvent_Data_WordWritten event;
  event.Word = result.TriedWord;
  event.Reason = result.Result;
  switch (result.Result) {
    case CheckWord_Enum::Found: {
      // A copy by value: the result points to the puzzle's own word, whose positions
      // ProcessFoundWord is about to replace.
      const Word before = *result.Word;
      if (ProcessFoundWord(result.WordIndex, result.TriedWord)) {
        event.OldWordPos = std::pair{before.posInitial, before.posFinal};
      }
      event.isCorrect = true;
      // Read again after processing, so the event carries the listed spelling together with the
      // new position and line order.
      event.Word = *result.Word;
      break;
    }
    case CheckWord_Enum::HiddenFound:
      ProcessHidden(*result.Word);
      event.isCorrect = true;
      event.isHidden = true;
      break;
    case CheckWord_Enum::HiddenSessionRepeated:
    case CheckWord_Enum::HiddenProfileRepeated:
    case CheckWord_Enum::HiddenInvalid:
      event.isHidden = true;
      break;
    case CheckWord_Enum::Wrong:
    case CheckWord_Enum::AlreadyFound:
      break;
  }
  // Evaluated after the find was recorded, so the last word already counts.
  event.isLatWord = endgameCheck();
  event.Description = "Data: WordWritten has been fired";
  event.FireEvent();
  // Limited to listed words, since a hidden word selected after the last listed one would
  // otherwise announce the end a second time. The end follows the word's own event.
  if (result.Result == CheckWord_Enum::Found && endgameCheck()) {
    GEvent_Data_EndGame end;
    end.Description = "Data: All words finished";
    end.FireEvent();
  }
}

// Announces the end without a new selection. It fires on every call while no listed word is left,
// so callers have to avoid repeating it themselves.
void LevelSession::CheckEndGame() {
  if (!endgameCheck()) return;
  GEvent_Data_EndGame end;
  end.Description = "Data: All words finished";
  end.FireEvent();
}

int LevelSession::amountOfWordsFound() const {
  if (!puzzle) return 0;
  return static_cast<int>(
      std::ranges::count_if(puzzle->Words, [](const auto& w) { return w->Found; }));
}

bool LevelSession::endgameCheck() const {
  // Without a puzzle there is no listed word left to find.
  if (!puzzle) return true;
  // An empty list counts as finished too, because all_of is true for an empty range.
  return std::ranges::all_of(puzzle->Words, [](const auto& w) { return w->Found; });
}

// Hints and bees.

bool LevelSession::RandomHint() {
  if (!puzzle) return false;
  // Goes by letter position: second letters are given only when no unfound word has a first letter
  // left to show. Letters after the sixteenth are not hinted.
  for (int k = 0; k < 16; ++k) {
    std::vector<int> candidates;
    for (std::size_t i = 0; i < puzzle->Words.size(); ++i) {
      const Word& word = *puzzle->Words[i];
      if (!word.Found && static_cast<int>(word.GetPositions().size()) > k) {
        candidates.push_back(static_cast<int>(i));
      }
    }
    // The shuffle picks the word at random among those long enough for this position.
    Extensions::Shuffle(candidates);
    for (const int index : candidates) {
      const Word& word = *puzzle->Words[static_cast<std::size_t>(index)];
      // For a word starting at (2, 3) in direction (1, 0), k = 2 gives the cell (4, 3), its third
      // letter.
      const IntVector cell = word.posInitial + word.direction() * k;
      const LetterState state = puzzle->GetLetterState(cell);
      if (state == LetterState::Hinted || state == LetterState::Bee) continue;
      puzzle->SetLetterSpecialStatus(cell, LetterState::Hinted, 0, false);
      FireHintTakenEvent("Hint");
      return true;
    }
  }
  // Tells the caller that no letter was shown, so that a button does not charge for it.
  return false;
}

// Marks the cell whatever its state and fires no hint event, unlike RandomHint.
void LevelSession::HintAtPosition(IntVector cell) {
  if (puzzle) puzzle->SetLetterSpecialStatus(cell, LetterState::Hinted, 0, false);
}

void LevelSession::FireHintTakenEvent(const std::string& type) {
  Controller::GEvent_Controller_HintTaken event;
  event.Hint_Type = type;
  event.gameType = GameFlow_Template::gameType();
  // Outside the normal mode the id can belong to a phrase, so -1 is sent in its place.
  event.LevelID = event.gameType == GameType::Normal ? Parameters.ID : -1;
  if (puzzle) event.PuzzleSignature = puzzle->PuzzleParameters.ToString();
  event.UserEvent = true;
  event.Description = "Session: Hint of Type " + type + " launched";
  event.FireEvent();
}

// Sends at most one bee to each word and returns how many were launched. When it returns 0, none
// of the callbacks is called, so the caller must finish by itself.
int LevelSession::HintBees(int maxBees, std::function<void()> finishedCallback,
                           std::function<void()> eachLaunch, std::function<void()> almostFinished) {
  if (!puzzle) return 0;
  // Shared by the landing callbacks, which are called after this function has returned.
  struct Launch {
    std::function<void()> finished;
    int usedBees = 0;
    int finishedBees = 0;
  };
  const auto launch = std::make_shared<Launch>();
  launch->finished = std::move(finishedCallback);
  std::vector<IntVector> taken;
  for (const auto& word : puzzle->Words) {
    std::vector<IntVector> cells = word->GetPositions();
    Extensions::Shuffle(cells);
    for (const IntVector cell : cells) {
      if (puzzle->GetLetterState(cell) != LetterState::Active) continue;
      // Crossing words share a cell, and its state changes only when the bee lands, so cells
      // already aimed at are remembered here to keep two bees apart.
      if (std::ranges::find(taken, cell) != taken.end()) continue;
      GEvent_SingleBeeLaunchAnim event;
      event.position = cell;
      event.beeIndex = launch->usedBees;
      // The callback holds the puzzle itself and not the session, so a late bee still marks the
      // board it was sent to.
      event.finished = [launch, board = puzzle](IntVector landed) {
        board->SetLetterSpecialStatus(landed, LetterState::Bee, 0, true);
        // The last landing is recognised by comparing it with the number launched, which is final
        // only after the loop. Listeners must therefore report a landing later and not from within
        // the launch event.
        if (++launch->finishedBees == launch->usedBees && launch->finished) launch->finished();
      };
      event.oneBeeActivated = eachLaunch;
      event.almostFinished = almostFinished;
      taken.push_back(cell);
      ++launch->usedBees;
      event.FireEvent();
      break;
    }
    if (launch->usedBees >= maxBees) break;
  }
  return launch->usedBees;
}

void LevelSession::ListFields(engine::FieldList& list) {
  LevelSession_Template::ListFields(list);
  list("puzzle", puzzle);
  list("HintsTaken", HintsTaken);
  list("TimeTaken", TimeTaken);
  list("IsGameSceneStarted", IsGameSceneStarted);
  list("CustomGameDiff", CustomGameDiff);
  list("PlayerContinuedAfterLose", PlayerContinuedAfterLose);
  list("BeesUsed", BeesUsed);
  list("Used_Lang", Used_Lang);
  list("CalLevelID", CalLevelID);
  list("CalYear", CalYear);
  list("FullPhrase", FullPhrase);
  list("RatePopUpOnThisLevel", RatePopUpOnThisLevel);
}

}  // namespace game
