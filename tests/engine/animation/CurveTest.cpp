/*
 * Tests Curve, the value over time that is read from JSON as an easing name, a plain number or a
 * list of keys.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/animation/Curve.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Easing, EachHasItsShapeAndExactEnds) {
  // Sampled at a quarter and three quarters. "in" is a cube, 0.25^3 = 0.016, and "out" mirrors it.
  // The back and spring shapes leave the range 0 to 1 on the way, while "step" stays at 0 until
  // the very end.
  const struct {
    const char* name;
    float early, late;
  } cases[] = {{"linear", 0.25f, 0.75f},
               {"in", 0.016f, 0.422f},
               {"out", 0.578f, 0.984f},
               {"in-out", 0.063f, 0.938f},
               {"soft-in", 0.076f, 0.617f},
               {"soft-out", 0.383f, 0.924f},
               {"soft-in-out", 0.146f, 0.854f},
               {"back-in", -0.064f, 0.183f},
               {"back-out", 0.817f, 1.064f},
               {"spring", 1.390f, 1.006f},
               {"step", 0, 0}};
  for (const auto& [name, early, late] : cases) {
    SCOPED_TRACE(name);
    const auto curve = FromJson<Curve>(Json(name).Dump());
    EXPECT_EQ(curve.At(0), 0);
    EXPECT_NEAR(curve.At(0.25f), early, 1e-3);
    EXPECT_NEAR(curve.At(0.75f), late, 1e-3);
    EXPECT_EQ(curve.At(1), 1);
  }
}

TEST(Curve, FollowsItsKeysAndHoldsItsEnds) {
  // An easing shapes the stretch that leads to its key: at 0.3, halfway from 4 to 12, "in" gives 4
  // + 8 * 0.125 = 5. Two keys at 0.4 make a jump, and the later one holds at that time. NaN reads
  // as the first key's value.
  const auto curve = FromJson<Curve>(R"([[0.2, 4], [0.4, 12, "in"], [0.4, 1], [2, 3]])");
  const std::pair<float, float> cases[] = {{NAN, 4},  {-1, 4},   {0.2f, 4}, {0.3f, 5},
                                           {0.4f, 1}, {1.2f, 2}, {2, 3},    {INFINITY, 3}};
  for (const auto& [at, value] : cases) EXPECT_NEAR(curve.At(at), value, 1e-5) << at;
  EXPECT_EQ(FromJson<Curve>(ToJson(curve)), curve);
  EXPECT_EQ(FromJson<Curve>("7").At(0.5f), 7);
}

TEST(Curve, RefusesBrokenContent) {
  // Times may repeat, as above, but never go back.
  const std::pair<const char*, const char*> cases[] = {{R"("sideways")", "use one of: linear"},
                                                       {"[]", "at least one key"},
                                                       {"[[1, 0], [0, 1]]", "out of order"},
                                                       {R"([[0, "NaN"]])", "not finite"},
                                                       {"[[0]]", "a key is"}};
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { FromJson<Curve>(bad.first); },
                ThrowsMessage<DataError>(HasSubstr(bad.second)));
  }
}

}  // namespace
}  // namespace engine
