/*
 * Lets the player change sound, music, notifications and language. Initialize reads the switches
 * into temporary copies, the buttons flip those copies and their ticks, and CommitChanges writes
 * them to the player's settings and the sound system. The language takes another path: it is
 * applied and stored at once, and a change may restart the level on closing. ClosePopUp runs the
 * exit animation, if there is one, and then Finished, which commits, hides the panel and tells
 * DoOnClose. The flag Active guards the switches and the closing; Initialize clears it, so they do
 * nothing until it is set.
 */
#include "screens/Settings/SettingsPanelController.h"

#include <algorithm>

#include "Ads/CMP/ZelkorCMPManager.h"
#include "Ads/Core/AdManager.h"
#include "Ads/Core/BannerCloser.h"
#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Phrase.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/TimeRegionSystem/TickController.h"
#include "daily/Share/Share.h"
#include "engine/objects/Object.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Text.h"
#include "gameplay/Session/LevelSession.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Localization/Localization.h"
#include "ui/Toasts/Toast.h"

namespace game {
namespace {

/// Every check of the ad pacing, showing included.
constexpr int kAllChecks = 63;

// Null until there is a flow with a profile. The getters below then answer full volume and
// notifications on, and the setters drop the value. The pointer leads into the profile, so ask for
// it anew each time and do not keep it.
PlayerConfig* Config() {
  const auto flow = GameFlow_Template::i();
  return flow && flow->Profile ? &flow->Profile->Settings : nullptr;
}

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// A language with no case here gives an empty text, so one added to PossibleLanguages needs a case
// as well.
std::string SettingsPanelController::GetLanguageString(Language language) {
  using enum Language;
  switch (language) {
    case Arabic:
      return "العربية";
    case Chinese:
    case ChineseSimplified:
      return "中国人";
    case Dutch:
      return "NEDERLANDSE";
    case English:
      return "ENGLISH";
    case French:
      return "FRANÇAIS";
    case German:
      return "DEUTSCH";
    case Greek:
      return "ΕΛΛΗΝΙΚΑ";
    case Italian:
      return "ITALIANO";
    case Japanese:
      return "日本語";
    case Korean:
      return "한국어";
    case Norwegian:
      return "NORSK";
    case Portuguese:
      return "PORTUGUÊS";
    case Romanian:
      return "LIMBA ROMANA";
    case Russian:
      return "русский";
    case Spanish:
      return "ESPAÑOL";
    case Swedish:
      return "SVENSKA";
    case Ukrainian:
      return "УКРАЇНА";
    default:
      return "";
  }
}

float SettingsPanelController::MasterSoundVol() const {
  const PlayerConfig* config = Config();
  return config ? config->MasterSoundVolume() : 1;
}
void SettingsPanelController::MasterSoundVol(float volume) {
  if (PlayerConfig* config = Config()) config->SetMasterSoundVolume(volume);
}
float SettingsPanelController::MasterMusicVol() const {
  const PlayerConfig* config = Config();
  return config ? config->MasterMusicVolume() : 1;
}
void SettingsPanelController::MasterMusicVol(float volume) {
  if (PlayerConfig* config = Config()) config->SetMasterMusicVolume(volume);
}
bool SettingsPanelController::UseNotifications() const {
  const PlayerConfig* config = Config();
  return config ? config->UseNotifications : true;
}
void SettingsPanelController::UseNotifications(bool use) {
  if (PlayerConfig* config = Config()) config->UseNotifications = use;
}

Language SettingsPanelController::CurrentLanguage() { return Localization::SelectedLanguage(); }

// Takes effect at once and does not wait for CommitChanges, so closing the panel is too late to
// take it back.
void SettingsPanelController::CurrentLanguage(Language language) {
  Localization::ChangeLanguage(language);
  if (PlayerConfig* config = Config()) config->ChosenLanguage = language;
}

void SettingsPanelController::Initialize() {
  Changed = false;
  Active = false;
  BackToMenu = false;
  // Noted before the player can touch the language buttons, as the language the panel was opened
  // with.
  initialLanguage = CurrentLanguage();
  SetActive(SoundObject, true);
  SetActive(MusicObject, true);
  SetActive(NotObject, true);

  // A switch is on or off; a volume in between reads as the nearer of the two.
  tempSound = MasterSoundVol() >= 0.5f;
  // The rounded volume is stored straight away: 0.3 becomes 0 and 0.5 becomes 1, even if no switch
  // is touched.
  MasterSoundVol(tempSound ? 1 : 0);
  tempMusic = MasterMusicVol() >= 0.5f;
  MasterMusicVol(tempMusic ? 1 : 0);
  tempNot = UseNotifications();

  ShowLanguage();
  // The ticks take their places instantly here; the buttons pass false for a visible change.
  ChangeMusicUI(tempMusic, true);
  ChangeSoundUI(tempSound, true);
  ChangeNotUI(tempNot, true);
  SetActive(Privacy_GO, ZelkorCMPManager::IsOnDemandPopUpAvalaible());
  const auto flow = GameFlow_Template::i();
  SetActive(BackToMenuButton, flow && flow->isGameScene());

  // Stopping the earlier task first leaves a single one running when Initialize comes again.
  bannerCloser.Stop();
  bannerCloser = Start(KeepBannerHidden());
}

void SettingsPanelController::OnOpened() {
  // ClosePopUp makes the matching call back to the last scene, with the same checks.
  AdManager::AdCheck_SetScene("SETTINGS", kAllChecks);
  SettingsPanelController_Template::OnOpened();
}

// Covers a panel that is switched off without going through ClosePopUp.
void SettingsPanelController::OnDisabled() { bannerCloser.Stop(); }

void SettingsPanelController::ChangeSoundUI(bool active, bool instant) {
  if (SoundTick) SoundTick->SetTo(active, instant);
}
void SettingsPanelController::ChangeMusicUI(bool active, bool instant) {
  if (MusicTick) MusicTick->SetTo(active, instant);
}
void SettingsPanelController::ChangeNotUI(bool active, bool instant) {
  if (NotTick) NotTick->SetTo(active, instant);
}

// Only the copy and its tick change here. The setting is stored at once with autoCommit, and
// otherwise when Finished commits. The music and notification buttons work the same way.
void SettingsPanelController::Button_Sound() {
  if (!Active) return;
  tempSound = !tempSound;
  ChangeSoundUI(tempSound, false);
  Changed = true;
  if (autoCommit) CommitChanges();
}

void SettingsPanelController::Button_Music() {
  if (!Active) return;
  tempMusic = !tempMusic;
  ChangeMusicUI(tempMusic, false);
  Changed = true;
  if (autoCommit) CommitChanges();
}

void SettingsPanelController::Button_Not() {
  if (!Active) return;
  tempNot = !tempNot;
  ChangeNotUI(tempNot, false);
  Changed = true;
  if (autoCommit) CommitChanges();
}

void SettingsPanelController::CommitChanges() {
  // Changed stays set until the next Initialize, so after an autoCommit the closing writes the
  // same values once more.
  if (!Changed) return;
  MasterMusicVol(tempMusic ? 1 : 0);
  MasterSoundVol(tempSound ? 1 : 0);
  UseNotifications(tempNot);
  if (auto* sound = SoundSystem::i()) {
    sound->MasterSoundVolume(MasterSoundVol());
    sound->MasterMusicVolume(MasterMusicVol());
  }
}

void SettingsPanelController::Button_ChangeLanguage(bool forward) {
  const auto at = std::ranges::find(PossibleLanguages, CurrentLanguage());
  // A current language outside the list leaves everything as it is. An empty list ends here too,
  // so the remainder below never divides by zero.
  if (at == PossibleLanguages.end()) return;
  const auto count = static_cast<std::ptrdiff_t>(PossibleLanguages.size());
  // Stepping back adds count - 1 instead of taking 1 away, because the remainder of a negative
  // number is negative in C++. With three languages, back from index 0 gives (0 + 2) % 3 = 2, and
  // forward from index 2 gives (2 + 1) % 3 = 0.
  const std::ptrdiff_t index = (at - PossibleLanguages.begin() + (forward ? 1 : count - 1)) % count;
  CurrentLanguage(PossibleLanguages[static_cast<std::size_t>(index)]);
  ShowLanguage();
}

void SettingsPanelController::ShowLanguage() {
  if (LanguageText) LanguageText->text = GetLanguageString(CurrentLanguage());
}

void SettingsPanelController::UpdateGDPR() { ZelkorCMPManager::OnDemandRuleUpdate(); }

void SettingsPanelController::DoShare() { Share::DoShareTEXT(); }

void SettingsPanelController::ClosePopUp_BackToMenu() {
  // Only a close that is taken may send the player to the menu.
  if (!Active) return;
  // Set before closing, because without an animator Finished runs inside ClosePopUp and passes
  // this flag on.
  BackToMenu = true;
  ClosePopUp();
}

void SettingsPanelController::ClosePopUp() {
  if (!Active) return;
  // Closing is once: a second tap while the panel leaves must not restart the level again.
  Active = false;
  bannerCloser.Stop();
  OnClose_UI.Emit();
  AdManager::AdCheck_SetToLastScene(kAllChecks);
  const auto flow = GameFlow_Template::i();
  // The calendar scene is entered again after a change of language, whatever discardSession says;
  // that flag only matters for a level in the game scene.
  if (LangChanged() && GameFlow_Challenge::isCalendarScene()) {
    if (auto* challenge = GameFlow_Challenge::i()) challenge->ChangeSceneToCalendarScene();
  }
  // RestartInNewLanguage uses the flow without a check of its own and relies on the one made here.
  if (discardSession && LangChanged() && flow && flow->isGameScene()) RestartInNewLanguage();

  // The animation may outlast the panel. The handle is tested when the callback runs, which then
  // does nothing if the panel is gone.
  const engine::Handle<SettingsPanelController> self(this);
  auto finished = [self] {
    if (self) self->Finished();
  };
  if (UI_Animator && UI_Animator->myAnimator()) {
    UI_Animator->StartExitAnimation(finished);
  } else {
    // With nothing to animate the closing completes before ClosePopUp returns.
    finished();
  }
}

// The settings are stored and the panel is hidden before DoOnClose is told, so its listeners find
// both done.
void SettingsPanelController::Finished() {
  CommitChanges();
  Owner().SetActive(false);
  DoOnClose.EmitOnce(BackToMenu);
}

// Replaces the running level according to its game type. Where a session is given up, it is marked
// PlayerCannotWin before it is discarded, and `store` carries the game's choice about keeping
// aborted levels in the history. The new language is already in force by now.
void SettingsPanelController::RestartInNewLanguage() {
  const auto flow = GameFlow_Template::i();
  const bool store = flow->gameBehaviour->SaveAbortedLevelsOnHistory;
  switch (GameFlow_Template::gameType()) {
    case GameType::Normal:
      if (flow->CurrentSession) flow->CurrentSession->PlayerCannotWin = true;
      flow->SessionDiscard(store);
      flow->GoToGame(-1, LoadingMode::Sync);
      break;
    case GameType::Multiplayer:
      // A multiplayer level is not restarted: the player gets a message, and the language stays
      // changed.
      Toast::ShowToast(Localization::Translate("<LANGERRORMM>"));
      break;
    case GameType::Calendar:
      if (auto* challenge = GameFlow_Challenge::i()) {
        // Held in a local because the level and year are still read from it after the discard, to
        // open the same challenge again.
        const auto session = challenge->ChallengeSession();
        session->PlayerCannotWin = true;
        challenge->SessionDiscard(store);
        challenge->GoToChallenge(session->CalLevelID, session->CalYear, LoadingMode::Sync);
      }
      break;
    case GameType::Custom:
      if (auto* custom = GameFlow_CustomGame::i()) {
        const auto session = custom->CustomSession();
        session->PlayerCannotWin = true;
        custom->SessionDiscard(store);
        // The new game takes its CustomGameDiff from the session just discarded.
        custom->GoToNewCustomGame(session->CustomGameDiff);
      }
      break;
    case GameType::Phrase:
      if (auto* phrase = GameFlow_Phrase::i()) {
        // Asks about the language just chosen. If phrases do not support it there is no level to
        // restart, and the player goes to the menu instead.
        if (GameFlow_Phrase::isCurrentLanguageSupported()) {
          phrase->PhraseSession()->PlayerCannotWin = true;
          phrase->SessionDiscard(store);
          phrase->GoToNewPhraseGame(LoadingMode::Sync);
        } else {
          flow->BackToMenu(false);
        }
      }
      break;
    // Other types, RadaLink among them, keep their session as it is.
    default:
      break;
  }
}

void SettingsPanelController::ListFields(engine::FieldList& list) {
  SettingsPanelController_Template::ListFields(list);
  list("TitleText", TitleText);
  list("autoCommit", autoCommit);
  list("discardSession", discardSession);
  list("SoundObject", SoundObject);
  list("SoundTick", SoundTick);
  list("MusicObject", MusicObject);
  list("MusicTick", MusicTick);
  list("NotObject", NotObject);
  list("NotTick", NotTick);
  list("Privacy_GO", Privacy_GO);
  list("BackToMenuButton", BackToMenuButton);
  list("LanguageText", LanguageText);
  list("PossibleLanguages", PossibleLanguages);
  list("OnClose_UI", OnClose_UI);
}

void SettingsPanelController::ListActions(engine::ActionTable& table) {
  SettingsPanelController_Template::ListActions(table);
  table("Button_Sound", this, &SettingsPanelController::Button_Sound);
  table("Button_Music", this, &SettingsPanelController::Button_Music);
  table("Button_Not", this, &SettingsPanelController::Button_Not);
  table("Button_ChangeLanguage", this, &SettingsPanelController::Button_ChangeLanguage);
  table("UpdateGDPR", this, &SettingsPanelController::UpdateGDPR);
  table("DoShare", this, &SettingsPanelController::DoShare);
  table("ClosePopUp", this, &SettingsPanelController::ClosePopUp);
  table("ClosePopUp_BackToMenu", this, &SettingsPanelController::ClosePopUp_BackToMenu);
}

}  // namespace game
