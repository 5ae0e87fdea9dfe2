/*
 * Draws one calendar cell and answers its taps. Setting the cell up stores its day and the model's
 * state, then paints it. Later taps go by that stored state and not by the look, so a highlighted
 * cell still behaves as the open or won day it is. A tap plays its sound first and then hands the
 * stored day to the click action.
 */
#include "daily/DailyChallenge/DayButton.h"

#include <chrono>
#include <string>

#include "core/Trace.h"
#include "daily/DailyChallenge/CalendarStaticPanel.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/text/Text.h"
#include "screens/SoundFrameWork/SoundSystem.h"

namespace game {
namespace {

bool Locked(DayStateEnum state) {
  return state == DayStateEnum::LockedBehind || state == DayStateEnum::LockedAhead;
}

}  // namespace

void DayButton::Initialize(const CalendarDay_Week& day, bool currentChallenge,
                           CalendarClickAction clickAction) {
  _currentChallenge = currentChallenge;
  myState = day.State;
  if (NumberText) {
    // An empty cell holds the earliest date, so it reads 1; its table entries make it invisible.
    NumberText->text = useLevelIDForText
                           ? std::to_string(day.levelID)
                           : std::to_string(static_cast<unsigned>(day.Date.CalendarDate().day()));
  }
  // Only the look becomes `Selected`; `myState` keeps, say, `Unlocked`, so `Click` still lets the
  // day through.
  Show(_currentChallenge ? DayStateEnum::Selected : myState);
  ClickAction = std::move(clickAction);
  myDay = day;
  hasDay = true;
}

void DayButton::Show(DayStateEnum state) {
  SetText(state);
  SetBack(state);
}

void DayButton::SetText(DayStateEnum state) {
  if (!NumberText) return;
  const engine::Color* color = TextColors.TryGetValue(state);
  if (!color) color = TextColors.TryGetValue(DayStateEnum::Default);
  if (color) NumberText->color = *color;
}

void DayButton::SetBack(DayStateEnum state) {
  // The fallback covers a missing entry only: a state whose entry holds no image leaves the cell
  // without a background.
  const DayStateEnum key = BackGrounds.ContainsKey(state) ? state : DayStateEnum::Default;
  // Hiding comes before showing because two states may share one image, which would otherwise be
  // switched off again.
  for (const auto& [each, image] : BackGrounds) {
    if (image) image->Owner().SetActive(false);
  }
  const auto* shown = BackGrounds.TryGetValue(key);
  if (!shown || !*shown) return;
  (*shown)->Owner().SetActive(true);
  // Looked up by `state` and not by `key`, so a state that borrows the default image can still
  // have its own tint.
  const engine::Color* color = BackColors.TryGetValue(state);
  if (!color) color = BackColors.TryGetValue(DayStateEnum::Default);
  if (color) (*shown)->color = *color;
}

void DayButton::Click() {
  if (CalendarStaticPanel::AnimationHappening) return;
  if (myState == DayStateEnum::Default || myState == DayStateEnum::Empty) return;
  // Played before the locked check returns, so a locked day is still heard.
  PlayClickSound();
  if (Locked(myState)) return;
  if (!hasDay) {
    Trace::LogError("Calendar Error: DayButton myDay (cached) reference to my Day is null");
    return;
  }
  // The rows that only show days are drawn without an action.
  if (ClickAction) ClickAction(myDay);
}

void DayButton::PlayClickSound() {
  if (Locked(myState)) {
    PlaySound(Sound_Locked_Alias);
  } else if (myState == DayStateEnum::Unlocked || myState == DayStateEnum::Beated) {
    PlaySound(Sound_OK_Alias);
  }
}

void DayButton::PlaySound(const std::string& alias) {
  if (alias.empty()) return;
  if (auto* sound = SoundSystem::i()) sound->PlayClipAlias(alias);
}

void DayButton::OnClickRecievedFromOtherInstances(const CalendarDay_Week& day) {
  // Whole dates are compared, so a differing time of day does not matter.
  if (hasDay && day.Date.Date() == myDay.Date.Date()) {
    Show(myState == DayStateEnum::Beated ? DayStateEnum::Beated : DayStateEnum::Selected);
  } else {
    // This also takes the highlight off the challenge in progress, since `myState` does not hold
    // it.
    Show(myState);
  }
}

void DayButton::ListFields(engine::FieldList& list) {
  list("NumberText", NumberText);
  list("Sound_OK_Alias", Sound_OK_Alias);
  list("Sound_Locked_Alias", Sound_Locked_Alias);
  list("useLevelIDForText", useLevelIDForText);
  list("TextColors", TextColors);
  list("BackColors", BackColors);
  list("BackGrounds", BackGrounds);
}

void DayButton::ListActions(engine::ActionTable& table) { table("Click", this, &DayButton::Click); }

}  // namespace game
