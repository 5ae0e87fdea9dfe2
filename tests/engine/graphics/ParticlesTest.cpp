/*
 * Checks the motion, number and lifetime of particles by running simulated time and measuring
 * either the live count or the box around the drawn vertices. Variation is switched off or
 * tolerances are allowed where chance would blur the result.
 */
#include "PictureTest.h"
#include "engine/graphics/Particles.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

class ParticlesTest : public PictureTest {
 protected:
  /// The box around all that is drawn, in canvas units.
  static Rect Extent() {
    // Starts inside out, so that the first vertex sets all four sides.
    Rect box{{999, 999}, {-999, -999}};
    for (const Vertex& vertex : Drawn().vertices) {
      // Vertices are in pixels from the top left, with y downwards.
      box = box.Including({vertex.position.x - 100, 100 - vertex.position.y});
    }
    return box;
  }
};

TEST_F(ParticlesTest, ABurstFliesFallsAndEndsWithoutTouchingTheSharedGenerator) {
  // A copy taken beforehand; at the end both must still give the same next value.
  Random untouched = Random::Shared();
  auto& particles = ShowOne<Particles>({}, R"("burst": 5, "lifetime": 2, "variation": 0,
      "speed": 40, "direction": 0, "spread": 0, "gravity": 100, "colors": ["#F00"])");
  EXPECT_EQ(particles.Count(), 5u);
  RunSeconds(1);
  // One second at speed 40 leads to x = 40, and gravity pulls down 100 × 1² / 2 = 50.
  EXPECT_NEAR(Extent().Center().x, 40, 1);
  EXPECT_NEAR(Extent().Center().y, -50, 1);
  EXPECT_EQ(PixelAt(40, -50), kRed);

  // Stopped time leaves the particles one second old; in real time another 1.1 takes them past
  // their lifetime of 2.
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(particles.Count(), 5u);
  particles.realTime = true;
  RunSeconds(1.1);
  EXPECT_EQ(particles.Count(), 0u);
  EXPECT_FALSE(particles.IsEmitting());
  EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

TEST_F(ParticlesTest, StopReachesChildrenAndLetsTheLivingLiveWhileDisablingClears) {
  Show(R"({"name": "It", "components": {"Particles": {"rate": 30, "duration": 2, "lifetime": 99}},
           "children": [{"name": "Inner",
                         "components": {"Particles": {"rate": 1e30, "lifetime": 0.5}}}]})");
  auto &outer = At<Particles>("Canvas/It"), &inner = At<Particles>("Canvas/It/Inner");
  // An absurd rate fills up to the limit at once and goes no further.
  EXPECT_EQ(inner.Count(), Particles::kMost);
  RunSeconds(1);
  outer.Stop();
  RunSeconds(1);
  EXPECT_NEAR(outer.Count(), 30, 1);
  EXPECT_EQ(inner.Count(), 0u);

  outer.Play();
  RunSeconds(3);
  // Playing again runs for its duration of 2 seconds, adding 60 to the 30 still alive.
  EXPECT_NEAR(outer.Count(), 90, 1);
  outer.SetEnabled(false);
  EXPECT_EQ(outer.Count(), 0u);
}

TEST_F(ParticlesTest, TheyStartWithinTheScaledCircle) {
  ShowOne<Particles>({}, R"("burst": 500, "size": 1, "radius": 20, "shapeScale": [4, 0.5])");
  // The diameter of 40 becomes 160 × 20; random places seldom touch the rim, hence the tolerance.
  EXPECT_NEAR(Extent().Width(), 160, 8);
  EXPECT_NEAR(Extent().Height(), 20, 3);
}

TEST_F(ParticlesTest, ATrailStaysBehindFromWhereItsObjectWasPutAfterBeingEnabled) {
  Object& object = ShowOne<Particles>({}, R"("rate": 600, "size": 1, "trails": true)").Owner();
  object.SetActive(false);
  object.SetActive(true);
  for (const float x : {20.0f, 80.0f}) {
    object.transform.position = {x, 0};
    RunFrames();
  }
  // A trail that began where the object was enabled would reach back to 0.
  EXPECT_NEAR(Extent().min.x, 20, 1);
  EXPECT_NEAR(Extent().max.x, 80, 1);
}

}  // namespace
}  // namespace engine
