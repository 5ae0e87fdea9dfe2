/*
 * Checks helpers for rectangles, object paths, angles, margins, lines and layers against results
 * worked out by hand. The tests that move a rectangle share the fixture's card and compare its
 * world bounds, which show where it lies however anchors and pivot express it.
 */
#include "core/Extensions/Hierarchy.h"
#include "core/Extensions/Layers.h"
#include "core/Extensions/Lines.h"
#include "core/Extensions/Rectangles.h"
#include "core/Extensions/Vectors.h"
#include "game/GameTest.h"

namespace game {
namespace {

using namespace Extensions;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;

class GeometryTest : public GameTest {
 protected:
  /// The card stretches with its parent, and lies from (-160, -80) to (160, 80).
  GeometryTest() {
    // The page spans (-200, -100) to (200, 100). Stretching makes the card 400 - 80 = 320 wide and
    // 200 - 40 = 160 high. Its pivot lies at x = -200 + 0.25 * 400 + 20 = -80 and y = 100 - 20 =
    // 80, so its left edge is at -80 - 0.25 * 320 = -160.
    LoadObjects(R"({"name": "Page", "size": [400, 200], "children": [
      {"name": "Card", "anchorMin": 0, "anchorMax": 1, "pivot": [0.25, 1], "size": [-80, -40],
       "position": [20, -20], "children": [{"name": "Title"}]}]}, {"name": "Other"})");
  }

  static engine::Transform& Card() { return At("Page/Card").transform; }
};

TEST_F(GeometryTest, ARectangleIsResizedAroundItsPivot) {
  // The pivot stays at (-80, 80): a quarter of the new width lies to its left, from -120, and the
  // whole height below it.
  SetSize(Card(), {160, 100});
  EXPECT_EQ(Card().WorldBounds(), (Rect{{-120, -20}, {40, 80}}));
}

TEST_F(GeometryTest, ANewPivotOrNewAnchorsLeaveARectangleWhereItIs) {
  const Rect place{{-160, -80}, {160, 80}};
  SetPivot(&Card(), {1, 0.5f});
  EXPECT_EQ(Card().WorldBounds(), place);
  EXPECT_EQ(Card().LocalPosition(), (Vec2{160, 0}));

  // Anchors that meet in one point no longer stretch the card, so its size must now hold the full
  // 320 by 160.
  SetAnchors(Card(), {0, 1}, {0, 1});
  EXPECT_EQ(Card().WorldBounds(), place);
  EXPECT_EQ(Card().size, place.Size());
}

TEST_F(GeometryTest, ARectangleIsPlacedByAnyCorner) {
  const std::pair<decltype(&SetLeftTopPosition), Vec2> cases[] = {
      {SetLeftBottomPosition, {10, 20}},
      {SetLeftTopPosition, {10, -140}},
      {SetRightBottomPosition, {-310, 20}},
      {SetRightTopPosition, {-310, -140}},
  };
  for (const auto& [place, lowerLeft] : cases) {
    place(Card(), {10, 20});
    EXPECT_EQ(Card().WorldBounds(), Rect::FromSize(lowerLeft, {320, 160}));
  }
}

TEST_F(GeometryTest, APathLeadsDownFromAnAncestorOnly) {
  const engine::Object& title = At("Page/Card/Title");
  EXPECT_EQ(GetPathToAncestor(title, At("Page")), "Card/Title");
  EXPECT_EQ(GetPathToAncestor(title, At("Page/Card")), "Title");
  EXPECT_EQ(GetPathToAncestor(title, At("Other")), "");
  EXPECT_EQ(GetPathToAncestor(title, title), "");
}

TEST_F(GeometryTest, AnAngleTakesItsSignFromTheHeights) {
  // A second vector that ends lower gives a negative angle, and equal heights a positive one; a
  // zero vector gives 0.
  const std::tuple<Vec2, Vec2, float> cases[] = {
      {{1, 0}, {0, 1}, 90},   {{0, 1}, {1, 0}, -90}, {{-1, 0}, {-2, 2}, 45},
      {{3, 0}, {-1, 0}, 180}, {{0, 0}, {1, 1}, 0},
  };
  for (const auto& [from, to, degrees] : cases) {
    EXPECT_NEAR(AngleBetweenVector2(from, to), degrees, 1e-3);
  }
}

TEST_F(GeometryTest, AMarginIsStrictForVectorsButNotForColours) {
  EXPECT_TRUE(CompareVector3({1, 2, 3}, {1.25f, 1.75f, 3}, 0.5f));
  EXPECT_FALSE(CompareVector3({1, 2, 3}, {1, 2, 3.5f}, 0.5f));
  EXPECT_FALSE(CompareVector2({1, 2}, {1, 2.5f}, 0.5f));
  EXPECT_TRUE(CompareColor(Color::White(), {1, 1, 1, 0.5f}, 0.5f));
  EXPECT_FALSE(CompareColor(Color::White(), {1, 1, 1, 0.25f}, 0.5f));
}

TEST_F(GeometryTest, ALineGetsEvenlySpacedPointsAndItsColours) {
  auto& line = At("Other").Add<engine::Line>();
  SetStartEnd(line, Vec3(9, 9, 9), Vec3(8, 8, 8));
  SetStartEnd(line, {0, 0}, {4, 8}, 3);
  EXPECT_THROW(SetStartEnd(line, {}, {}, -1), std::invalid_argument);
  EXPECT_EQ(line.points, (std::vector<Vec2>{{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8}}));

  SetColors(line, {{Color::White(), 0.5f}, {Color(), 1}});
  // An empty list leaves the gradient alone, so 0.75 still lies midway between the two colours set
  // before.
  SetColors(line, std::vector<GradientColor>());
  EXPECT_EQ(line.gradient.At(0.75f), Color::White() * 0.5f);
}

TEST_F(GeometryTest, LayersAreNumberedRoundAndListedIfNamed) {
  // Bits 1 and 31 are set. Layer numbers wrap at 32, so 33 means 1, -1 means 31, and 32 means 0,
  // which is not set.
  const LayerMask mask{0x8000'0002};
  for (const int layer : {1, 31, 33, -1}) EXPECT_TRUE(HasLayer(mask, layer)) << layer;
  EXPECT_FALSE(HasLayer(mask, 32));

  LayerMask::Names[8] = "Board";
  EXPECT_THAT(GetAll(true), ElementsAre("Default", "Board"));
  EXPECT_THAT(GetAll(false), ElementsAre("Board"));
}

}  // namespace
}  // namespace game
