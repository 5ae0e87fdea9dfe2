#pragma once

// Shared links rebuild their puzzles from a seed, so the order and the count of the draws made here
// must never change, not even to spare one whose result is certain.
//
// The plain operations draw from the main thread's shared generator. The "_System" ones draw from
// the caller's, or without one from a new generator seeded by the clock, and suit any thread.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace game::Extensions {

/// One draw for each position, the last one too.
template <class T>
void Shuffle_System(std::vector<T>& list, engine::Random& rnd) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const int other = rnd.Next(i, count);
    if (other != i) std::swap(list[i], list[other]);
  }
}

template <class T>
void Shuffle_System(std::vector<T>& list) {
  engine::Random rnd = engine::Random::FromClock();
  Shuffle_System(list, rnd);
}

template <class T>
void Shuffle(std::vector<T>& list) {
  Shuffle_System(list, engine::Random::Shared());
}

/// An index that `NonRepeat` does not hold, unless that is as long as the list; 0 for an empty
/// list.
template <class T>
int RandomIndex(const std::vector<T>& myList, const std::vector<int>& NonRepeat = {}) {
  if (myList.empty()) return 0;
  const auto draw = [&] { return engine::Random::Shared().Next(static_cast<int>(myList.size())); };
  int index = draw();
  if (NonRepeat.empty() || NonRepeat.size() >= myList.size()) return index;
  do {
    index = draw();
  } while (std::ranges::find(NonRepeat, index) != NonRepeat.end());
  return index;
}

/// 0 for an empty list.
template <class T>
int RandomIndex_System(const std::vector<T>& myList) {
  return engine::Random::FromClock().Next(static_cast<int>(myList.size()));
}

/// Throws std::out_of_range for an empty list.
template <class T>
T RandomItem(const std::vector<T>& myList, const std::vector<int>& NonRepat = {}) {
  return myList.at(RandomIndex(myList, NonRepat));
}

}  // namespace game::Extensions

/// Picks that take one draw, and from an empty list give the type's default without any.
namespace game::MusicExtensions {

template <class T>
T RandomItem_System(const std::vector<T>& list, engine::Random& rnd) {
  return list.empty() ? T{} : list[rnd.Next(static_cast<int>(list.size()))];
}

template <class T>
T RandomItem_System(const std::vector<T>& list) {
  engine::Random rnd = engine::Random::FromClock();
  return RandomItem_System(list, rnd);
}

template <class T>
T RandomItem(const std::vector<T>& list) {
  return RandomItem_System(list, engine::Random::Shared());
}

}  // namespace game::MusicExtensions
