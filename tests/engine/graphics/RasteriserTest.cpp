/*
 * Checks the software rasteriser against results worked out independently. One test covers the
 * picture with a fan of half-transparent triangles, where a gap or a double hit changes the
 * colour. The other draws textured, tinted quads in many placements and repeats the filtering,
 * tinting and blending in floats for every pixel. Random seeds are fixed, so a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/graphics/Rasteriser.h"

namespace engine {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// Wraps the whole mesh in a single batch for a target of 64 × 64, clipped to all of it by default.
DrawList ListOf(const Mesh& mesh, std::shared_ptr<const Texture> texture = {},
                PixelRect clip = {0, 0, 64, 64}) {
  const int count = static_cast<int>(mesh.indices.size());
  return {64, 64, {{std::move(texture), 0, clip, 0, count}}, mesh.vertices, mesh.indices};
}

Rgba8 AnyColor(Random& random) { return std::bit_cast<Rgba8>(random.NextBits()); }

TEST(Rasteriser, TrianglesThatShareEdgesCoverEachPixelOfTheClipOnce) {
  Random random(1);
  for (int round = 0; round < 50; ++round) {
    // Half-pixel places put edges and corners right on pixel centres.
    const Vec2 hub{static_cast<float>(random.Next(20, 100)) / 2.0f,
                   static_cast<float>(random.Next(20, 100)) / 2.0f};
    // The rim lies outside the picture, so the fan covers it completely. Two points share a
    // coordinate with the hub, giving exactly vertical and horizontal edges, and one is far enough
    // away to strain the precision of edge arithmetic.
    const Vec2 rim[] = {{-9.5f, -9.5f}, {hub.x, -30},   {80.5f, -9.5f}, {1e7f, hub.y},
                        {80.5f, 80.5f}, {-9.5f, 80.5f}, {-20.3f, 31.7f}};
    Mesh fan;
    // Over black, one hit gives 128, two give about 191 and none leaves 0.
    for (const Vec2 point : rim) fan.vertices.push_back({point, {255, 255, 255, 128}, {}});
    fan.vertices.push_back({hub, {255, 255, 255, 128}, {}});
    for (int i = 0; i < 7; ++i) fan.AddTriangle(i, (i + 1) % 7, 7);

    Bitmap picture(64, 64, kBlack), expected = picture;
    // The clip reaches beyond the right edge and must be cut there, leaving columns 3 to 63 and
    // rows 2 to 60.
    Rasterise(ListOf(fan, {}, {3, 2, 500, 59}), picture);
    for (int y = 2; y < 61; ++y) std::fill_n(expected.Row(y) + 3, 61, Rgba8{128, 128, 128, 255});
    ASSERT_TRUE(picture == expected) << "hub at " << hub.x << ", " << hub.y;
  }
}

Color Filtered(const Bitmap& texture, Vec2 uv) {
  // Texel centres lie at halves, so u = 0.5 / 16 falls on texel 0 exactly. Neighbours past the
  // border repeat the last texel.
  const float x = uv.x * static_cast<float>(texture.Width()) - 0.5f,
              y = uv.y * static_cast<float>(texture.Height()) - 0.5f;
  const auto texel = [&](int right, int down) {
    return Color::From(texture.At(std::clamp(FloorToInt(x) + right, 0, texture.Width() - 1),
                                  std::clamp(FloorToInt(y) + down, 0, texture.Height() - 1)));
  };
  return Lerp(Lerp(texel(0, 0), texel(1, 0), x - std::floor(x)),
              Lerp(texel(0, 1), texel(1, 1), x - std::floor(x)), y - std::floor(y));
}

/// With alpha multiplied in, where colours that cannot be seen do not count.
Color Weighted(Color color) { return color.WithAlpha(1) * color.a; }

TEST(Rasteriser, EveryShortCutAgreesWithFilteringTintingAndBlendingInFloats) {
  Random random(2);
  // Noise differs from texel to texel, while a row of stripes has one colour, which is white for
  // some of them.
  Bitmap noise(16, 16), stripes(16, 16);
  for (int y = 0; y < 16; ++y) {
    std::generate_n(noise.Row(y), 16, [&] { return AnyColor(random); });
    std::fill_n(stripes.Row(y), 16, AnyColor(random).a > 99 ? AnyColor(random) : kWhite);
  }
  // In turn: one texel to a pixel on whole pixels, the same between pixels, enlarged, mirrored,
  // shrunk and partly off the picture, and turned.
  const Affine places[] = {{{16, 0}, {0, 16}, {5, 7}},     {{16, 0}, {0, 16}, {5.25f, 7.75f}},
                           {{53, 0}, {0, 41}, {3.25f, 2}}, {{-16, 0}, {0, 16}, {30, 7}},
                           {{7, 0}, {0, 5}, {60, 61}},     {{30, 20}, {-20, 30}, {25, 3}}};
  const std::pair<Rgba8, Rgba8> tints[] = {
      {kWhite, kWhite}, {{200, 90, 10, 160}, {200, 90, 10, 160}}, {kWhite, {0, 99, 255, 30}}};

  for (const Bitmap& texels : {noise, stripes, Bitmap()}) {
    // The empty bitmap stands for drawing with the tint alone.
    const auto texture = texels.Width() ? std::make_shared<Texture>(texels) : nullptr;
    for (const Affine& place : places) {
      for (const auto& [left, right] : tints) {
        for (const Rgba8 under : {Rgba8{10, 200, 90, 255}, Rgba8{250, 0, 90, 100}, Rgba8{}}) {
          Mesh quad;
          quad.AddQuad({{0, 0}, {1, 1}}, left);
          for (Vertex& vertex : quad.vertices) {
            const Vec2 corner = vertex.position;
            // The unit square's corner serves as texture coordinate, while its place on the
            // picture comes from the transform.
            vertex = {place.Point(corner), corner.x == 0 ? left : right, corner};
          }
          Bitmap picture(64, 64, under);
          Rasterise(ListOf(quad, texture), picture);

          for (int i = 0; i < 64 * 64; ++i) {
            const int column = i % 64, row = i / 64;
            // Taking the pixel's centre back through the transform gives its place in the unit
            // square, where u also sets the mix of tints. Outside the square nothing is drawn.
            const Vec2 uv = place.Inverse()->Point(
                {static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
            Color top = Lerp(Color::From(left), Color::From(right), uv.x);
            if (texture) top = top * Filtered(texels, uv);
            if (!Rect{{0, 0}, {1, 1}}.Contains(uv)) top = {};
            // The expected blend is top + under × (1 - top alpha), with colours weighted by alpha;
            // the picture's pixel is then subtracted, so the remainder should be near zero.
            const Color error = Weighted(top) + Weighted(Color::From(under)) * (1 - top.a) +
                                Weighted(Color::From(picture.At(i % 64, i / 64))) * -1;
            for (const float channel : {error.r, error.g, error.b, error.a}) {
              // Allows each channel to be off by up to 3 steps of 255, as the picture holds whole
              // bytes.
              ASSERT_NEAR(channel * 255, 0, 3) << "place " << &place - places << ", pixel " << i;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine
