/*
 * Lets a second press of Back quit the app and sends Play to the scene the game's settings choose.
 * While the component is enabled with BackToExit set, the flow's back signal calls
 * BackToExit_method; the first press arms it, and Disarm takes that back after BackToExit_Time.
 * Without a flow, Back is not heard and Play ends with a logged error.
 */
#include "screens/Menu/MenuController_Template.h"

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/Engine.h"
#include "engine/objects/World.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "screens/Menu/MenuController.h"
#include "services/Cookies/Cookies.h"
#include "ui/Localization/Localization.h"
#include "ui/Toasts/Toast.h"

namespace game {

MenuController_Template* MenuController_Template::i() {
  // An empty handle, as before OnCreated or after the menu is gone, starts a new search at each
  // call until one is found.
  if (!instance_) instance_ = engine::World::Find<MenuController>();
  return instance_.Get();
}

void MenuController_Template::OnCreated() {
  if (!instance_) instance_ = engine::Handle<MenuController_Template>(this);
  if (const auto flow = GameFlow_Template::i()) flow->MenuLoaded();
}

void MenuController_Template::OnEnabled() {
  if (!BackToExit) return;
  BackToExit_firstClick = false;
  if (const auto flow = GameFlow_Template::i()) {
    flow->OnAndroidBackButtonPress.Add(this, &MenuController_Template::BackToExit_method);
  }
}

void MenuController_Template::OnDisabled() {
  if (!BackToExit) return;
  if (const auto flow = GameFlow_Template::i()) {
    flow->OnAndroidBackButtonPress.Remove(this, &MenuController_Template::BackToExit_method);
  }
}

void MenuController_Template::BackToExit_method(bool popUpOpen) {
  if (popUpOpen) return;  // the pop-up takes the press
  if (BackToExit_firstClick) {
    engine::Engine::RequestQuit();
    return;
  }
  // With a time of 3 seconds, presses at 0 and 2 quit, while presses at 0 and 4 each arm anew.
  BackToExit_firstClick = true;
  // A wait left from an earlier press would clear this one too soon.
  disarming_.Stop();
  disarming_ = Start(Disarm(BackToExit_Time));
  Toast::ShowToast(Localization::TranslateNoError(BackToExit_Localization_Key));
}

engine::Task MenuController_Template::Disarm(float seconds) {
  co_await engine::RealSeconds(seconds);
  BackToExit_firstClick = false;
}

void MenuController_Template::PlayButtonClicked(int LevelIndex) {
  Cookies::CloseCookies();
  const auto flow = GameFlow_Template::i();
  if (!flow) {
    Trace::LogError("No se encontró una instancia de GameFlow\nEmpieza el juego desde el Splash!");
    return;
  }
  const GameBehaviour& behaviour = *flow->gameBehaviour;
  // In this branch LevelIndex is ignored: Play leads to GoToGame(-1) or to the levels menu.
  if (behaviour.UseMenuLevels) {
    if (behaviour.PlayButtonTakesToGame) {
      flow->GoToGame(-1);
    } else {
      flow->ChangeScene(flow->levelsMenuSceneName(), behaviour.MenuToMenuLevels_LoadingScreen);
    }
    return;
  }
  GameFlow_Template::SetGameType(GameType::Normal);
  // A LevelIndex of 4 is passed on as 4 with UseLevelSelector and as -1 without.
  flow->GoToGame_Internal(behaviour.UseLevelSelector ? LevelIndex : -1, false, 0, 0, false);
}

void MenuController_Template::ListFields(engine::FieldList& list) {
  list("BackToExit", BackToExit);
  list("BackToExit_Localization_Key", BackToExit_Localization_Key);
  list("BackToExit_Time", BackToExit_Time);
}

}  // namespace game
