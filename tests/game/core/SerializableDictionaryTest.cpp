/*
 * Checks a dictionary that keeps its pairs in order and is stored as two parallel lists, one of
 * keys and one of values. Reading stored lists is lenient about lists that do not match, while
 * content read through a ContentContext may use plain member names and is held to stricter rules.
 */
#include <gmock/gmock.h>

#include "core/Screen/Orientation.h"
#include "core/SerializableDictionary.h"
#include "engine/scenes/ContentContext.h"

namespace game {
namespace {

using engine::FromJson;
using engine::ToJson;
using Counts = SerializableDictionary<std::string, int>;

TEST(SerializableDictionaryTest, PairsStayInTheOrderOfInsertion) {
  Counts counts{{"z", 1}, {"gone", 2}, {"a", 3}};
  // Set leaves an existing key in its place and appends a new one, which gives the order z, a, m.
  counts.Set("z", 4);
  counts.Set("m", 5);
  EXPECT_TRUE(counts.Remove("gone"));
  EXPECT_EQ(std::pair(counts.At("z"), counts.At("m")), std::pair(4, 5));
  // The value stored under "a" is 3, so this pair does not match and nothing is removed.
  EXPECT_FALSE(counts.RemovePair({"a", 0}));
  EXPECT_THROW(counts.Add("a", 6), std::invalid_argument);
  EXPECT_THROW(counts.At("gone"), std::out_of_range);
  EXPECT_EQ(ToJson(counts), R"({"_keys":["z","a","m"],"_values":[4,3,5]})");
  EXPECT_EQ(ToJson(Counts()), R"({"_keys":[],"_values":[]})");
}

TEST(SerializableDictionaryTest, StoredListsNeedNotMatch) {
  // A repeated key takes its last value, a missing value becomes 0 and a surplus one is dropped.
  // Two empty lists clear the dictionary, but when either list is absent the old content stays.
  const std::pair<const char*, Counts> cases[] = {
      {R"({"_keys": ["a", "b", "a"], "_values": [1, 2, 3]})", {{"a", 3}, {"b", 2}}},
      {R"({"_keys": ["a", "b"], "_values": [1]})", {{"a", 1}, {"b", 0}}},
      {R"({"_keys": ["a"], "_values": [1, 2]})", {{"a", 1}}},
      {R"({"_keys": [], "_values": []})", {}},
      {R"({"_values": [1]})", {{"before", 9}}},
      {R"({"_keys": ["a"]})", {{"before", 9}}},
  };
  for (const auto& [stored, expected] : cases) {
    Counts counts{{"before", 9}};
    ReadValue(counts, engine::Json::Parse(stored), engine::ReadContext());
    EXPECT_EQ(counts, expected) << stored;
  }
}

TEST(SerializableDictionaryTest, ContentMayWriteKeysAsMemberNames) {
  const engine::ContentContext content;
  using ByNumber = SerializableDictionary<int, int>;
  using BySide = SerializableDictionary<Orientation, int>;
  EXPECT_EQ(FromJson<Counts>(R"({"7": 1, "a": 2})", content), (Counts{{"7", 1}, {"a", 2}}));
  EXPECT_EQ(FromJson<ByNumber>(R"({"7": 1})", content).At(7), 1);
  EXPECT_EQ(FromJson<BySide>(R"({"Landscape": 1})", content).At(Orientation::Landscape), 1);
  EXPECT_THROW(FromJson<BySide>(R"({"Sideways": 1})", content), engine::DataError);
  // Here a repeated key is an error, unlike in the stored lists.
  EXPECT_THROW(FromJson<Counts>(R"({"a": 1, "a": 2})", content), engine::DataError);
}

}  // namespace
}  // namespace game
