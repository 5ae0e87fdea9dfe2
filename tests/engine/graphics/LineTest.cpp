/*
 * Checks the shape, colour and order of lines by comparing captured pixels with distances worked
 * out here. Lay converts pixel measures to the world units that a line uses, so the tests can
 * reason in pixels from the screen's middle.
 */
#include "PictureTest.h"
#include "engine/graphics/Line.h"

namespace engine {
namespace {

class LineTest : public PictureTest {
 protected:
  /// Points and width are in pixels from the middle.
  static void Lay(Line& line, std::vector<Vec2> points, float width) {
    for (Vec2& point : points) point = point / Screen::PixelsPerWorldUnit();
    line.points = std::move(points);
    line.width = width / Screen::PixelsPerWorldUnit();
  }
};

float Distance(Vec2 point, Vec2 from, Vec2 to) {
  // Lerp limits its progress to the segment, so beyond an end the distance is to that end. Equal
  // ends divide 0 by 0, which Lerp takes as the start.
  return (point - Lerp(from, to, Dot(point - from, to - from) / Dot(to - from, to - from)))
      .Length();
}

TEST_F(LineTest, CoversWhatIsWithinItsRadiusOnceWithASoftEdgeWhereverItsObjectIs) {
  Line& line = ShowOne<Line>({}, R"("color": "#FFFFFF80")");
  // Points are places in the world, so moving and turning the object must not shift the line.
  line.Owner().transform.position = {30, 7};
  line.Owner().transform.rotation = 20;
  // A plain stroke, a dot from two equal points, and a path with a repeated point and sharp turns.
  const std::vector<Vec2> paths[] = {{{-60, -41.3f}, {55, 62}},
                                     {{9, 9}, {9, 9}},
                                     {{-70, 0}, {0, 0}, {0, 0}, {30, 60}, {80, 40}, {70, -60}}};
  for (const auto& path : paths) {
    Lay(line, path, 30);
    const Bitmap screen = CaptureScreen();
    for (int i = 0; i < 200 * 200; ++i) {
      const int column = i % 200, row = i / 200;
      const Vec2 pixel{static_cast<float>(column) - 99.5f, 99.5f - static_cast<float>(row)};
      float distance = 1000;
      for (std::size_t k = 1; k < path.size(); ++k) {
        distance = std::min(distance, Distance(pixel, path[k - 1], path[k]));
      }
      // Coverage falls from 1 at 14.5 pixels to 0 at 15.5. Half-transparent white gives 128, and a
      // pixel painted twice where segments meet would reach about 191.
      ASSERT_NEAR(screen.At(column, row).r, 128 * Clamp01(15.5f - distance), 16)
          << "path " << &path - paths << " at " << pixel.x << ", " << pixel.y;
    }
  }
}

TEST_F(LineTest, AGradientRunsByDistanceAndPointsInARowAddNothing) {
  // The stops are out of order, and the two at 0.2 make an abrupt change from blue to red.
  Line& line = ShowOne<Line>(
      {}, R"("gradient": [[1, "#000"], [0.2, "#00F"], [0.2, "#F00"], [0.6, "#F00"]])");
  Lay(line, {{-50, -50}, {50, 50}}, 20);
  const std::size_t plainVertices = Drawn().vertices.size();
  std::vector<Vec2> fine;
  for (int i = 0; i <= 101; ++i)
    fine.push_back(Lerp<Vec2>({-50, -50}, {50, 50}, static_cast<float>(i) / 101.0f));
  Lay(line, fine, 20);

  EXPECT_EQ(Drawn().vertices.size(), plainVertices);
  EXPECT_EQ(PixelAt(-54, -54), kBlue);
  // The change is at -30: this pixel's centre is at -30.5, the next one's at -29.5.
  EXPECT_EQ(PixelAt(-31, -31), kBlue);
  EXPECT_EQ(PixelAt(-30, -30), kRed);
  // The centre at 30.5 is 0.805 of the way, so red has faded to (1 - 0.805) / 0.4 of 255, about
  // 124.
  EXPECT_NEAR(PixelAt(30, 30).r, 124, 2);

  for (const std::vector<Vec2>& nothing : {std::vector<Vec2>{}, {{0, 0}, {NAN, 1}}}) {
    line.points = nothing;
    EXPECT_TRUE(Drawn().vertices.empty());
  }
}

TEST_F(LineTest, SortingOrderCountsOnlyAmongNeighbouringLines) {
  // Blue goes below Red by its order, but neither passes Card or Letter, which keep their places
  // in the hierarchy.
  Show(R"(
    {"name": "Card", "size": 100, "components": {"Image": {}}},
    {"name": "Red", "components": {"Line": {"color": "#F00", "sortingOrder": 200}}},
    {"name": "Blue", "components": {"Line": {"color": "#00F", "sortingOrder": -1}}},
    {"name": "Letter", "size": 4, "components": {"Image": {"color": "#000"}}})");
  // A single point makes a dot, here of radius 10 and below of radius 20.
  Lay(At<Line>("Canvas/Red"), {{}}, 20);
  Lay(At<Line>("Canvas/Blue"), {{}}, 40);
  EXPECT_EQ(PixelAt(0, 0), kBlack);
  EXPECT_EQ(PixelAt(5, 0), kRed);
  EXPECT_EQ(PixelAt(15, 0), kBlue);
}

}  // namespace
}  // namespace engine
