/*
 * Turns timer events into what the player sees: two texts, an outline colour, an animation state,
 * a sound and a low-time panel. Each update first asks the session whether the player continued
 * after losing; if so the infinity sign replaces the number and nothing else runs. Otherwise the
 * seconds left are compared with a remote threshold, and the result picks the warning or the
 * normal look. The widgets are optional, so each is tested before use.
 */
#include "gameplay/Timer/TimerUI.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/text/Text.h"
#include "engine/text/TextEffects.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Session/LevelSession.h"
#include "gameplay/Timer/TimerEvents.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

void TimerUI::RegisterListeners() {
  GC_Satellite::RegisterListeners();
  GEvent_Game_TimerUpdate::RegisterListener(this, &TimerUI::OnTimerUpdate);
  Controller::GEvent_Game_Lose_PlayerContinues::RegisterListener(this, &TimerUI::OnPlayerContinues);
  GEvent_Game_DisableTimer::RegisterListener(this, &TimerUI::OnDisable);
}

// Mirrors RegisterListeners: an event added there needs its removal here.
void TimerUI::UnRegisterListeners() {
  GC_Satellite::UnRegisterListeners();
  GEvent_Game_TimerUpdate::UnregisterListener(this, &TimerUI::OnTimerUpdate);
  Controller::GEvent_Game_Lose_PlayerContinues::UnregisterListener(this,
                                                                   &TimerUI::OnPlayerContinues);
  GEvent_Game_DisableTimer::UnregisterListener(this, &TimerUI::OnDisable);
}

void TimerUI::ListFields(engine::FieldList& list) {
  list("timerText", timerText);
  list("whiteTimerText", whiteTimerText);
  list("Outline", Outline);
  list("TimerAnimator", TimerAnimator);
  list("NormalOutlineColor", NormalOutlineColor);
  list("LowtimeColorOutlineColor", LowtimeColorOutlineColor);
  list("NoTime_Panel", NoTime_Panel);
}

void TimerUI::OnTimerUpdate(const GEvent_Game_TimerUpdate& event) {
  const auto session = currentSession();
  if (session && session->PlayerContinuedAfterLose) {
    ShowInfinity();
    return;
  }
  // Clamped so that a late update shows 0, not a negative number: 60 - 62 gives 0.
  const int remaining = std::max(0, event.maxTime - event.currentTime);
  Show(std::to_string(remaining));
  const auto settings = RemoteConfigManager::GamePlaySettings();
  // Without settings the threshold is 0, so just the final value 0 counts as low.
  const int threshold = settings ? settings->LOW_TIME_THRESHOLD : 0;
  const bool low = remaining <= threshold;
  if (NoTime_Panel) NoTime_Panel->SetActive(low);
  // A hint takes the animator for itself and leaves `last` alone, so the next plain update with
  // this value can still play the warning.
  if (event.isHint) {
    PlayState("Hint");
    SetOutline(low ? LowtimeColorOutlineColor : NormalOutlineColor);
  } else if (low) {
    // Once for each value shown: a pause fires the same value again.
    if (remaining != last) {
      PlayState("LowTime");
      if (auto* sounds = SoundSystem::i()) sounds->PlayClipAlias("low_time");
      SetOutline(LowtimeColorOutlineColor);
      last = remaining;
    }
  } else {
    SetOutline(NormalOutlineColor);
  }
}

void TimerUI::OnPlayerContinues(const Controller::GEvent_Game_Lose_PlayerContinues&) {
  ShowInfinity();
}

void TimerUI::OnDisable(const GEvent_Game_DisableTimer&) { Owner().SetActive(false); }

void TimerUI::Show(const std::string& text) {
  if (timerText) timerText->text = text;
  if (whiteTimerText) whiteTimerText->text = text;
}

void TimerUI::ShowInfinity() {
  Show("∞");
  // Later updates return before they reach the panel, so a low-time panel that is showing has to
  // be hidden here.
  if (NoTime_Panel) NoTime_Panel->SetActive(false);
}

void TimerUI::SetOutline(engine::Color color) {
  if (Outline) Outline->color = color;
}

void TimerUI::PlayState(const char* state) {
  if (TimerAnimator) TimerAnimator->Play(state);
}

}  // namespace game
