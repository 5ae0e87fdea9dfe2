#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "engine/objects/Component.h"

namespace game {

class Profile;

/// The home screen's controller: Back pressed twice leaves the app, and Play leads into a game.
class MenuController_Template : public engine::Component {
 public:
  bool BackToExit = true;
  std::string BackToExit_Localization_Key = "<BACKTOEXIT>";
  /// Seconds of real time for which a first press of Back waits for the second.
  float BackToExit_Time = 3;
  bool BackToExit_firstClick = false;

  /// The menu's controller, looked for when none is registered; null outside the menu.
  static MenuController_Template* i();
  static MenuController_Template* instance() { return i(); }

  virtual void PlayButtonClicked(int LevelIndex = -1);
  virtual void ShowNewProfile(const Profile& profile) = 0;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// What Back does on the menu, told whether a pop-up was open.
  void BackToExit_method(bool popUpOpen);

 private:
  engine::Task Disarm(float seconds);

  engine::TaskHandle disarming_;
  static inline engine::Handle<MenuController_Template> instance_;
};

}  // namespace game
