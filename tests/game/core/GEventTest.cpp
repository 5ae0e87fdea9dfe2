/*
 * Checks that listeners belong to one event class and that an event object can be fired once.
 */
#include <gmock/gmock.h>

#include "core/GEvent.h"

namespace game {
namespace {

// Each number makes a separate class with its own GEvent base, and so its own listeners.
template <int kKind>
struct Numbered : GEvent<Numbered<kKind>> {
  int value = 0;
};
using Ping = Numbered<0>;

struct Ear : engine::Tracked {
  void Hear(const Ping& event) { heard.push_back(event.value); }

  std::vector<int> heard;
};

template <class Event>
void Fire(int value) {
  Event event;
  event.value = value;
  event.FireEvent();
}

TEST(GEventTest, EachClassHasItsOwnListeners) {
  Ear ear;
  Ping::RegisterListener(&ear, &Ear::Hear);
  Ping::RegisterListener(&ear, &Ear::Hear);
  Fire<Ping>(1);
  Fire<Numbered<1>>(2);
  // Takes off one of the two registrations, so 3 is heard once.
  Ping::UnregisterListener(&ear, &Ear::Hear);
  Fire<Ping>(3);
  EXPECT_THAT(ear.heard, testing::ElementsAre(1, 1, 3));
}

TEST(GEventTest, AnEventFiresOnceEvenIfAListenerFails) {
  Ear ear;
  Ping::RegisterListener(&ear, [](const Ping&) { throw std::runtime_error("deaf"); });
  Ping::RegisterListener(&ear, &Ear::Hear);
  Ping event;
  EXPECT_THROW(event.FireEvent(), std::runtime_error);
  // The failed first try counts as the firing; the listener after the one that threw was not
  // reached.
  EXPECT_THROW(event.FireEvent(), std::logic_error);
  EXPECT_THAT(ear.heard, testing::IsEmpty());
}

}  // namespace
}  // namespace game
