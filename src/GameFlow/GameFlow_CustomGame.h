#pragma once

#include <memory>
#include <optional>

#include "GameFlow/GameFlow_SessionFlow.h"
#include "GameFlow/LoadingMode.h"
#include "core/Profile/LevelProfile.h"

namespace game {

class LevelSession;

/// The flow of custom games, of a difficulty that the player chose: its own session, saved in
/// "CgSession.dat".
class GameFlow_CustomGame : public GameFlow_SessionFlow {
 public:
  static constexpr auto SAVE_FILE = "CgSession.dat";
  static constexpr auto CUSTOM_GAME_SCENE = "Game";

  GameFlow_CustomGame() : GameFlow_SessionFlow(GameType::Custom, SAVE_FILE) {}

  /// The stored instance, else the first one in the loaded scenes.
  static GameFlow_CustomGame* i();
  static GameFlow_CustomGame* instance() { return i(); }
  static bool isCustomGame();

  /// Made on first read.
  std::shared_ptr<LevelSession>& CustomSession() { return Session(); }

  void Initialize();
  /// A live game is dropped without a word; a finished one is disposed, or stored unmerged with
  /// `discardOldSession`.
  void FinishSession(bool discardOldSession) { FinishLikeNormalGame(discardOldSession); }

  /// Difficulty 1 to 9.
  void GoToNewCustomGame(int Diff);
  void LoadCustomGame(LoadingMode loadingMode);
  /// A saved game that is not new, in the interface's language.
  bool isSavedCustomGameValid() { return SessionResumable(); }
  /// The saved game's difficulty when it is valid, else -1.
  int IsCustomGameOpen();
  /// The fastest entry of that difficulty, whatever its result.
  std::optional<LevelProfile_CustomGame> GetRecord(int difficulty);
  int GetAmountOfCustomGamesWon();

 protected:
  bool SavesBeforeModulesReady() const override { return false; }
  void AppendHistory(game::Profile& profile, const LevelSession& session) override;
  bool HistoryHolds(const game::Profile& profile, const LevelSession& session) const override;
  void OnDestroyed() override;
};

}  // namespace game
