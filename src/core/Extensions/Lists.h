#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Maths.h"

namespace game::Extensions {

/// Does nothing if an index is beyond the end; throws std::out_of_range for a negative one.
template <class T>
void SwapItems(std::vector<T>& myList, int from, int to) {
  if (from < std::ssize(myList) && to < std::ssize(myList)) {
    std::swap(myList.at(from), myList.at(to));
  }
}

/// The others keep their order. Throws std::out_of_range for an index outside the list.
template <class T>
void MoveToEndOfList(std::vector<T>& l, int index) {
  T moved = std::move(l.at(index));
  l.erase(l.begin() + index);
  l.push_back(std::move(moved));
}

/// A pointer or a handle: only what is held by one has an identity apart from its value.
template <class T>
concept Reference = requires(const T& reference) {
  *reference;
  reference == nullptr;
};

/// Whether both lead to the very same object.
template <Reference T>
bool Compare(const T& x, const T& y) {
  return x == y;
}

/// Where in `myList` each object of `CompareList` first appears; those that do not are skipped.
template <Reference T>
std::vector<int> ListOfIndexes(const std::vector<T>& myList, const std::vector<T>& CompareList) {
  std::vector<int> indexes;
  for (const T& sought : CompareList) {
    const auto found = std::ranges::find_if(myList, [&](const T& x) { return Compare(x, sought); });
    if (found != myList.end()) indexes.push_back(static_cast<int>(found - myList.begin()));
  }
  return indexes;
}

inline bool ContainsAprox(const std::vector<float>& l, float other) {
  return std::ranges::any_of(l, [=](float value) { return engine::Approximately(value, other); });
}

/// A difference of exactly `offset` counts.
inline bool ContainsAprox(const std::vector<float>& l, float other, float offset) {
  return std::ranges::any_of(l, [=](float value) { return std::abs(value - other) <= offset; });
}

}  // namespace game::Extensions
