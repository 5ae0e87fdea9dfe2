#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameFlow/GameFlow_Template.h"
#include "engine/objects/World.h"
#include "engine/scenes/Types.h"
#include "game/GameTest.h"
#include "gameplay/GameController/GameController.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerManager.h"
#include "gameplay/WordList/HintsManager_NewLayout.h"

namespace game {

/// A game flow that notes where the level sends the player.
class RecordingFlow final : public GameFlow_Template {
 public:
  std::vector<std::string> routes;

  void GoToGame(int level_id, std::optional<LoadingMode>) override {
    routes.push_back("GoToGame " + std::to_string(level_id));
  }
  void GoToGame_Internal(int level_id, bool discard, int relative, int tile, bool finalLevel,
                         std::optional<LoadingMode>) override {
    routes.push_back("GoToGame_Internal " + std::to_string(level_id) + (discard ? " discard" : "") +
                     " " + std::to_string(relative) + " " + std::to_string(tile) +
                     (finalLevel ? " final" : ""));
  }
  void BackToMenu(bool discard) override {
    routes.push_back(std::string("BackToMenu ") + (discard ? "true" : "false"));
  }
  void BackToLevelsMenu(bool discard) override {
    routes.push_back(std::string("BackToLevelsMenu ") + (discard ? "true" : "false"));
  }
  void SessionDiscard(bool store) override {
    routes.push_back(std::string("SessionDiscard ") + (store ? "true" : "false"));
  }
  std::string_view splashSceneName() const override { return "Splash"; }
  std::string_view menuSceneName() const override { return "Menu"; }
  std::string_view loadingSceneName() const override { return "LoadingScene"; }
  std::string_view levelsMenuSceneName() const override { return "LevelsMenu"; }
  std::string_view gameSceneName() const override { return "Game"; }
};

/// A normal level of one word, "CAT" along the first row, in a flow that records its routes.
class LevelFixture : public GameTest {
 protected:
  static constexpr auto kFlow = R"({"name": "Flow", "components": {"RecordingFlow": {}}})";
  /// The game scene's parts that the level's start needs, without the others' views.
  static constexpr auto kScene = R"(
    {"name": "Foreground", "components": {"FakeFadeCanvas_RenderText": {"FakeBackground": "Cover"},
                                          "Game_FakeFGManager": {"fakeBG": "."}},
     "children": [{"name": "Cover", "components": {"RawImage": {}}}]},
    {"name": "Controller", "components": {
       "GameController": {"myTM": ".", "PlayerBlocker": "/Blocker"}, "TimerManager": {},
       "GamePlayManager": {}}},
    {"name": "Blocker", "active": false})";

  LevelFixture() {
    static const bool registered = [] {
      engine::Types::Register<RecordingFlow>();
      return true;
    }();
    (void)registered;
    GameFlow_Template::SetGameType(GameType::Normal);
    GameController::GameStartedFirstTime = false;
    TimerManager::TimerIsActive = false;
    HintsManager_NewLayout::Initialized = true;
  }

  /// Loads the flow with a fresh profile and a started level, whose ID is `levelID`.
  RecordingFlow& LoadFlow(int levelID = 3) {
    LoadObjects(kFlow);
    auto& flow = At<RecordingFlow>("Flow");
    flow.Profile = std::make_shared<Profile>();
    flow.Profile->Level1Choice = ProfileLevel1ChosenEnum::Yes;
    // As the game ships: no levels map.
    flow.gameBehaviour->UseMenuLevels = false;
    flow.CurrentSession = MakeSession(levelID);
    return flow;
  }

  static std::shared_ptr<LevelSession> MakeSession(int levelID) {
    auto session = std::make_shared<LevelSession>();
    session->Parameters.ID = levelID;
    session->NewSession = false;
    session->puzzle = std::make_shared<Puzzle>();
    // Its letters entered the board on an earlier visit.
    session->puzzle->defaultLetterState = LetterState::Active;
    // There is no dictionary here to find hidden words in.
    session->puzzle->PuzzleParameters.Hidden = -1;
    auto word = std::make_shared<Word>(IntVector{0, 0}, IntVector{2, 0});
    word->value = "CAT";
    session->puzzle->Words.push_back(word);
    return session;
  }

  /// Loads the game scene's parts, with these entries beside them.
  void LoadLevel(const std::string& more = "") {
    LoadObjects(more.empty() ? std::string(kScene) : std::string(kScene) + "," + more);
  }

  static RecordingFlow& Flow() { return At<RecordingFlow>("Flow"); }
  static GameController& Controller() { return At<GameController>("Controller"); }
  static bool Blocked() { return At("Blocker").IsActive(); }
};

}  // namespace game
