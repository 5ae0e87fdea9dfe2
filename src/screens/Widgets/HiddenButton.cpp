/*
 * Keeps a button in step with the hidden words found in the current session. The count comes from
 * the session at the start and after each hidden word, but from the last claimed amount once the
 * coins are given out. The panel's state travels as an event that this button both fires and
 * hears, so a change made elsewhere updates its colour and count as well.
 */
#include "screens/Widgets/HiddenButton.h"

#include <algorithm>
#include <string>

#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"

namespace game {

void HiddenButton::ListFields(engine::FieldList& list) {
  list("HiddenUnitsText", HiddenUnitsText);
  list("Button", Button);
  list("myImage", myImage);
  list("InactiveColor", InactiveColor);
  list("ActiveColor", ActiveColor);
}

void HiddenButton::ListActions(engine::ActionTable& table) {
  table("OpenPanel", this, &HiddenButton::OpenPanel);
}

bool HiddenButton::HiddenWordsOn() {
  const auto session = currentSession();
  // A missing session or puzzle counts as having no hidden words, which keeps the button hidden.
  return session && session->puzzle && session->puzzle->PuzzleParameters.HiddenActive();
}

int HiddenButton::Found() {
  const auto session = currentSession();
  return session ? session->GetHiddenUnits() : 0;
}

void HiddenButton::ShowIfFound() {
  if (Button) Button->SetActive(HiddenWordsOn() && Found() > 0);
}

void HiddenButton::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  UpdateText();
  ShowIfFound();
  // A new level starts from the closed look, whatever the last one left behind; no panel event is
  // fired for it.
  active = false;
  SetColor(false);
}

void HiddenButton::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_Data_WordWritten::RegisterListener(this, &HiddenButton::wordwritten_listener);
  GEvent_UI_GiveHiddenCoins::RegisterListener(this, &HiddenButton::giveHiddens_listener);
  GEvent_UI_Animation_HiddeCoinsMinusOne::RegisterListener(this, &HiddenButton::minusOne_listener);
  // The button's own OpenPanel fires this event too, so its tap also ends up in Button_clicked.
  GEvent_UI_HiddenPanel_PanelState::RegisterListener(this, &HiddenButton::Button_clicked);
}

void HiddenButton::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_Data_WordWritten::UnregisterListener(this, &HiddenButton::wordwritten_listener);
  GEvent_UI_GiveHiddenCoins::UnregisterListener(this, &HiddenButton::giveHiddens_listener);
  GEvent_UI_Animation_HiddeCoinsMinusOne::UnregisterListener(this,
                                                             &HiddenButton::minusOne_listener);
  GEvent_UI_HiddenPanel_PanelState::UnregisterListener(this, &HiddenButton::Button_clicked);
}

void HiddenButton::UpdateText() {
  // Overwrites any countdown in progress with the session's count.
  lastUpdate = Found();
  if (HiddenUnitsText) HiddenUnitsText->text = std::to_string(lastUpdate);
}

void HiddenButton::SetColor(bool open) {
  const engine::Color color = open ? ActiveColor : InactiveColor;
  if (myImage) myImage->color = color;
  if (HiddenUnitsText) HiddenUnitsText->color = color;
}

void HiddenButton::wordwritten_listener(const GEvent_Data_WordWritten& event) {
  // Wrong words and ordinary ones leave the hidden count as it is.
  if (!event.isCorrect || !event.isHidden) return;
  ShowIfFound();
  UpdateText();
}

void HiddenButton::giveHiddens_listener(const GEvent_UI_GiveHiddenCoins&) {
  // The text is left alone until a coin leaves: with 3 claimed, the first coin makes it show 2.
  lastUpdate = LevelSession::HiddenLastClaimedHidden;
}

void HiddenButton::minusOne_listener(const GEvent_UI_Animation_HiddeCoinsMinusOne&) {
  // Stops at zero, so surplus coin events can't show a negative count.
  lastUpdate = std::max(0, lastUpdate - 1);
  if (HiddenUnitsText) HiddenUnitsText->text = std::to_string(lastUpdate);
}

void HiddenButton::OpenPanel() {
  active = !active;
  // Listeners hear of the toggle only when there is something found to show.
  if (Found() > 0) {
    GEvent_UI_HiddenPanel_PanelState event;
    event.isActive = active;
    event.FireEvent();
  }
  SetColor(active);
}

void HiddenButton::Button_clicked(const GEvent_UI_HiddenPanel_PanelState& event) {
  // With nothing to show, the button is hidden and its colour, count and active flag stay as they
  // were.
  if (!HiddenWordsOn() || Found() == 0) {
    if (Button) Button->SetActive(false);
    return;
  }
  // The number gives way while the panel is open and returns when it closes. Taking the flag from
  // the event makes the next tap reverse the panel's real state, even if something else changed
  // it.
  if (HiddenUnitsText) HiddenUnitsText->Owner().SetActive(!event.isActive);
  SetColor(event.isActive);
  active = event.isActive;
}

}  // namespace game
