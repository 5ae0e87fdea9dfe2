/*
 * Checks how a scene becomes a draw list and then pixels. The tests load a few objects, build the
 * list or capture the screen, and look at what was merged, clipped, shaded or left out. Two small
 * components defined here, a graphic that fails and an effect that recolours vertices, hook into
 * the building of meshes.
 */
#include "PictureTest.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Placing.h"
#include "engine/graphics/RawImage.h"

namespace engine {
namespace {

using DrawListTest = PictureTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DrawListTest, ClipsAndFadesAndLeavesOutWhatCannotBeSeen) {
  // Seen alone gives vertices, cut to the window. Aside starts at x = 55, beyond the window's
  // right edge at 40; Clear has no alpha, Flat no width, Lost no valid position, and Blocker draws
  // nothing.
  Show(R"({"name": "Window", "size": [40, 20], "position": [20, 10],
           "components": {"Clip": {}, "CanvasGroup": {"alpha": 0.5}},
           "children": [
             {"name": "Seen", "size": 500, "components": {"Image": {}}},
             {"name": "Aside", "size": 10, "position": [40, 0], "components": {"Image": {}}},
             {"name": "Clear", "size": 10, "components": {"Image": {"color": "clear"}}},
             {"name": "Flat", "size": 10, "scale": [0, 1], "components": {"Image": {}}},
             {"name": "Lost", "size": 10, "components": {"Image": {}}},
             {"name": "Blocker", "size": 10, "components": {"Blocker": {}}}]})");
  At("Canvas/Window/Lost").transform.position.x = NAN;

  const DrawList list = Drawn();
  EXPECT_EQ(list.vertices.size(), 4u);
  ASSERT_EQ(list.batches.size(), 1u);
  // Clips count rows from the top: the window's upper edge at canvas y = 20 is row 100 - 20 = 80.
  EXPECT_EQ(list.batches[0].clip, (PixelRect{100, 80, 40, 20}));
  EXPECT_EQ(PixelAt(39, 19), (Rgba8{128, 128, 128, 255}));
  EXPECT_EQ(PixelAt(39, 20), kBlack);
  // The last graphic placed is Blocker, which is kept for the pointer though it is invisible.
  EXPECT_TRUE(PlaceGraphics().back().graphic->catchesPointer);
}

TEST_F(DrawListTest, DiffersWhenOnlyATextureWasEdited) {
  const auto texture = std::make_shared<Texture>(Bitmap(1, 1, kRed));
  ShowOne<RawImage>({10, 10}, "").texture = texture;
  DrawList reused = Drawn();
  const DrawList before = reused;
  RunFrames();
  // Building into a list that is already filled must replace its contents, not append to them.
  BuildDrawList(reused);
  EXPECT_TRUE(reused == before);
  // The batch still holds the same texture pointer, so comparing pointers alone would miss this.
  texture->Edit().At(0, 0) = kBlue;
  EXPECT_FALSE(Drawn() == before);
}

struct Faulty : Graphic {
  void BuildMesh(Mesh& mesh, const PlacedGraphic& placed) override {
    // Added before the failure, so that a half-built mesh would show up as 2500 lit pixels.
    mesh.AddQuad(placed.rect, {255, 255, 255, 255});
    throw std::runtime_error("broken");
  }
};

TEST_F(DrawListTest, AGraphicThatThrowsIsLoggedAndLeftOut) {
  Show(R"({"name": "Bad", "size": 50}, {"name": "Good", "size": 10, "components": {"Image": {}}})");
  At("Canvas/Bad").Add<Faulty>();
  EXPECT_EQ(LitArea(), 100);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Canvas/Bad: broken")));
}

struct FadeToTheLeft : MeshEffect {
  void ModifyMesh(Mesh& mesh, const PlacedGraphic& placed) override {
    for (Vertex& vertex : mesh.vertices) {
      const float across = (vertex.position.x - placed.rect.min.x) / placed.rect.Width();
      vertex.color = Lerp(Color::Black(), Color::White(), across).ToRgba8();
    }
  }
};

TEST_F(DrawListTest, AnEnabledEffectShadesASlicedImageEvenly) {
  auto& effect =
      ShowOne<Image>({200, 120}, R"("sprite": "shapes/rounded")").Owner().Add<FadeToTheLeft>();
  // The centre of pixel x lies x + 100.5 from the left edge; at -80 that gives 20.5 × 255 / 200,
  // about 26.
  for (const int x : {-80, -20, 30, 90}) EXPECT_NEAR(PixelAt(x, 0).r, (x + 100.5) * 255 / 200, 1.5);
  effect.SetEnabled(false);
  EXPECT_EQ(PixelAt(-80, 0), kWhite);
}

TEST_F(DrawListTest, CapturesAnAreaRoundedUpAndBlackBeyondTheScreen) {
  Show(
      R"({"name": "Corner", "anchor": "bottom-left", "size": [3, 2], "components": {"Image": {}}})");
  // The area measures 5.2 × 3.5, hence 6 × 4. Its left two columns and bottom row lie off the
  // screen, and its top row is above the corner.
  Bitmap expected(6, 4, kBlack);
  for (const int y : {1, 2}) std::fill_n(expected.Row(y) + 2, 3, kWhite);
  EXPECT_EQ(CaptureScreen({{-2, -1}, {3.2f, 2.5f}}), expected);
  // An area without width is refused, and so is one too large to hold.
  EXPECT_THROW(CaptureScreen({{5, 5}, {5, 9}}), std::invalid_argument);
  EXPECT_THROW(CaptureScreen({{0, 0}, {1e9f, 9}}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
