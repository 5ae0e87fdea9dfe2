/*
 * Counts the charges behind a key and shows the count on a badge. The manager strips the stars
 * from its keys and hands each to `UpdateUI`, which asks `Balance` for the count and then either
 * hides the panel or fills in amount, multiplier and colours. This happens on start if so set, and
 * again at each chest event heard while the manager is enabled.
 */
#include "progression/Experience/ExtraExpMarker.h"

#include <algorithm>

#include "GameFlow/GameFlow_Phrase.h"
#include "daily/DailyChallenge/DailyChallengeBonusManager.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "progression/Rewards/ChestPopUpEvents.h"
#include "screens/ImageDictionary/ImageDictionary.h"

namespace game {

namespace {

// The daily bonus is no currency: it is ready or not, so it counts as 1 or 0 and needs no currency
// manager. For other keys a missing manager counts as 0.
int Balance(const std::string& key) {
  if (key == DailyChallengeBonusManager::BONUS_KEY)
    return DailyChallengeBonusManager::IsBonusReady() ? 1 : 0;
  const auto currencies = CurrencyManager_Template::i();
  if (!currencies) return 0;
  int count = currencies->GetCurrency(key);
  if (key == CurrencyManager::DOUBLE_CUSTOM_EXP && !GameFlow_Phrase::isCurrentLanguageSupported()) {
    // Phrase charges are counted in here: 2 custom and 3 phrase charges show as 5. The floor at 0
    // keeps a negative phrase balance from lowering the sum.
    count += std::max(currencies->GetCurrency(CurrencyManager::DOUBLE_PHRASE_EXP), 0);
  }
  return count;
}

}  // namespace

void ExtraExpMarker::UpdateUI(const std::string& CURR_KEY, bool forceEnable, bool showAmount) {
  const int count = Balance(CURR_KEY);
  if (count == 0 && !forceEnable) return ForceDisable();
  if (MainPanelGO) MainPanelGO->SetActive(true);
  if (AmountGO) AmountGO->SetActive(showAmount);
  if (Amount) Amount->text = std::to_string(count);
  if (MultiplerText)
    MultiplerText->text = CURR_KEY == DailyChallengeBonusManager::BONUS_KEY ? "x3" : "x2";
  if (ColorImageAsKey && MainImage) MainImage->color = ImageDictionary::GetColor(CURR_KEY);
  if (ColorTextAsKey && Amount) Amount->color = ImageDictionary::GetColor(CURR_KEY);
}

void ExtraExpMarker::ForceDisable() {
  if (MainPanelGO) MainPanelGO->SetActive(false);
}

void ExtraExpMarker::ListFields(engine::FieldList& list) {
  list("MainPanelGO", MainPanelGO);
  list("MainImage", MainImage);
  list("AmountGO", AmountGO);
  list("Amount", Amount);
  list("MultiplerText", MultiplerText);
  list("ColorImageAsKey", ColorImageAsKey);
  list("ColorTextAsKey", ColorTextAsKey);
}

void DoubleExpMarkerManager::Initialize() {
  for (const auto& [key, marker] : markers) {
    if (!marker || !marker->IsEnabled() || !marker->Owner().IsActiveInHierarchy()) continue;
    std::string plain = key;
    // The map needs distinct keys, so "KEY" and "KEY*" are two badges that both ask for the
    // balance of "KEY".
    std::erase(plain, '*');
    marker->UpdateUI(plain, false, true);
  }
}

void DoubleExpMarkerManager::OnStart() {
  if (UpdateOnStart) Initialize();
}

void DoubleExpMarkerManager::OnEnabled() {
  GEvent_ChestPopUp_Oppened::RegisterListener(this, &DoubleExpMarkerManager::OnChestOpened);
}

void DoubleExpMarkerManager::OnDisabled() {
  GEvent_ChestPopUp_Oppened::UnregisterListener(this, &DoubleExpMarkerManager::OnChestOpened);
}

void DoubleExpMarkerManager::ListFields(engine::FieldList& list) {
  list("UpdateOnStart", UpdateOnStart);
  list("markers", markers);
}

}  // namespace game
