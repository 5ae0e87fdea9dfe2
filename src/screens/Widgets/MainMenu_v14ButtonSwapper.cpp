/*
 * Picks which of two challenge and phrase button pairs the home screen shows. Init combines the
 * remote setting with the language's support for phrases and passes the result to ShowLayout. It
 * runs at creation and again at each language change heard while the component is enabled, when
 * the double experience markers are initialized after it.
 */
#include "screens/Widgets/MainMenu_v14ButtonSwapper.h"

#include "GameFlow/GameFlow_Phrase.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "progression/Experience/ExtraExpMarker.h"
#include "services/RemoteConfig/Models/GameFlowSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MainMenu_v14ButtonSwapper::ListFields(engine::FieldList& list) {
  list("doubleXPMarkerManager", doubleXPMarkerManager);
  list("challengeButton_big", challengeButton_big);
  list("challengeButton_smol", challengeButton_smol);
  list("phrasesButton_big", phrasesButton_big);
  list("phrasesButton_smol", phrasesButton_smol);
}

void MainMenu_v14ButtonSwapper::OnCreated() { Init(); }

void MainMenu_v14ButtonSwapper::OnEnabled() {
  // Removing first keeps a single subscription even if this runs twice without a disable between.
  Localization::OnLanguageChange.Remove(this, &MainMenu_v14ButtonSwapper::lang_changed);
  Localization::OnLanguageChange.Add(this, &MainMenu_v14ButtonSwapper::lang_changed);
}

void MainMenu_v14ButtonSwapper::OnDisabled() {
  Localization::OnLanguageChange.Remove(this, &MainMenu_v14ButtonSwapper::lang_changed);
}

void MainMenu_v14ButtonSwapper::Init() {
  const auto settings = RemoteConfigManager::GameFlow_Settings();
  const bool phrases = GameFlow_Phrase::isCurrentLanguageSupported();
  // Missing settings count as no swap. The swap also needs phrase support: with the setting at 1
  // and an unsupported language, the big challenge button shows alone.
  ShowLayout(settings && settings->MENU_SWAP_CHALLENGE_N_PHRASES > 0 && phrases, phrases);
}

void MainMenu_v14ButtonSwapper::ShowLayout(bool swap, bool phrasesInLanguage) {
  Show(challengeButton_big, !swap);
  Show(challengeButton_smol, swap);
  // This one looks at the swap alone, so a caller must not ask for a swap in a language without
  // phrases.
  Show(phrasesButton_big, swap);
  Show(phrasesButton_smol, !swap && phrasesInLanguage);
}

void MainMenu_v14ButtonSwapper::lang_changed(Language) {
  Init();
  // Comes after Init, so the markers are initialized with the new layout already showing.
  if (doubleXPMarkerManager) doubleXPMarkerManager->Initialize();
}

}  // namespace game
