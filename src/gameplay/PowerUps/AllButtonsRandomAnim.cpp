/*
 * Counts timer updates without a written word and, when enough have passed, animates one button
 * drawn at random. Initialize gathers the buttons, subscribes and starts the Nudges task; the two
 * listeners only change `counter`, and the task watches it. Disabling ends both the subscriptions
 * and the task, so a new Initialize is needed to resume.
 */
#include "gameplay/PowerUps/AllButtonsRandomAnim.h"

#include "core/Extensions/Chance.h"
#include "core/TimeRegionSystem/TimeSystem.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/PowerUps/IHintButton_HasAnimation.h"
#include "gameplay/Timer/TimerManager.h"

namespace game {

// Null for a component that is gone as well as for one without the role, so callers need a single
// test.
IHintButton_HasAnimation* AllButtonsRandomAnim::Role(
    const engine::Handle<engine::Component>& component) {
  engine::Component* live = component.Get();
  return live ? live->As<IHintButton_HasAnimation>() : nullptr;
}

void AllButtonsRandomAnim::Initialize(const GEvent_GC_InitializeSatellites& event) {
  GC_Satellite::Initialize(event);
  ButtonsToAnimate.clear();
  Owner().ForEach(engine::Search::ActiveOnly, [&](engine::Object& object) {
    for (const auto& component : object.Components()) {
      if (component->IsEnabled() && component->As<IHintButton_HasAnimation>()) {
        ButtonsToAnimate.emplace_back(*component);
      }
    }
  });
  // Clears subscriptions of an earlier Initialize, so that a repeated setup does not count each
  // tick twice.
  Unsubscribe();
  GEvent_Data_WordWritten::RegisterListener(this, &AllButtonsRandomAnim::word_written);
  TimeSystem::OnTimerUpdate.Add(this, &AllButtonsRandomAnim::timerUpdate);
  if (ButtonsToAnimate.empty()) return;
  randomList = ButtonsToAnimate;
  // A task still running from an earlier setup carries on with the new lists; a second would share
  // its counter.
  if (!nudges_.Running()) nudges_ = Start(Nudges());
}

void AllButtonsRandomAnim::word_written(const GEvent_Data_WordWritten&) { counter = 0; }

void AllButtonsRandomAnim::timerUpdate(DateTime) {
  if (TimerManager::TimerIsActive) ++counter;
}

void AllButtonsRandomAnim::OnDisabled() {
  GC_Satellite::OnDisabled();
  Unsubscribe();
  nudges_.Stop();
  nudges_ = {};
}

void AllButtonsRandomAnim::Unsubscribe() {
  GEvent_Data_WordWritten::UnregisterListener(this, &AllButtonsRandomAnim::word_written);
  TimeSystem::OnTimerUpdate.Remove(this, &AllButtonsRandomAnim::timerUpdate);
}

engine::Task AllButtonsRandomAnim::Nudges() {
  counter = 0;
  while (true) {
    // Holds from a counter of 10 on.
    co_await engine::Until([this] { return counter > HINTS_ANIMATION_DELAY - 1; });
    // The counter is kept while the timer stands, so the wait's condition still holds; the frame's
    // pause keeps this loop from spinning.
    if (!TimerManager::TimerIsActive) {
      co_await engine::NextFrame();
      continue;
    }
    if (ButtonsToAnimate.empty()) co_return;
    if (randomList.empty()) randomList = ButtonsToAnimate;
    const int index = Extensions::RandomIndex(randomList);
    const auto drawn = randomList[static_cast<std::size_t>(index)];
    randomList.erase(randomList.begin() + index);
    // A button that is gone or cannot animate uses up its turn but leaves the counter alone, so
    // another is drawn in the next frame.
    if (IHintButton_HasAnimation* button = Role(drawn); button && button->CanAnimate()) {
      counter = 0;
      button->Animate();
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
