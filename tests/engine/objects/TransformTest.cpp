#include "engine/graphics/Canvas.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TransformTest = support::EngineTest;

MATCHER_P2(IsAt, x, y, "") {
  return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}

Rect OnScreen(const Object& object) {
  return Screen::FromWorld().Bounds(object.transform.WorldBounds());
}

TEST_F(TransformTest, AnchorsFollowTheCanvasAtAnyScreenSize) {
  LoadObjects(R"({"name": "C", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
    {"name": "Bar", "anchor": "top-edge", "size": [0, 200], "position": [0, -20],
     "margin": [40, 0, 100, 0],
     "children": [{"name": "Icon", "anchor": "bottom-right", "size": 60}]}]})");
  EXPECT_THAT(OnScreen(At("C/Bar")).min, IsAt(20, 850));
  EXPECT_THAT(OnScreen(At("C/Bar")).max, IsAt(490, 950));
  EXPECT_THAT(OnScreen(At("C/Bar/Icon")).min, IsAt(460, 850));

  Screen::SetSize(360, 800);
  RunFrames();
  EXPECT_THAT(At("C").transform.size, IsAt(1080, 2400));
  EXPECT_THAT(OnScreen(At("C/Bar")).max, IsAt(360 - 100 / 3.0f, 800 - 20 / 3.0f));
  EXPECT_NEAR(At("C/Bar").transform.WorldBounds().Width() * 175, 940, 0.01);
}

TEST_F(TransformTest, KeepsItsPlaceInTheWorldUnderATurnedAndScaledParent) {
  LoadObjects(R"(
    {"name": "Arm", "position": [10, 0], "size": 100, "scale": 2, "rotation": 90,
     "children": [{"name": "Hand", "anchor": "fill", "margin": 10, "position": [5, 0]}]},
    {"name": "Shelf", "position": [-3, 8], "size": 7, "scale": 0.5})");
  Object& hand = At("Arm/Hand");
  hand.transform.position = {5, 0};
  EXPECT_THAT(hand.transform.WorldPosition(), IsAt(10, 10));
  hand.transform.SetWorldPosition({4, 0});
  EXPECT_THAT(hand.transform.LocalPosition(), IsAt(0, 3));

  const Rect before = hand.transform.WorldBounds();
  hand.SetParent(&At("Shelf"), Object::Keep::WorldPlace);
  EXPECT_THAT(hand.transform.WorldBounds().min, IsAt(before.min.x, before.min.y));
  EXPECT_THAT(hand.transform.WorldBounds().max, IsAt(before.max.x, before.max.y));
  EXPECT_NEAR(hand.transform.rotation, 90, 0.01);

  At("Shelf").transform.scale = {};
  hand.transform.SetWorldPosition({1, 1});
  EXPECT_TRUE(std::isfinite(hand.transform.position.x));
}

}  // namespace
}  // namespace engine
