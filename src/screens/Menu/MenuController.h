#pragma once

#include <functional>

#include "engine/objects/Actions.h"
#include "screens/Menu/MenuController_Template.h"
#include "ui/Localization/Language.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

/// This game's home screen: it keeps the banner away, covers the screen until the day's gift has
/// been offered, and opens the settings.
class MenuController : public MenuController_Template {
 public:
  engine::Handle<engine::Object> TournamentButtonGO;
  engine::Handle<engine::Text> ExtraTimeText;
  engine::Handle<engine::Object> myCanvas;
  /// Run once a pop-up opened from the menu has closed.
  engine::ActionList<> OnAPanelClose;

  /// Whether matches can be played; never yet.
  static bool DecideTournamentAvalability() { return false; }

  void PlayButtonClicked(int level_index = -1) override;
  void ShowNewProfile(const Profile&) override {}
  void ShowSettings();
  void OpenInfoRankPopUp();
  void TournamentButton();
  /// Covers (or uncovers) the screen within `time` seconds, then calls back.
  void Change_FG(bool active, float time, std::function<void(float)> onFinish = {});

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnCreated() override { MenuController_Template::OnCreated(); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnLanguageChanged(Language);
  void OnSettingsClosed(bool backToMenu);
  void WaitFrame(std::function<void()> act);
  engine::Task AfterAFrame(std::function<void()> act);
  void FirstFrame();

  engine::TaskHandle bannerCloser;
};

}  // namespace game
