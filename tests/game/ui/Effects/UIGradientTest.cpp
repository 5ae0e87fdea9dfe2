/*
 * Checks a gradient that recolours the vertices of a mesh, the component that animates it, an
 * invisible pointer blocker and a size fitter that reports changes. The plain gradient tests pass
 * a hand-made quad straight to ModifyMesh and need no frames. The animation tests load an object
 * from JSON, let frames pass and read the result back from the UIGradient beside the animation.
 * Their expected values follow from the cycle time and the starting offset, with a tolerance of a
 * few frames.
 */
#include <fmt/core.h>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "engine/tasks/Time.h"
#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "ui/Effects/ContentSizeSpecial.h"
#include "ui/Effects/UIGradient.h"
#include "ui/Effects/UIGradient_Anim.h"
#include "ui/Effects/UIRayCastReciever.h"

namespace game {
namespace {

using engine::Color;
using engine::Rgba8;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// The colours that a gradient gives the corners of a quad of 200 by 100 whose vertices are of
/// that colour: top left, top right, bottom right, bottom left.
std::vector<Rgba8> Corners(UIGradient& gradient, Rgba8 own = {255, 255, 255, 255}) {
  engine::Mesh mesh;
  const engine::Rect rect{{-100, -50}, {100, 50}};
  mesh.AddQuad(rect, own);
  engine::PlacedGraphic placed;
  // The rectangle goes in twice, as the quad's vertices and as the placed area, and the two must
  // agree for the corners to get the ends of the gradient. With the default white as own colour,
  // tinting changes nothing and the gradient's colours come out as they are.
  placed.rect = rect;
  gradient.ModifyMesh(mesh, placed);
  std::vector<Rgba8> colors;
  for (const auto& vertex : mesh.vertices) colors.push_back(vertex.color);
  return colors;
}

class UIGradientTest : public GameTest {
 protected:
  // Every call creates a new object, so several gradients in one test do not affect each other.
  // The offset and Multiply keep their defaults, which the tests rely on.
  UIGradient& AddGradient(float angle, bool ignoreRatio = true) {
    auto& gradient = engine::Object::Create("Gradient").Add<UIGradient>();
    gradient._m_color1 = kRed;
    gradient._m_color2 = kBlue;
    gradient._m_angle = angle;
    gradient.m_ignoreRatio = ignoreRatio;
    return gradient;
  }
};

TEST_F(UIGradientTest, TheAngleTurnsTheWayFromTheSecondColourToTheFirst) {
  const Rgba8 red = kRed.ToRgba8();
  const Rgba8 blue = kBlue.ToRgba8();
  using testing::ElementsAre;
  // At 0 the first colour lies along the top edge, and at 90 along the right edge.
  EXPECT_THAT(Corners(AddGradient(0)), ElementsAre(red, red, blue, blue));
  EXPECT_THAT(Corners(AddGradient(90)), ElementsAre(blue, red, red, blue));
  EXPECT_THAT(Corners(AddGradient(90, false)), ElementsAre(blue, red, red, blue));
  // On a quad twice as wide as it is high, a diagonal depends on whether the ratio counts. At 90
  // above it makes no difference.
  EXPECT_NE(Corners(AddGradient(45)), Corners(AddGradient(45, false)));

  // Folded in the middle, each end is half-way to the first colour.
  UIGradient& folded = AddGradient(0);
  folded._m_offset = 0.5f;
  // Half of 255 is 127.5, which rounds up to 128.
  const Rgba8 half{128, 0, 128, 255};
  EXPECT_THAT(Corners(folded), ElementsAre(half, half, half, half));

  // A disabled gradient leaves the mesh alone, so the white of the quad stays.
  folded.SetEnabled(false);
  EXPECT_THAT(Corners(folded),
              ElementsAre(Rgba8{255, 255, 255, 255}, testing::_, testing::_, testing::_));
}

TEST_F(UIGradientTest, ItTintsTheGraphicsOwnColoursOrReplacesThem) {
  UIGradient& gradient = AddGradient(0);
  const Rgba8 grey{128, 128, 128, 255};
  // Tinting multiplies each channel: 128 times red's 1 stays 128, and 128 times 0 gives 0.
  EXPECT_EQ(Corners(gradient, grey)[0], (Rgba8{128, 0, 0, 255}));
  gradient.Multiply = false;
  EXPECT_EQ(Corners(gradient, grey)[0], kRed.ToRgba8());
}

TEST_F(UIGradientTest, ARectangleWithoutSizeGetsTheMiddleColour) {
  UIGradient& gradient = AddGradient(0, false);
  engine::Mesh mesh;
  mesh.AddQuad({{0, 0}, {0, 0}}, {255, 255, 255, 255});
  // Both the quad and the placed area have no extent, so there is no length to measure a position
  // against. The result must still be a defined colour, half red and half blue.
  gradient.ModifyMesh(mesh, engine::PlacedGraphic{});
  EXPECT_EQ(mesh.vertices[0].color, (Rgba8{128, 0, 128, 255}));
}

class UIGradient_AnimTest : public GameTest {
 protected:
  // The fields are JSON members without their braces, put into UIGradient_Anim's entry; with none
  // the component runs on its defaults. The doubled braces are fmt's way to write a single one.
  UIGradient_Anim& Load(std::string_view fields = "") {
    LoadObjects(fmt::format(R"({{
      "name": "Title",
      "components": {{
        "Image": {{}},
        "UIGradient": {{ "_m_color1": "#FF0000", "_m_color2": "#0000FF", "_m_offset": 0.25 }},
        "UIGradient_Anim": {{ {} }}
      }}}})",
                            fields));
    return At<UIGradient_Anim>("Title");
  }
  UIGradient& Gradient() { return At<UIGradient>("Title"); }
};

