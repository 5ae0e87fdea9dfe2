/*
 * Checks how sprites are fitted, sliced, rasterised, cached and lit. Most tests show one image on
 * the black screen and compare its lit area with a figure worked out by geometry, which catches
 * gaps, seams and dark edges anywhere at once. Others look at the textures themselves, to see
 * which rasters are shared, replaced or dropped. Art is written as small SVG files, so that sizes
 * and colours are known.
 */
#include <set>

#include "PictureTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Shine.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class ImageTest : public PictureTest {
 protected:
  /// "flag" is 40 × 20: red on top, blue below.
  ImageTest() {
    // The first rectangle takes its red from the root element. The comment, the mixed quotes, the
    // commas and the offset view box are there to be coped with.
    WriteAsset("art/flag.svg", R"(<?xml version="1.0"?><!-- not this <svg> -->
      <svg width="40px" height='20' fill="#F00" viewBox="10, 10, 4, 2">
        <rect x="10" y="10" width="4" height="1"/>
        <rect x="10" y="11" width="4" height="1" fill="#00F"/></svg>)");
  }
};

TEST_F(ImageTest, FitsAndFills) {
  // Blue adds nothing to the lit area. In 80 × 100, "contain" doubles the flag to 80 × 40, of
  // which 80 × 20 is red; "cover" enlarges it to 200 × 100 and cuts the sides, leaving 80 × 50.
  // Filling 0.75 from the bottom stops at y = 25, so 25 red rows remain.
  const struct {
    const char* fields;
    float redArea;
    Vec2 aRedPixel;
  } cases[] = {
      {R"("fit": "stretch")", 80 * 50, {-40, 49}},
      {R"("fit": "contain")", 80 * 20, {39, 19}},
      {R"("fit": "cover")", 80 * 50, {39, 0}},
      {R"("fill": 0.25)", 20 * 50, {-40, 0}},
      {R"("fill": 0.25, "fillFrom": "right", "fit": "cover")", 20 * 50, {39, 0}},
      {R"("fill": 0.75, "fillFrom": "bottom")", 80 * 25, {0, 24}},
      {R"("fill": 0.25, "fillFrom": "top", "fit": "contain")", 80 * 10, {0, 10}},
  };
  for (const auto& [fields, redArea, pixel] : cases) {
    SCOPED_TRACE(fields);
    ShowOne<Image>({80, 100}, fmt::format(R"("sprite": "flag", {})", fields));
    EXPECT_NEAR(LitArea(), redArea, 1);
    EXPECT_EQ(PixelAt(pixel.x, pixel.y), kRed);
  }
  // The preferred width is the sprite's own, not that of the rectangle or the fit.
  EXPECT_EQ(At<Image>("Canvas/It").RequestSize(Axis::X).preferred, 40);
}

TEST_F(ImageTest, SlicedCornersStayRoundAtAnyScaleAndInAnyRectangle) {
  // The corner radius is 48 times the border scale, but at most half the shorter side: 15 for a
  // height of 30, and 75 for 150 × 150 even at scale 99.
  const struct {
    Vec2 size;
    float borderScale;
    float radius;
  } cases[] = {{{180, 150}, 1, 48}, {{180, 150}, 0.25f, 12}, {{180, 30}, 1, 15},
               {{10, 30}, 1, 5},    {{150, 150}, 99, 75},    {{180, 150}, 0, 0}};
  for (const auto& [size, borderScale, radius] : cases) {
    ShowOne<Image>(size,
                   fmt::format(R"("sprite": "shapes/rounded", "borderScale": {})", borderScale));
    // Each rounded corner loses a square less a quarter circle, together (4 - pi) × radius²; at 48
    // that is about 1978 of 27000.
    EXPECT_NEAR(LitArea(), size.x * size.y - (4 - kPi) * radius * radius, 1 + radius)
        << "radius " << radius;
  }
}

TEST_F(ImageTest, AnUprightSpriteIsShownTexelForPixelWhereverItLies) {
  Image& image = ShowOne<Image>({20, 10}, R"("sprite": "flag")");
  // This gives 60.2 × 30.2 pixels, which must snap to 60 × 30 to keep texels whole.
  image.Owner().transform.scale = {3.01f, 3.02f};
  for (const float offset : {0.0f, 0.3f, 0.5f}) {
    image.Owner().transform.position = {offset, offset};
    const Bitmap screen = CaptureScreen();
    std::set<std::uint32_t> colors;
    for (int i = 0; i < 200 * 200; ++i) {
      colors.insert(std::bit_cast<std::uint32_t>(screen.At(i % 200, i / 200)));
    }
    // Red, blue and the black around them; any blending at an edge or seam would add a fourth.
    EXPECT_EQ(colors.size(), 3u);
    EXPECT_EQ(LitArea(), 60 * 15);
  }
}

TEST_F(ImageTest, TurnedShapesHaveSmoothEdgesAndNoDarkFringe) {
  Image& image = ShowOne<Image>({60, 60}, "");
  image.Owner().transform.rotation = 45;
  EXPECT_NEAR(LitArea(), 3600, 20);
  // The pixel's centre is (20.5 + 21.5) / sqrt(2), about 29.7, from the middle along the edge's
  // normal. The edge is at 30, so coverage is about 0.8.
  EXPECT_NEAR(PixelAt(20, 21).r, 255 * (0.5 + 30 - 42 / std::sqrt(2)), 3);

  image.sprite = Resources::Load<Sprite>("shapes/circle");
  Object& paper = Object::Create("Paper", &At("Canvas"));
  paper.transform.size = {200, 200};
  paper.Add<Image>();
  paper.MoveToBack();
  // White on white must stay white; dark texels around the circle would dim its rim.
  EXPECT_EQ(LitArea(), 200 * 200);
}

TEST_F(ImageTest, AnAnimatedScaleMakesDoWithFewRastersAndEndsOnAnExactOne) {
  Image& image = ShowOne<Image>({150, 150}, R"("sprite": "shapes/circle")");
  // Holding the rasters keeps their addresses from being reused, which would make the count too
  // low.
  std::set<std::shared_ptr<const Texture>> rasters;
  for (int frame = 10; frame <= 100; ++frame) {
    image.Owner().transform.scale = Vec2{0.01f, 0.01f} * static_cast<float>(frame);
    const auto raster = Drawn().batches.at(0).texture;
    // The circle is 1.5 × frame pixels wide, and its raster may fall short of that by less than a
    // fifth.
    EXPECT_GT(raster->Pixels().Width(), 1.5 * frame * 0.8);
    rasters.insert(raster);
    RunFrames();
  }
  EXPECT_LE(rasters.size(), 8u);
  EXPECT_EQ(Drawn().batches.at(0).texture->Pixels().Width(), 150);
}

TEST_F(ImageTest, SpareRastersAreBoundedAndOneThatIsHeldIsShared) {
  const auto sprite = Resources::Load<Sprite>("flag");
  const auto held = sprite->TextureFor({40, 20});
  // A weak pointer watches the raster without holding it, so it counts as spare.
  const std::weak_ptr<const Texture> spare = sprite->TextureFor({41, 20});
  EXPECT_FALSE(spare.expired());
  // A raster of 1024 × 1024 takes at least 4 MiB, or 1 << 22 bytes, so this makes one more than
  // the spare room can keep.
  for (std::size_t i = 0; i <= Sprite::kSpareBytes >> 22; ++i)
    sprite->TextureFor({1024.0f + static_cast<float>(i), 1024});
  EXPECT_TRUE(spare.expired());
  EXPECT_EQ(sprite->TextureFor({40.2f, 20}), held);
  // An enormous width is capped, and a height that is not a number becomes 1.
  EXPECT_EQ(sprite->TextureFor({1e9f, NAN})->Pixels().Size(), (Vec2{Sprite::kLargestRaster, 1}));
}

TEST_F(ImageTest, ASpriteFromARegionShowsNothingOfItsNeighbours) {
  Bitmap atlas(4, 4, kBlue);
  // Exactly the region used below is red, so any blue filtered in from around it would lower the
  // lit area.
  atlas.At(1, 2) = atlas.At(2, 2) = kRed;
  const auto texture = std::make_shared<Texture>(atlas);
  ShowOne<Image>({50, 50}, "").sprite = std::make_shared<Sprite>(texture, PixelRect{1, 2, 2, 1});
  EXPECT_EQ(LitArea(), 50 * 50);
  EXPECT_THROW(Sprite(texture, {3, 0, 2, 1}), std::invalid_argument);
}

TEST_F(ImageTest, BrokenArtIsAnErrorThatNamesItsFile) {
  // These are cut short, have no usable view box, or carry a faulty border. Each must give no
  // sprite and one log entry.
  for (const char* text :
       {"", "<!-- <svg", "<svg", R"(<svg width="4)", "<svg/>", R"(<svg viewBox="0 0 4"/>)",
        R"(<svg viewBox="0 0 -4 4"/>)", R"(<svg viewBox="0 0 4 4" data-border="3"/>)",
        R"(<svg viewBox="0 0 4 4" data-border="wide"/>)"}) {
    WriteAsset("art/bad.svg", text);
    EXPECT_EQ(Resources::Load<Sprite>("bad"), nullptr) << text;
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("art/bad.svg:1"))) << text;
  }
}

TEST_F(ImageTest, AShineLightsABandOfTheShapeAndNothingBesideIt) {
  WriteAsset("art/dot.svg",
             R"(<svg viewBox="0 0 2 2"><circle cx="1" cy="1" r="1" fill="#00F"/></svg>)");
  auto& shine = ShowOne<Image>({100, 100}, R"("sprite": "dot")").Owner().Add<Shine>();
  shine.direction = 0;
  shine.width = 0.2f;
  shine.color = Color::White();
  shine.location = 0.25f;  // From x = -40 to -20.
  // The light fades evenly from the band's middle at -30 over 10 units. Pixel centres at -29.5 and
  // -35.5 are 0.5 and 5.5 away, which leaves 0.95 and 0.45.
  EXPECT_NEAR(PixelAt(-30, 0).r, 255 * 0.95, 2);
  EXPECT_NEAR(PixelAt(-36, 0).r, 255 * 0.45, 2);
  EXPECT_EQ(PixelAt(-20, 0), kBlue);
  // Within the band, but about 54 from the middle and so outside the circle of radius 50.
  EXPECT_EQ(PixelAt(-30, 45), kBlack);
}

}  // namespace
}  // namespace engine
