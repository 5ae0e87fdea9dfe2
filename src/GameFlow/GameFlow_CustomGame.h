#pragma once

#include <memory>
#include <optional>

#include "GameFlow/LoadingMode.h"
#include "core/Profile/LevelProfile.h"
#include "engine/objects/Component.h"

namespace game {

class GameFlow_Template;
class LevelSession;
class Profile;

/// The flow of custom games, of a difficulty that the player chose: its own session, saved in
/// "CgSession.dat".
class GameFlow_CustomGame : public engine::Component {
 public:
  static constexpr auto SAVE_FILE = "CgSession.dat";
  static constexpr auto CUSTOM_GAME_SCENE = "Game";

  /// The stored instance, else the first one in the loaded scenes.
  static GameFlow_CustomGame* i();
  static GameFlow_CustomGame* instance() { return i(); }
  static bool isCustomGame();

  /// Made on first read.
  std::shared_ptr<LevelSession>& CustomSession();

  void Initialize();
  void LoadSession();
  void FinishSession(bool discardOldSession);
  void SessionDispose();
  void SessionDiscard(bool Store);
  void MergeSessionToProfile();
  void StoreSession();
  virtual void SaveAndQuit();

  /// Difficulty 1 to 9.
  void GoToNewCustomGame(int Diff);
  void LoadCustomGame(LoadingMode loadingMode);
  /// A saved game that is not new, in the interface's language.
  bool isSavedCustomGameValid();
  /// The saved game's difficulty when it is valid, else -1.
  int IsCustomGameOpen();
  /// The fastest entry of that difficulty, whatever its result.
  std::optional<LevelProfile_CustomGame> GetRecord(int difficulty);
  int GetAmountOfCustomGamesWon();
};

}  // namespace game
