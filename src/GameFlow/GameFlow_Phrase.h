#pragma once

#include <array>
#include <memory>
#include <string>

#include "GameFlow/GameFlow_SessionFlow.h"
#include "GameFlow/LoadingMode.h"

namespace game {

class LevelSession;

/// The flow of phrase games, whose words make a phrase: its own session, saved in "PhSession.dat".
/// Phrases come one after another; once all are beaten they come again in a shuffled order.
class GameFlow_Phrase : public GameFlow_SessionFlow {
 public:
  static constexpr auto SAVE_FILE = "PhSession.dat";
  static constexpr auto PHRASE_GAME_SCENE = "Game";
  /// What the experience and the rewards use in a language without phrases.
  static constexpr auto PHRASE_CURRENCY_FALLBACK = "DoubleExp_Custom";
  static constexpr GameType PHRASE_GAMETYPE_FALLBACK = GameType::Custom;
  /// Language codes, as the interface's first short code gives them.
  static constexpr std::array<const char*, 3> LanguagesWithPhrases{"EN", "ES", "FR"};
  /// The number that the phrase game's top panel shows.
  static inline int FakeCurrentPhraseID = 1;

  GameFlow_Phrase() : GameFlow_SessionFlow(GameType::Phrase, SAVE_FILE) {}

  static GameFlow_Phrase* i();
  static GameFlow_Phrase* instance() { return i(); }
  static bool isPhraseGame();
  /// Whether the interface's language has phrase puzzles.
  static bool isCurrentLanguageSupported();
  static bool isLanguageSupported(const std::string& language);

  /// Made on first read.
  std::shared_ptr<LevelSession>& PhraseSession() { return Session(); }

  void Initialize();
  /// A live game is dropped without a word; a finished one is disposed, or stored unmerged with
  /// `discardOldSession`.
  void FinishSession(bool discardOldSession) { FinishLikeNormalGame(discardOldSession); }

  /// A new phrase when none is saved in this language, else the saved one.
  void GoToPhraseGame(LoadingMode loadingMode);
  /// Opens nothing in a language that has no phrases.
  void GoToNewPhraseGame(LoadingMode loadingMode);
  void LoadPhraseGame(LoadingMode loadingMode);
  /// The next phrase to play, 0 when the language has none. Also sets the number shown.
  virtual int CurrentPhraseID(bool doEndgame);
  /// The next of the shuffled repeats, which the profile keeps; 0 when there is none.
  virtual int GetEndgamePhraseID();
  int GetAmountOfPhraseGamesWon();

 protected:
  bool SavesBeforeModulesReady() const override { return false; }
  void AppendHistory(game::Profile& profile, const LevelSession& session) override;
  bool HistoryHolds(const game::Profile& profile, const LevelSession& session) const override;
  void OnDestroyed() override;
};

}  // namespace game
