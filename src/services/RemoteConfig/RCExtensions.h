#pragma once

#include <memory>

#include "core/SerializableDictionary.h"

namespace game::RCExtensions {

/// The key's record, which is made and entered first if there is none.
template <class TKey, class T>
std::shared_ptr<T> GetOrCreate(SerializableDictionary<TKey, std::shared_ptr<T>>& dic,
                               const TKey& key) {
  if (const auto* present = dic.TryGetValue(key)) return *present;
  return dic.Set(key, std::make_shared<T>());
}

}  // namespace game::RCExtensions
