/*
 * Checks the two services a scroll view's helper offers for a row of items: a weight for each item
 * by its distance from the mask, and centring on a chosen item. The scene is laid out for one
 * frame before a test reads positions. The tests then change the helper's fields directly and
 * compare weights, the content's position and the scroll velocity.
 */
#include "game/GameTest.h"
#include "ui/ScrollView/ScrollRectEnsureVisible.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// A row of four items 100 apart; the second lies at the viewport's middle. The mask reaches 200
/// canvas units, which is 8 / 7 of a world unit.
constexpr auto kRow = R"({
  "name": "Canvas", "components": { "Canvas": {}, "CanvasScaler": {} },
  "children": [{
    "name": "Viewport", "size": [800, 200],
    "components": {
      "Image": { "catchesPointer": true }, "Clip": {},
      "ScrollView": { "content": "Items", "horizontal": true, "vertical": false },
      "ScrollRectEnsureVisible": {
        "_MaskTransform": ".", "alphaMaskSize": 1.1428572, "useOffset": false, "_LockX": false
      }
    },
    "children": [{
      "name": "Items", "size": [2000, 200],
      "children": [
        { "name": "A", "position": [-100, 0], "size": [80, 80] },
        { "name": "B", "position": [0, 0], "size": [80, 80] },
        { "name": "C", "position": [100, 0], "size": [80, 80] },
        { "name": "D", "position": [300, 0], "size": [80, 80] }
      ]
    }]
  }]
})";

class ScrollRectEnsureVisibleTest : public GameTest {
 protected:
  ScrollRectEnsureVisibleTest() {
    LoadObjects(kRow);
    RunFrames();
  }

  // Collects the weights in item order; the count gathered so far is also the index that the next
  // call must bring.
  std::vector<float> Weights() {
    std::vector<float> weights;
    At<ScrollRectEnsureVisible>("Canvas/Viewport")
        .CheckAlpha([&](int index, engine::Object&, float weight, float) {
          EXPECT_EQ(index, static_cast<int>(weights.size()));
          weights.push_back(weight);
        });
    return weights;
  }
};

TEST_F(ScrollRectEnsureVisibleTest, WeightsFallFromOneAtTheViewportToNoneAtTheMasksSize) {
  // The weight falls evenly over the 200 units: A and C lie 100 away and get 1 - 100/200 = 0.5, B
  // gets 1, and D at 300 is held at 0 instead of going negative.
  EXPECT_THAT(Weights(), Pointwise(FloatNear(1e-4), {0.5f, 1.0f, 0.5f, 0.0f}));

  auto& ensure = At<ScrollRectEnsureVisible>("Canvas/Viewport");
  ensure.useOffset = true;
  ensure.offsetCurve = engine::Curve::Constant(2);  // Beyond 1 is held at 1.
  EXPECT_THAT(Weights(), ElementsAre(1, 1, 1, 1));
  ensure.useOffset = false;
  ensure.alphaMaskSize = 0;  // Only what lies exactly there counts.
  EXPECT_THAT(Weights(), ElementsAre(0, 1, 0, 0));
}

TEST_F(ScrollRectEnsureVisibleTest, CentringMovesTheContentAlongTheAxesThatAreFree) {
  auto& ensure = At<ScrollRectEnsureVisible>("Canvas/Viewport");
  auto& scroll = At<engine::ScrollView>("Canvas/Viewport");
  engine::Object& items = At("Canvas/Viewport/Items");
  ensure._MaskTransform = At("Canvas/Viewport/Items/B");  // An anchored place of (0, 0).
  // Speed left from a drag would carry the content past the item, so centring has to clear it.
  scroll.velocity = {500, 0};
  ensure.CenterOnItem(At("Canvas/Viewport/Items/D"));
  // D lies 300 to the right of the mask at B, so the content moves by -300.
  EXPECT_EQ(items.transform.position, (engine::Vec2{-300, 0}));
  RunFrames(2);
  EXPECT_EQ(scroll.velocity, engine::Vec2{});

  // With both axes locked nothing moves, but the leftover speed is cleared all the same.
  ensure._LockX = ensure._LockY = true;
  scroll.velocity = {500, 0};
  const engine::Vec2 before = items.transform.position;
  ensure.CenterOnItem(At("Canvas/Viewport/Items/A"));
  EXPECT_EQ(items.transform.position, before);
  RunFrames(2);
  EXPECT_EQ(scroll.velocity, engine::Vec2{});
}

}  // namespace
}  // namespace game
