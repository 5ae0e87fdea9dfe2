#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/objects/Actions.h"
#include "engine/tasks/Task.h"
#include "screens/Settings/SettingsPanelController_Template.h"
#include "ui/Localization/Language.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class TickController;

/// The settings screen, the full-panel pop-up "SettingsPopUp": sound, music and notification
/// switches, the language, privacy and share, and in a level the way back to the menu.
class SettingsPanelController : public SettingsPanelController_Template {
 public:
  engine::Handle<engine::Object> TitleText;
  /// Apply each switch the moment it is pressed.
  bool autoCommit = true;
  /// After a change of language, start the running level anew in the new one.
  bool discardSession = true;
  engine::Handle<engine::Object> SoundObject;
  engine::Handle<TickController> SoundTick;
  engine::Handle<engine::Object> MusicObject;
  engine::Handle<TickController> MusicTick;
  engine::Handle<engine::Object> NotObject;
  engine::Handle<TickController> NotTick;
  engine::Handle<engine::Object> Privacy_GO;
  /// Shown only over a level.
  engine::Handle<engine::Object> BackToMenuButton;
  engine::Handle<engine::Text> LanguageText;
  /// In the order in which the arrows step through them.
  std::vector<Language> PossibleLanguages;
  /// A switch was pressed since the screen opened.
  bool Changed = false;
  bool tempSound = false;
  bool tempMusic = false;
  bool tempNot = false;
  Language initialLanguage = Language::English;
  /// Run when closing starts.
  engine::ActionList<> OnClose_UI;
  /// Called once after the panel has closed, with whether the player asked to go back to the
  /// menu; then cleared.
  static inline engine::Signal<bool> DoOnClose;
  /// The panel is closing through the back-to-menu button.
  bool BackToMenu = false;

  /// The name that the language calls itself; empty for one that the game has no name for.
  static std::string GetLanguageString(Language language);

  void Initialize() override;
  virtual void CommitChanges();
  virtual void UpdateGDPR();
  virtual void ChangeSoundUI(bool active, bool instant);
  virtual void ChangeMusicUI(bool active, bool instant);
  virtual void ChangeNotUI(bool active, bool instant);

  void Button_Sound();
  void Button_Music();
  void Button_Not();
  void Button_ChangeLanguage(bool forward);
  void DoShare();
  /// Ignored until the screen has come in, and once it has begun to close.
  void ClosePopUp() override;
  void ClosePopUp_BackToMenu();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnOpened() override;
  void OnDisabled() override;

 private:
  float MasterSoundVol() const;
  void MasterSoundVol(float volume);
  float MasterMusicVol() const;
  void MasterMusicVol(float volume);
  bool UseNotifications() const;
  void UseNotifications(bool use);
  static Language CurrentLanguage();
  static void CurrentLanguage(Language language);
  bool LangChanged() const { return CurrentLanguage() != initialLanguage; }

  void ShowLanguage();
  /// The level of the current game type, thrown away and begun again in the new language.
  void RestartInNewLanguage();
  void Finished();

  engine::TaskHandle bannerCloser;
};

}  // namespace game
