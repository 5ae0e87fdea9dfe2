/*
 * Flies images from particle pools to a target and checks how many are used, when they land and
 * what the callers are told. The fixture builds the pools from a JSON scene and lets the manager
 * register them by name; tests then get a pool, mostly through the static GetPool, and start it
 * with AnimateParticles. Callbacks made by Note add what they are told to a shared list, which the
 * tests compare in order.
 */
#include <gmock/gmock.h>

#include "game/GameTest.h"
#include "screens/Particles/ParticleManager.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A manager with a pool of coins, a pool that borrows them, sparks with a trail, and a bee.
class ParticlesTest : public GameTest {
 protected:
  ParticlesTest() {
    LoadObjects(R"({"name": "System", "components": {"ParticleManager": {}}, "children": [
      {"name": "Coins", "components": {"ParticlePool": {
         "PoolName": "Coins", "original_Particle": "Coin", "Pool_transformToSpawnIn": ".",
         "parameters": {"forceWait": 0.1}}},
       "children": [{"name": "Coin", "active": false, "size": 50,
                     "components": {"Image": {}, "TemplateParticle": {"myImage": "."}}}]},
      {"name": "Hiddens", "components": {"ParticlePool": {"PoolName": "Hiddens",
         "CopyPool": "../Coins", "parameters": {"UseForce": false}}}},
      {"name": "Again", "components": {"ParticlePool": {"PoolName": "Coins"}}},
      {"name": "Sparks", "components": {"ParticlePool": {
         "PoolName": "Sparks", "original_Particle": "Spark", "Pool_transformToSpawnIn": ".",
         "parameters": {"UseForce": false, "moveTime": 0.2}}},
       "children": [{"name": "Spark", "active": false, "size": 20,
                     "components": {"TemplateParticle": {"myParticles": "Trail"}},
                     "children": [{"name": "Trail", "components": {"Particles": {
                       "rate": 30, "lifetime": 0.5, "trails": true}}}]}]},
      {"name": "Bee", "active": false, "size": 10,
       "components": {"BeeParticleSize": {"normalSize": 208}}}]})");
    At<ParticleManager>("System").Initialize(nullptr);
    // The log of the registration is taken away here, so that a test reading TakeLog later sees
    // just its own lines.
    registering = TakeLog();
  }

  std::vector<std::string> registering;

  std::vector<std::string> heard;
  // The flag is true for the first image and false for the last, so three images give two entries,
  // not three, and a single image gives both.
  std::function<void(bool)> Note(std::string what) {
    return [this, what](bool first) { heard.push_back(what + (first ? " first" : " last")); };
  }
  ParticlePool& Coins() { return *ParticleManager::GetPool("Coins"); }
};

TEST_F(ParticlesTest, PoolsAreFoundByNameAndTheFirstOfANameKeepsIt) {
  EXPECT_THAT(registering, ElementsAre("ParticleSystem: Particle System repeated"));
  EXPECT_EQ(ParticleManager::GetPool("Coins").Get(), &At<ParticlePool>("System/Coins"));
  EXPECT_FALSE(ParticleManager::GetPool("Crowns"));
  EXPECT_THAT(TakeLog(), ElementsAre("ParticleSystem: GetPool and Crowns was not found"));
}

TEST_F(ParticlesTest, AFlightBurstsThenLandsEveryImageAndTellsTheFirstAndTheLast) {
  const engine::Vec2 target{3, 4};
  Coins().AnimateParticles({0, 0}, target, 3, "", Note("almost"), Note("landed"));
  EXPECT_TRUE(Coins().isPlaying());
  ASSERT_EQ(Coins().particles_Pool.size(), 3u);
  RunSeconds(0.3);
  EXPECT_TRUE(heard.empty()) << "still bursting";
  RunSeconds(1.5);
  EXPECT_THAT(heard, ElementsAre("almost first", "almost last", "landed first", "landed last"));
  EXPECT_FALSE(Coins().isPlaying());
  for (const auto& coin : Coins().particles_Pool) EXPECT_FALSE(coin->Owner().IsActive());

  // The next flight reuses the hidden images, and a request for none flies one.
  heard.clear();
  // Hiddens flies the images of Coins through CopyPool, so the coin pool must stay at three. The
  // count of 0 is raised to one, and UseForce false leaves out the burst, which is why 0.5 s is
  // enough.
  At<ParticlePool>("System/Hiddens").AnimateParticles({0, 0}, target, 0, "", {}, Note("landed"));
  EXPECT_EQ(Coins().particles_Pool.size(), 3u);
  engine::Object& flying = Coins().particles_Pool[0]->Owner();
  EXPECT_TRUE(flying.IsActive());
  RunSeconds(0.5);
  EXPECT_THAT(heard, ElementsAre("landed first", "landed last"));
  EXPECT_NEAR(flying.transform.WorldPosition().x, target.x, 1e-3);
  EXPECT_NEAR(flying.transform.WorldPosition().y, target.y, 1e-3);
}

TEST_F(ParticlesTest, AnImageWithATrailWaitsAtTheTargetUntilItsTrailHasFaded) {
  const engine::Vec2 target{3, 4};
  ParticlePool& sparks = *ParticleManager::GetPool("Sparks");
  sparks.AnimateParticles({0, 0}, target, 1, "", {}, Note("landed"));
  ASSERT_EQ(sparks.particles_Pool.size(), 1u);
  engine::Object& spark = sparks.particles_Pool[0]->Owner();
  // The move takes 0.2 s and a trail particle lives 0.5 s, so the trail can last until about 0.7
  // s. At 0.4 s the image has arrived but still waits; at 0.8 s it is hidden and the landing has
  // been told.
  RunSeconds(0.4);
  EXPECT_TRUE(spark.IsActive());
  EXPECT_NEAR(spark.transform.WorldPosition().x, target.x, 1e-3);
  EXPECT_TRUE(heard.empty()) << "the trail's lifetime is not over";
  RunSeconds(0.4);
  EXPECT_THAT(heard, ElementsAre("landed first", "landed last"));
  EXPECT_FALSE(spark.IsActive());
}

TEST_F(ParticlesTest, ABeeIsSquareAtItsSizeTimesTheLettersScale) {
  // The scale is static: it is set before the inactive bee comes up, giving 208 * 1.5 = 312, and
  // put back to 1 at the end so that it does not carry over into other tests.
  BeeParticleSize::BeeScale = 1.5f;
  At("System/Bee").SetActive(true);
  EXPECT_FLOAT_EQ(At("System/Bee").transform.Width(), 312);
  EXPECT_FLOAT_EQ(At("System/Bee").transform.Height(), 312);
  BeeParticleSize::BeeScale = 1;
}

}  // namespace
}  // namespace game