TEST_F(UIGradient_AnimTest, TheOffsetSlidesAThirdASecondAndTheColoursSwapEachCycle) {
  UIGradient_Anim& anim = Load();
  ASSERT_EQ(anim.myGrads.size(), 1u);
  EXPECT_EQ(anim.myImages.size(), 1u);
  // A cycle takes 3 seconds, so 1.5 seconds add 0.5 to the starting 0.25. At 0.75 the cycle has
  // not wrapped, and the colours are still in place.
  RunSeconds(1.5);
  EXPECT_NEAR(Gradient()._m_offset, 0.25 + 1.5 / 3, 0.02);
  EXPECT_EQ(Gradient()._m_color1, kRed);
  RunSeconds(1);
  // After 2.5 seconds the sum is 1.083, which wraps to 0.083. Passing 1 is what swaps the two
  // colours.
  EXPECT_NEAR(Gradient()._m_offset, 0.25 + 2.5 / 3 - 1, 0.02);
  EXPECT_EQ(Gradient()._m_color1, kBlue);
  EXPECT_EQ(Gradient()._m_color2, kRed);

  // Game time: nothing moves while it stands still.
  engine::Time::SetScale(0);
  const float offset = Gradient()._m_offset;
  RunSeconds(1);
  EXPECT_EQ(Gradient()._m_offset, offset);
  anim.Stop();
  EXPECT_FALSE(anim.Animation.Running());
}

TEST_F(UIGradient_AnimTest, TheAngleStartsFromTheOffsetAndNeverSwapsTheColours) {
  // Loading runs one frame: the first step takes the offset of 0.25 back by a frame's share of
  // the cycle, whatever the angle was.
  Load(R"("Animate_Offset": false, "Animate_Angle": true, "ReverseAnim": true)");
  // A frame of 1/60 second is 1/180 of the cycle, or 2 degrees. That gives 0.2444 * 360 - 180 =
  // -92, and the tolerance of half a degree admits exactly one step.
  EXPECT_NEAR(Gradient()._m_angle, (0.25 - 1.0 / 180) * 360 - 180, 0.5);
  // Four seconds are longer than a cycle, so the angle has wrapped at least once, still without a
  // swap.
  RunSeconds(4);
  EXPECT_EQ(Gradient()._m_color1, kRed);
  EXPECT_FLOAT_EQ(Gradient()._m_offset, 0.25f);
}

TEST_F(UIGradient_AnimTest, ACycleOfNoTimeStandsStill) {
  Load(R"("OnCicleTime": 0)");
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Gradient()._m_offset, 0.25f);
}

TEST_F(UIGradient_AnimTest, WithoutGradientsReadsAreNeutral) {
  LoadObjects(
      R"({ "name": "Plain", "components": { "UIGradient_Anim": { "StartOnEnable": false } } })");
  auto& anim = At<UIGradient_Anim>("Plain");
  EXPECT_EQ(anim.offset(), 0);
  EXPECT_EQ(anim.angle(), 0);
  EXPECT_EQ(anim.color1(), Color::White());
  // Writing and swapping must also do nothing harmful when there is no gradient to change.
  anim.offset(0.5f);
  anim.SwitchColors();
  EXPECT_FALSE(anim.Animation.Running());
}

/// A button under an invisible blocker, at a unit to a pixel.
TEST_F(UIGradientTest, AnInvisibleBlockerStopsTapsAndDrawsNothing) {
  engine::Object& canvas = engine::Object::Create("Canvas");
  canvas.Add<engine::Canvas>();
  // Anchors at zero and equal offsets put both objects on the same 100 by 100 square, so the tap
  // at 50, 50 hits the two of them.
  const auto place = [&](const char* name) -> engine::Object& {
    engine::Object& object = engine::Object::Create(name, &canvas);
    object.transform.anchorMin = object.transform.anchorMax = {};
    object.transform.SetOffsets({0, 0}, {100, 100});
    return object;
  };
  engine::Object& under = place("Under");
  under.Add<engine::Image>().catchesPointer = true;
  int clicks = 0;
  under.Add<engine::Button>().onClick.Add(this, [&] { ++clicks; });
  // Created after the button under the same parent, the blocker lies above it and meets the
  // pointer first.
  engine::Object& blocker = place("Blocker");
  blocker.Add<UIRayCastReciever>().color = kRed;

  const auto tap = [&] {
    engine::Input::Press({50, 50});
    engine::Input::Release({50, 50});
    RunFrames(4);
  };
  tap();
  EXPECT_EQ(clicks, 0);
  engine::Mesh mesh;
  blocker.Get<UIRayCastReciever>()->BuildMesh(mesh, {});
  // The colour is opaque red, so the empty mesh comes from the component and not from a
  // transparent colour.
  EXPECT_TRUE(mesh.vertices.empty());
  // The same tap now reaches the button, which shows that the blocker alone had stopped the first
  // one.
  blocker.SetActive(false);
  tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIGradientTest, TheSpecialFitterTellsOfEachNewSize) {
  LoadObjects(R"({ "name": "Box", "components": {
      "Text": { "text": "Short" }, "ContentSizeSpecial": { "width": "preferred" } } })");
  int changes = 0;
  // The callback is set after loading, so the first layout is not counted.
  At<ContentSizeSpecial>("Box").OnChanged = [&] { ++changes; };
  RunFrames(2);
  EXPECT_EQ(changes, 0);
  At<engine::Text>("Box").text = "A good deal longer";
  RunFrames(2);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace game
