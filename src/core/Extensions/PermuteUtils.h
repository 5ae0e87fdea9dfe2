#pragma once

#include <cstdint>
#include <vector>

#include "core/Extensions/Sequence.h"

/// Lazy sequences. Their inputs are containers or other sequences.
namespace game::PermuteUtils {

template <class Items>
std::vector<typename Items::value_type> ToList(Items items) {
  std::vector<typename Items::value_type> list;
  for (const auto& item : items) list.push_back(item);
  return list;
}

/// Both ends included.
inline Sequence<int> AllNumbersFromTo(int start, int end) {
  for (std::int64_t number = start; number <= end; ++number) co_yield static_cast<int>(number);
}

template <class First, class Second>
Sequence<typename First::value_type> Concat(First a, Second b) {
  for (const auto& item : a) co_yield item;
  for (const auto& item : b) co_yield item;
}

template <class Items>
Sequence<typename Items::value_type> AllExcept(Items input, int indexToSkip) {
  std::int64_t index = 0;
  for (const auto& item : input) {
    if (index++ != indexToSkip) co_yield item;
  }
}

/// Every way to line up `count` of the items, in the order of their positions: pq, pr, qp, qr...
template <class Items, class T = typename Items::value_type>
Sequence<std::vector<T>> Permute(Items list, int count) {
  const std::vector<T> items = ToList(std::move(list));
  if (count == 0) co_yield std::vector<T>();
  if (count <= 0 || count > std::ssize(items)) co_return;
  for (int i = 0; i < std::ssize(items); ++i) {
    for (const std::vector<T>& rest : Permute(AllExcept(items, i), count - 1)) {
      const std::vector<T> selection = ToList(Concat(std::vector<T>(1, items[i]), rest));
      co_yield selection;
    }
  }
}

}  // namespace game::PermuteUtils
