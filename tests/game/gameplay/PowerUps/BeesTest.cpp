/*
 * Tests the bees that a level sends to its letters, first in number and then in flight. The first
 * test sets a cap, a balance and extra words, starts the level and counts the cells left in the
 * Bee state. The second fires the launch event for a single bee by hand and notes its callbacks in
 * order. It needs a particle pool in the scene, while the first runs without one.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/PowerUps/PowerUpsFixture.h"
#include "gameplay/GamePlayManager/GamePlayManager.h"
#include "screens/Particles/ParticleManager.h"

namespace game {
namespace {

using testing::ElementsAre;

using BeesTest = PowerUpsFixture;

TEST_F(BeesTest, AtMostTheCapFliesOneToAWordAndEachIsSpentFromTheStore) {
  StartLevel("", 0, [&] {
    auto settings = RemoteConfigManager::GamePlaySettings();
    settings->BEE_ACTIVE = 1;
    // Four words and seven bees both exceed this cap, so the cap decides: three bees are spent and
    // 7 - 3 leaves 4 in the store.
    settings->MAX_BEES_PER_LEVEL = 3;
    Set("Bees", 7);
    auto& puzzle = *Flow().CurrentSession->puzzle;
    // Rows 1 to 3 lie below CAT in row 0, so no two words share a cell and the count further down
    // takes no bee twice.
    for (int row = 1; row <= 3; ++row) {
      auto word = std::make_shared<Word>(IntVector{0, row}, IntVector{2, row});
      word->value = "DOG";
      puzzle.Words.push_back(word);
    }
    Flow().CurrentSession->BeesUsed = false;
  });
  EXPECT_EQ(Balance("Bees"), 4);
  int bees = 0;
  for (const auto& word : Flow().CurrentSession->puzzle->Words) {
    for (const IntVector cell : word->GetPositions()) {
      bees += Flow().CurrentSession->puzzle->GetLetterState(cell) == LetterState::Bee;
    }
  }
  EXPECT_EQ(bees, 3);
  // Without the flying images each bee lands at once, and the missing pools are told of.
  EXPECT_THAT(TakeLog(), ElementsAre("ParticleSystem: GetPool called when pools are empty",
                                     "ParticleSystem: GetPool called when pools are empty",
                                     "ParticleSystem: GetPool called when pools are empty"));
}

TEST_F(BeesTest, ABeeFliesFromItsPoolToItsLetterAndTellsEachStepOnce) {
  StartLevel(std::string(kBoard) + R"(,
    {"name": "Particles", "components": {"ParticleManager": {}}, "children": [
      {"name": "Bees", "components": {"ParticlePool": {
         "PoolName": "Bees", "original_Particle": "Bee", "Pool_transformToSpawnIn": ".",
         "parameters": {"UseForce": false, "moveTime": 0.5}}},
       "children": [{"name": "Bee", "active": false, "size": 208, "components": {
         "Image": {}, "TemplateParticle": {"myImage": "."},
         "BeeParticleSize": {"normalSize": 208}}}]}]})",
             5);
  // The manager is initialised before the event fires, since the bee is drawn from its pool.
  At<ParticleManager>("Particles").Initialize(nullptr);
  At<GamePlayManager>("Controller").gridManager = Board();
  std::vector<std::string> heard;
  GEvent_SingleBeeLaunchAnim bee;
  bee.position = {3, 1};
  // The index counts from 0, so this is the third bee, and it sets how long the bee waits: nothing
  // is heard by 0.25 s, the launch is heard by 0.35 s.
  bee.beeIndex = 2;
  bee.oneBeeActivated = [&] { heard.push_back("launched"); };
  bee.almostFinished = [&] { heard.push_back("almost"); };
  bee.finished = [&](IntVector cell) {
    heard.push_back("landed at " + std::to_string(cell.X) + "," + std::to_string(cell.Y));
  };
  bee.FireEvent();

  // The third bee leaves 0.3 s after the first.
  RunSeconds(0.25);
  EXPECT_TRUE(heard.empty());
  RunSeconds(0.1);
  EXPECT_THAT(heard, ElementsAre("launched"));
  ParticlePool& pool = *ParticleManager::GetPool(ParticleManager::BEES);
  // One launch takes one particle, so the first entry in the pool is the bee in flight.
  ASSERT_EQ(pool.particles_Pool.size(), 1u);
  engine::Object& flying = pool.particles_Pool[0]->Owner();
  const float scale = Cell(3, 1).Owner().transform.scale.x;
  ASSERT_NE(scale, 1.0f) << "the board should scale its letters for this to show";
  // The bee's normal size of 208 is scaled like the letter it flies to, so it fits the board.
  EXPECT_FLOAT_EQ(flying.transform.Width(), 208 * scale);

  // The wait of 0.3 s and the flight of 0.5 s end at about 0.8 s, well within the 1.35 s run by
  // now.
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("launched", "almost", "landed at 3,1"));
  EXPECT_LT((flying.transform.WorldPosition() - WorldOf(3, 1)).Length(), 1e-3f);
  // The scale is static and would carry over into later tests, so it is put back to 1.
  BeeParticleSize::BeeScale = 1;
}

}  // namespace
}  // namespace game
