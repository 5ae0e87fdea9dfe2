/*
 * Decides at start-up whether the what's-new pop-up opens, and finds the note it shows. A request
 * sets ShowPopUp, CheckNewVersion uses it up and keeps the ready callback in _cb, and the pop-up's
 * OnClose leads to the listener that calls it.
 */
#include "services/NewVersion/NewVersionManager.h"

#include <utility>

#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "services/NewVersion/NewVersion_PopUp.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

int NewVersionManager::MaxVersion() {
  const auto flow = GameFlow_Template::i();
  return flow ? flow->VersionCode() : -1;
}

void NewVersionManager::ShowNewVersionPopUp() {
  ShowPopUp = true;
  Trace::Log("Ads: IntInit ShowInitInterstitial = NewVersion is now False");
}

void NewVersionManager::CheckNewVersion(std::function<void()> p) {
  const bool show = std::exchange(ShowPopUp, false);
  if (show && PopUp_Template::i() && PopUp_Template::GetAdvancedPopUp(PopUpAlias)) {
    _cb = std::move(p);
    // Removing first keeps the listener from being added twice. Both it and _cb are in place
    // before the pop-up opens, so even an immediate close is heard.
    NewVersion_PopUp::OnClose.Remove(&NewVersionManager::newVersionPopUpClose_Listener);
    NewVersion_PopUp::OnClose.Add(&NewVersionManager::newVersionPopUpClose_Listener);
    PopUp_Template::ShowAdvancedPopUp(PopUpAlias);
    return;
  }
  // Nothing could ever close a pop-up that is not there, and the game would wait for it for ever.
  if (show) {
    Trace::LogError(std::string("NewVersion: no pop-up \"") + PopUpAlias +
                    "\" to show what is new; starting without it");
  }
  if (p) p();
}

int NewVersionManager::LastVersionInCSV() {
  int last = -1;
  // Gaps do not end the search: with a maximum of 5 and texts for 0, 2 and 4, the result is 4.
  for (int version = 0; version <= MaxVersion(); ++version) {
    if (Localization::KeyExists(VersionKey(version))) last = version;
  }
  return last;
}

std::string NewVersionManager::GetCurrentVersionText() {
  const std::string key = VersionKey(LastVersionInCSV());
  return Localization::KeyExists(key) ? Localization::Translate(key) : std::string();
}

std::string NewVersionManager::GetCurrentVersionTitle() {
  return "Version: 1." + std::to_string(LastVersionInCSV());
}

void NewVersionManager::newVersionPopUpClose_Listener() {
  NewVersion_PopUp::OnClose.Remove(&NewVersionManager::newVersionPopUpClose_Listener);
  // _cb is emptied before the call, so a repeated close cannot report ready twice.
  if (const auto ready = std::exchange(_cb, {})) ready();
}

}  // namespace game
