#include "GameFlow/GameFlow_Template.h"

#include "core/Trace.h"
#include "engine/input/Input.h"
#include "engine/scenes/Scenes.h"
#include "progression/CurrencySystem/CurrencyManager_Template.h"
#include "puzzle/ScriptableBBDD/DBReader_Template.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

void GameFlow_Template::Initialize(std::shared_ptr<GameBehaviour> asset,
                                   const std::function<void()>& callback) {
  if (asset) {
    gameBehaviour = std::move(asset);
  } else {
    Trace::LogError("GF: settings/GameBehaviour.json is missing or broken");
  }
  Trace::Log("GF: Initialize...");
  LoadProfile();
  if (callback) callback();
}

void GameFlow_Template::LoadProfile() {
  const auto fresh = std::make_shared<game::Profile>(VersionCode());
  if (const auto currencies = CurrencyManager_Template::i()) {
    fresh->Currency = currencies->GetInitalCurrency_Dictionary();
  }
  Profile = fresh->Load();
  if (!Profile->FirstSave) Profile->Save();
}

void GameFlow_Template::ModifyProfile(const game::Profile& modifiedProfile) {
  const auto copy = std::make_shared<game::Profile>(modifiedProfile);
  Profile = copy;
  copy->Save();
  OnProfileChanged.Emit(*copy);
}

void GameFlow_Template::SaveAndQuit() {
  if (Profile) Profile->Save();
}

void GameFlow_Template::OnUpdate() {
  if (NoAndroidBack || !engine::Input::BackPressed()) return;
  OnAndroidBackButtonPress.Emit(PopUp_Template::IsAnyPopUpActive());
}

void GameFlow_Template::OnPauseChanged(bool paused) {
  if (paused) SaveAndQuit();
}

int GameFlow_Template::NumberOfLevels() {
  if (numberOfLevels_ < 0) numberOfLevels_ = DBReader_Template::GetMaxLevel();
  return numberOfLevels_;
}

bool GameFlow_Template::IsGameScene(std::string_view sceneName) const {
  return sceneName == gameSceneName();
}

bool GameFlow_Template::isGameScene() const { return IsGameScene(engine::Scenes::Active()); }

// Placeholders until the routes and the normal session are built.
void GameFlow_Template::ChangeScene(std::string_view, LoadingMode, std::function<void()>) {}
void GameFlow_Template::GoToGame(int, std::optional<LoadingMode>) {}
void GameFlow_Template::BackToMenu(bool) {}
void GameFlow_Template::BackToLevelsMenu(bool) {}
void GameFlow_Template::MenuLoaded() {}
void GameFlow_Template::LoadSession() {}
void GameFlow_Template::FinishSession(bool, std::optional<engine::Vec2>) {}
void GameFlow_Template::SessionDiscard(bool) {}
void GameFlow_Template::SessionDispose(bool, bool, std::optional<engine::Vec2>) {}
void GameFlow_Template::SetGameType(GameType type) { gameType_ = type; }

}  // namespace game
