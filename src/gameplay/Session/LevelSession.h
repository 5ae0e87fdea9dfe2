#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameFlow/RadaLink/RadaLinkData.h"
#include "gameplay/CheckWordResult.h"
#include "gameplay/Session/LevelSession_Template.h"
#include "puzzle/WordSearch/Puzzle.h"

namespace game {

/// A level of this game, of any type: its puzzle with each word's progress, the time played, and
/// the verdict. The word check and the hints run on it.
class LevelSession : public LevelSession_Template {
 public:
  /// Null until a start operation has built it.
  std::shared_ptr<game::Puzzle> puzzle;
  int HintsTaken = 0;
  /// In seconds.
  int TimeTaken = 0;
  /// Play of this level has begun in the game scene.
  bool IsGameSceneStarted = false;
  int CustomGameDiff = 0;
  /// The timer then runs without limit.
  bool PlayerContinuedAfterLose = false;
  /// The start-of-level bees were given, or are not due.
  bool BeesUsed = true;
  /// The code of the language in which the puzzle was generated.
  std::string Used_Lang;
  /// The day of the year of a daily challenge, and its year.
  int CalLevelID = 0;
  int CalYear = 0;
  std::string FullPhrase;
  bool RatePopUpOnThisLevel = false;
  /// Not saved.
  RadaLinkData radaLink;

  /// Hidden words claimed at the last level end.
  static inline int HiddenLastClaimedHidden = 0;
  /// The signature of the recipe of the last puzzle that a start generated.
  static inline std::string LastGeneratedSignature;

  explicit LevelSession(bool saveable = true) : LevelSession_Template(saveable) {}
  /// A level of the normal game that is not started yet.
  LevelSession(bool saveable, int level_id) : LevelSession(saveable) { SetParameters(level_id); }
  /// A record in a given state, as a flow rebuilds one; `started` defaults to now.
  LevelSession(bool saveable, bool newSession, bool finishedSession,
               const LevelParameters& parameters, int level, int tile, int coinsGained,
               int powerGained, std::optional<DateTime> started = std::nullopt);
  LevelSession(bool saveable, bool newSession, bool finishedSession, int level_id, int level,
               int tile, int coinsGained, int powerGained,
               std::optional<DateTime> started = std::nullopt);

  // Starts; each builds the puzzle and gives the words their line colours.
  void SetParameters(int level_id) override;
  void StartSession(int level_id, int level, int tile, bool lastLevel) override;
  void StartSession(const LevelParameters& parameters, int level, int tile,
                    bool lastLevel) override;
  void StartSession(const std::string& puzzleSignature, const std::string& sceneName) override;
  void StartSession(int calLevelID, int calYear, const std::string& sceneName);
  void StartSession(const RadaLinkData& link, const std::string& sceneName);
  void StartSession_Custom(int diff, const std::string& sceneName);
  void StartSession_Phrase(int phrase_id, const std::string& sceneName);
  void AssignColors();

  /// 0 while new; 1 when every listed word is found.
  float ResolveBeated() const override;

  std::vector<std::shared_ptr<Word>>& HiddenWordsFound();
  int GetHiddenUnits() const;

  // The word check.
  /// Judges a released selection, changes the puzzle and tells the game.
  void WordSelected(const Word& triedWord);
  /// The same decision, without changing anything.
  CheckWordResult CheckThisWord(const Word& triedWord) const;
  /// The unfound listed word that the selection finds, if any; without the shorter retry.
  std::shared_ptr<Word> IsThisWordCorrect(const Word& triedWord) const;
  /// Whether the selection is a new hidden word that the recipe counts.
  bool IsThisWordHidden(const Word& triedWord) const;
  /// Fires the end of the game when every listed word is found.
  void CheckEndGame();
  int amountOfWordsFound() const;
  /// Every listed word is found.
  bool endgameCheck() const;

  // Hints and bees.
  /// Marks a letter of a random unfound word; false when none qualifies.
  bool RandomHint();
  void HintAtPosition(IntVector cell);
  void FireHintTakenEvent(const std::string& type);
  /// Sends up to `maxBees` bees, one a word; answers how many flew.
  int HintBees(int maxBees, std::function<void()> finishedCallback,
               std::function<void()> eachLaunch, std::function<void()> almostFinished);
  void PlusTime_Help() {}

  void ListFields(engine::FieldList& list);

 private:
  /// Builds the puzzle; a recipe that gives none is replaced by the default one.
  void Generate(PuzzleParameters recipe, bool workerThread);
  void FinishStart();
  static PuzzleParameters RandomLevelRecipe(const std::string& language);
  /// The recipe of a numbered level: the adaptive difficulty where the remote switch gives it to
  /// this player, the ladders otherwise.
  static PuzzleParameters StartSession_NormalGameMode(int level_id, const std::string& language);
  static bool UsesLegacyDifficulty();
  /// The language in which a level of the normal game is generated.
  static std::string PlayedLanguage();

  std::optional<CheckWordResult> Find(const Word& tried) const;
  std::optional<CheckWordResult> CheckNormal(const Word& tried) const;
  std::optional<CheckWordResult> CheckHidden(const Word& tried) const;
  bool ValidHidden(const Word& tried) const;
  /// The selection without its last cell.
  Word Shorter(const Word& tried) const;
  /// Answers whether the word was found away from where it lay.
  bool ProcessFoundWord(int index, const Word& selection);
  void ProcessHidden(const Word& word);
};

}  // namespace game
