#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/records/Record.h"

namespace game {

/// A map that keeps the order of insertion and can be stored. Its stored form is two parallel
/// lists, {"_keys": [...], "_values": [...]}; the game's own content may write {"key": value, ...}.
///
/// Keys need <. Adding or removing a pair moves the others, as in a vector.
template <class TKey, class TValue>
class SerializableDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;

  SerializableDictionary() = default;
  SerializableDictionary(std::initializer_list<Pair> pairs) {
    for (const auto& [key, value] : pairs) Add(key, value);
  }

  int Count() const { return static_cast<int>(pairs_.size()); }
  auto begin() const { return pairs_.begin(); }
  auto end() const { return pairs_.end(); }
  std::vector<TKey> Keys() const { return Column(&Pair::first); }
  std::vector<TValue> Values() const { return Column(&Pair::second); }

  bool ContainsKey(const TKey& key) const { return places_.contains(key); }
  bool Contains(const Pair& pair) const { return std::ranges::find(pairs_, pair) != end(); }
  /// Null if the key is missing.
  const TValue* TryGetValue(const TKey& key) const {
    const auto found = places_.find(key);
    return found == places_.end() ? nullptr : &pairs_[found->second].second;
  }
  TValue* TryGetValue(const TKey& key) {
    return const_cast<TValue*>(std::as_const(*this).TryGetValue(key));
  }
  /// Throws std::out_of_range if the key is missing.
  const TValue& At(const TKey& key) const {
    if (const TValue* value = TryGetValue(key)) return *value;
    throw std::out_of_range("the dictionary has no such key");
  }
  TValue& At(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).At(key)); }

  /// Throws std::invalid_argument if the key is there already.
  void Add(TKey key, TValue value) {
    if (ContainsKey(key)) throw std::invalid_argument("the dictionary has that key already");
    Set(std::move(key), std::move(value));
  }
  /// Inserts or overwrites.
  TValue& Set(TKey key, TValue value) {
    if (TValue* present = TryGetValue(key)) return *present = std::move(value);
    places_.emplace(key, pairs_.size());
    return pairs_.emplace_back(std::move(key), std::move(value)).second;
  }

  bool Remove(const TKey& key) {
    const auto removed = places_.extract(key);
    if (!removed) return false;
    pairs_.erase(begin() + removed.mapped());
    for (auto& [other, place] : places_) {
      if (place > removed.mapped()) --place;
    }
    return true;
  }
  /// Only if the value matches too.
  bool RemovePair(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
  void Clear() { *this = {}; }

  bool operator==(const SerializableDictionary&) const = default;

 private:
  template <class T>
  std::vector<T> Column(T Pair::*member) const {
    std::vector<T> column;
    column.reserve(pairs_.size());
    for (const Pair& pair : pairs_) column.push_back(pair.*member);
    return column;
  }

  std::vector<Pair> pairs_;
  /// Where each key is among the pairs.
  std::map<TKey, std::size_t> places_;
};

}  // namespace game

template <class TKey, class TValue>
struct engine::Codec<game::SerializableDictionary<TKey, TValue>> {
  using Dictionary = game::SerializableDictionary<TKey, TValue>;

  static void Read(Dictionary& dictionary, const Json& json, const ReadContext& context) {
    const bool authored = context.RejectsUnknownMembers() && !json.Find("_keys");
    authored ? ReadMembers(dictionary, json, context) : ReadLists(dictionary, json, context);
  }

  static void Write(const Dictionary& dictionary, JsonWriter& writer) {
    Lists lists{dictionary.Keys(), dictionary.Values()};
    Codec<Lists>::Write(lists, writer);
  }

  static void Copy(Dictionary& to, const Dictionary& from, const CopyMap& map) {
    to.Clear();
    for (const auto& [key, value] : from) CopyValue(to.Set(key, {}), value, map);
  }

 private:
  struct Lists {
    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;

    void ListFields(FieldList& list) {
      list("_keys", keys);
      list("_values", values);
    }
  };

  /// Lists that do not match are no error: later pairs overwrite earlier ones, missing values are
  /// blank, and with a list missing the dictionary stays as it was.
  static void ReadLists(Dictionary& dictionary, const Json& json, const ReadContext& context) {
    Lists lists;
    ReadValue(lists, json, context);
    if (!lists.keys || !lists.values) return;
    lists.values->resize(lists.keys->size());
    dictionary.Clear();
    for (std::size_t i = 0; i < lists.keys->size(); ++i) {
      dictionary.Set(std::move((*lists.keys)[i]), std::move((*lists.values)[i]));
    }
  }

  static void ReadMembers(Dictionary& dictionary, const Json& json, const ReadContext& context) {
    dictionary.Clear();
    for (const auto& member : json.AsObject()) {
      Within(member.first, [&] {
        TKey key{};
        ReadValue(key, KeyOf(member), context);
        if (dictionary.ContainsKey(key)) member.second.Fail("this key is given twice");
        ReadValue(dictionary.Set(std::move(key), {}), member.second, context);
      });
    }
  }

  /// A member's name, as the text, the number or the enumerator's name that it stands for.
  static Json KeyOf(const Json::Members::value_type& member) {
    const auto number = ParseNumber<std::int64_t>(member.first);
    Json key = number && !std::is_same_v<TKey, std::string> ? Json(*number) : Json(member.first);
    key.SetOrigin(member.second.Origin());
    return key;
  }
};
