#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/Signal.h"

namespace game {

/// The base of an event of the bus: a record whose fields are its payload. Each class of event has
/// its own listeners, which are called in the order of registration.
///
///     GEvent_Game_TimerUpdate::RegisterListener(this, &TimerDisplay::OnTimerUpdate);
///
///     GEvent_Game_TimerUpdate event;
///     event.currentTime = seconds;
///     event.FireEvent();
template <class T>
class GEvent {
 public:
  /// Takes what engine::Signal::Add takes, for a listener that takes a `const T&`.
  template <class... Listener>
  static void RegisterListener(Listener... listener) {
    listeners_.Add(std::move(listener)...);
  }
  /// Takes what engine::Signal::Remove takes.
  template <class... Listener>
  static void UnregisterListener(Listener... listener) {
    listeners_.Remove(listener...);
  }

  /// Calls every listener before it returns; one's exception reaches the caller and ends the round.
  void FireEvent() {
    if (std::exchange(hasFired_, true)) {
      throw std::logic_error(
          "This event has already fired, to prevent infinite loops you can't refire an event");
    }
    listeners_.Emit(static_cast<const T&>(*this));
  }

  std::string Description;
  bool UserEvent = true;

 private:
  static inline engine::Signal<const T&> listeners_;

  bool hasFired_ = false;
};

}  // namespace game
