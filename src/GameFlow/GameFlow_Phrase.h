#pragma once

#include <array>
#include <memory>
#include <string>

#include "GameFlow/GameType.h"
#include "GameFlow/LoadingMode.h"
#include "engine/objects/Component.h"

namespace game {

class LevelSession;

/// The flow of phrase games, whose words make a phrase: its own session, saved in "PhSession.dat".
/// Phrases come one after another; once all are beaten they come again in a shuffled order.
class GameFlow_Phrase : public engine::Component {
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

  static GameFlow_Phrase* i();
  static GameFlow_Phrase* instance() { return i(); }
  static bool isPhraseGame();
  /// Whether the interface's language has phrase puzzles.
  static bool isCurrentLanguageSupported();
  static bool isLanguageSupported(const std::string& language);

  /// Made on first read.
  std::shared_ptr<LevelSession>& PhraseSession();

  void Initialize();
  void LoadSession();
  void FinishSession(bool discardOldSession);
  void SessionDispose();
  void SessionDiscard(bool Store);
  void MergeSessionToProfile();
  void StoreSession();
  virtual void SaveAndQuit();

  /// A new phrase when none is saved in this language, else the saved one.
  void GoToPhraseGame(LoadingMode loadingMode);
  void GoToNewPhraseGame(LoadingMode loadingMode);
  void LoadPhraseGame(LoadingMode loadingMode);
  virtual int CurrentPhraseID(bool doEndgame);
  virtual int GetEndgamePhraseID();
  int GetAmountOfPhraseGamesWon();
};

}  // namespace game
