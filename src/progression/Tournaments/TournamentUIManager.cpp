/*
 * Dresses a tournament panel from the references set on it. Initialize applies the whole look in
 * one pass and then shows the panel, while the other calls change the extra line or the panel's
 * visibility later. Each reference is tested before use, so a panel that lacks one skips that
 * part. FindExtraText looks the extra line up on first need and keeps it in the fields.
 */
#include "progression/Tournaments/TournamentUIManager.h"

#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "ui/Localization/LocalizationText.h"

namespace game {

void TournamentUIManager::Initialize(const std::string& title, const std::string& extraText,
                                     bool useOutline) {
  if (tournamentIconImg && tournamentIcon) tournamentIconImg->sprite = tournamentIcon;
  if (titleText && !title.empty()) {
    // The title is the tournament's own, as the remote value names it: shown as it stands.
    if (auto* translated = dynamic_cast<LocalizationText*>(titleText.Get())) {
      translated->Key.clear();
      translated->SetUntrustedText(title);
    } else {
      titleText->text = title;
    }
  }
  for (const auto& object : objectsToDeactivate) {
    if (object) object->SetActive(false);
  }
  // Runs after the deactivation, so an object in both lists ends up active.
  for (const auto& object : objectsToActivate) {
    if (object) object->SetActive(true);
  }
  if (titleGradient) {
    titleGradient->m_color1(color1);
    titleGradient->m_color2(color2);
  }
  Owner().SetActive(true);
  // Sets the text only: an empty one blanks the line but does not hide its object, unlike
  // SetExtraTextUI.
  SetExtraText(extraText);
  if (!myOutline) myOutline = Owner().Get<engine::TextOutline>();
  if (myOutline) myOutline->SetEnabled(useOutline);
}

void TournamentUIManager::FindExtraText() {
  if (ExtraText) return;
  if (!ExtraTextGO) {
    // The loop runs to the end, so the last child of that name wins.
    for (const auto& child : Owner().Children()) {
      if (child->name == "ExtraText") ExtraTextGO = *child;
    }
  }
  // Inactive objects count too, as the line may have been hidden before its text was first looked
  // up.
  if (ExtraTextGO)
    ExtraText = ExtraTextGO->GetInChildren<engine::Text>(engine::Search::IncludeInactive);
}

void TournamentUIManager::SetExtraText(const std::string& extraText) {
  FindExtraText();
  if (ExtraText) ExtraText->text = extraText;
}

void TournamentUIManager::SetExtraTextUI(const std::string& extraText) {
  if (extraText.empty()) return SetExtraTextGO(false);
  SetExtraTextGO(true);
  SetExtraText(extraText);
}

void TournamentUIManager::SetExtraTextGO(bool active) {
  FindExtraText();
  if (ExtraTextGO) {
    // Reached when only ExtraText was set, since FindExtraText then returns before it looks for
    // the object.
    ExtraTextGO->SetActive(active);
  } else if (ExtraText) {
    ExtraText->Owner().SetActive(active);
  }
}

void TournamentUIManager::Active(bool active) { Owner().SetActive(active); }

void TournamentUIManager::ListFields(engine::FieldList& list) {
  list("tournamentIcon", tournamentIcon);
  list("tournamentIconImg", tournamentIconImg);
  list("titleText", titleText);
  list("objectsToActivate", objectsToActivate);
  list("objectsToDeactivate", objectsToDeactivate);
  list("titleGradient", titleGradient);
  list("color1", color1);
  list("color2", color2);
  list("ExtraTextGO", ExtraTextGO);
  list("ExtraText", ExtraText);
  list("myOutline", myOutline);
}

}  // namespace game
