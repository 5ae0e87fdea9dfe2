#include <gmock/gmock.h>

#include <cfloat>

#include "engine/records/Record.h"

namespace engine {
namespace {

enum class Side { Left, Right = 5 };
EnumNames<Side> NamesOf(Side) { return {{"left", Side::Left}, {"right", Side::Right}}; }

struct Stamp {
  std::int64_t ticks = 0;
  /// Not stored; `ticks` carries it.
  int seconds = 0;

  void ListFields(FieldList& list) { list("ticks", ticks); }
  void BeforeWrite() { ticks = seconds * std::int64_t{10}; }
  void AfterRead() { seconds = static_cast<int>(ticks / 10); }
};

struct Entry {
  std::int64_t id = -1;

  void ListFields(FieldList& list) { list("id", id); }
};

struct Score : Entry {
  int points = 3;
  float share = 0;
  Side side = Side::Left;
  std::optional<std::vector<std::string>> tags;
  std::shared_ptr<Stamp> best;
  std::vector<Stamp> history;

  void ListFields(FieldList& list) {
    Entry::ListFields(list);
    list("points", points);
    list("share", share);
    list("side", side);
    list("tags", tags);
    list("best", best);
    list("history", history);
  }
};

TEST(Record, WritesBaseFieldsFirstAndRunsHooksAtAnyDepth) {
  Score score;
  score.id = 0x7FFF'FFFF'FFFF'FFFD;
  score.share = 0.1f;
  score.side = Side::Right;
  score.history = {{.seconds = 7}};
  const std::string text = ToJson(score);
  EXPECT_EQ(text, R"({"id":9223372036854775805,"points":3,"share":0.1,"side":5,"tags":null,)"
                  R"("best":null,"history":[{"ticks":70}]})");

  const auto read = FromJson<Score>(text);
  EXPECT_EQ(read.history.at(0).seconds, 7);
  EXPECT_EQ(ToJson(read), text);
}

TEST(Record, AbsentDiffersFromEmptyAndUnknownMembersAreSkipped) {
  const auto sparse = FromJson<Score>(R"({"novelty": [1], "points": null, "side": "right"})");
  EXPECT_EQ(sparse.points, 3);
  EXPECT_EQ(sparse.side, Side::Right);
  EXPECT_EQ(sparse.tags, std::nullopt);
  EXPECT_EQ(sparse.best, nullptr);

  const auto empty = FromJson<Score>(R"({"tags": [], "best": {}, "points": 4.0})");
  EXPECT_THAT(empty.tags, testing::Optional(testing::IsEmpty()));
  EXPECT_NE(empty.best, nullptr);
  EXPECT_EQ(empty.points, 4);
}

TEST(Record, EveryFloatReadsBack) {
  for (const float value : {0.1f, 1.0f / 3, 1e10f, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, INFINITY}) {
    EXPECT_EQ(FromJson<float>(ToJson(value)), value);
  }
  EXPECT_TRUE(std::isnan(FromJson<float>(ToJson(NAN))));
}

TEST(Record, ColoursAndVectorsReadBack) {
  EXPECT_EQ(FromJson<Color>(ToJson(Color{0.1f, 0.2f, 0.3f, 0.4f})),
            (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(FromJson<Vec2>(ToJson(Vec2{1, -2})), (Vec2{1, -2}));
  EXPECT_EQ(FromJson<Insets>(ToJson(Insets{1, 2, 3, 4})), (Insets{1, 2, 3, 4}));
}

TEST(Record, AValueThatDoesNotFitIsAnErrorThatNamesItsField) {
  const std::pair<const char*, const char*> cases[] = {
      {"null", "expected an object"},
      {R"({"points": "3"})", "points: expected a whole number"},
      {R"({"points": 2.5})", "points: expected a whole number"},
      {R"({"points": 2147483648})", "points: out of range"},
      {R"({"id": 9223372036854775808})", "id: expected a whole number"},
      {R"({"share": 1e39})", "share: out of range"},
      {R"({"side": "up"})", "side: unknown value \"up\"; use one of: left, right"},
      {R"({"history": [{}, {"ticks": []}]})", "history > 1 > ticks: expected a whole number"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { FromJson<Score>(each.first); },
                testing::ThrowsMessage<DataError>(testing::StrEq(each.second)));
  }
}

}  // namespace
}  // namespace engine
