#include "../objects/ProbeTest.h"
#include "engine/scenes/Scenes.h"

namespace engine {
namespace {

class ScenesTest : public ProbeTest {
 protected:
  ScenesTest() {
    for (const char* name : {"A", "B", "C"}) {
      WriteAsset(fmt::format("scenes/{}.json", name), fmt::format(R"({{"objects": [
        {{"name": "{0}1", "components": {{"Probe": {{}}}}}},
        {{"name": "{0}2", "components": {{"Probe": {{}}}}}}]}})",
                                                                  name));
    }
    Scenes::Load("A");
    RunFrames(2);
    Scenes::Unloaded.Add(this, [](const std::string& name) { Probe::journal += " -" + name; });
    Scenes::ActiveChanged.Add(this, [](const std::string& from, const std::string& to) {
      Probe::journal += " " + from + ">" + to;
    });
  }
};

TEST_F(ScenesTest, ASceneComesInAtTheEndOfTheFrameAndStartsOnlyWhenAllOfItIsEnabled) {
  Probe::notesUpdates = true;
  Probe::reactions["A1.update"] = [](Probe&) { Scenes::Load("B"); };
  Probe::reactions["B1.created"] = [](Probe&) { EXPECT_EQ(Scenes::Active(), "B"); };
  EXPECT_EQ(JournalOfFrame(),
            "A1.update A2.update A1.disabled A2.disabled A1.destroyed A2.destroyed -A "
            "B1.created B2.created B1.enabled B2.enabled A>B");
  EXPECT_EQ(JournalOfFrame(), "B1.start B2.start B1.update B2.update");
}

TEST_F(ScenesTest, KeptObjectsOutliveScenesAndAdditiveOnesDoNot) {
  Scenes::Load("B", SceneMode::Additive);
  EXPECT_EQ(JournalOfFrame(), "B1.created B2.created B1.enabled B2.enabled");
  EXPECT_EQ(Scenes::Active(), "A");

  Object::Create("Child", &At("B2")).KeepAcrossScenes();
  Scenes::Load("C");
  EXPECT_THAT(JournalOfFrame(), testing::HasSubstr("B1.destroyed -A -B C1.created"));
  std::vector<std::string> paths;
  for (const Probe* probe : World::FindAll<Probe>()) paths.push_back(probe->Owner().Path());
  EXPECT_THAT(paths, testing::ElementsAre("B2", "C1", "C2"));
}

TEST_F(ScenesTest, AnObjectThatDestroysItselfWhenCreatedNeverStarts) {
  Probe::reactions["B1.created"] = [](Probe& probe) { probe.Owner().Destroy(); };
  Scenes::Load("B");
  RunFrames();
  EXPECT_EQ(JournalOfFrame(), "B2.start");
}

TEST_F(ScenesTest, AHeldLoadWaitsAtNineTenths) {
  const auto load = Scenes::LoadAsync("B");
  load->Hold();
  EXPECT_EQ(load->Progress(), 0);
  EXPECT_EQ(Journal([&] { RunFrames(10); }), "");
  EXPECT_EQ(load->Progress(), 0.9f);

  load->Release();
  EXPECT_EQ(Scenes::Active(), "A");
  RunFrames();
  EXPECT_EQ(Scenes::Active(), "B");
  EXPECT_EQ(load->Progress(), 1);
}

TEST_F(ScenesTest, AnAsynchronousLoadTakesALaterFrame) {
  Probe::notesUpdates = true;
  Probe::reactions["A1.update"] = [](Probe&) { Scenes::LoadAsync("B"); };
  RunFrames();
  EXPECT_EQ(Scenes::Active(), "A");
  RunFrames();
  EXPECT_EQ(Scenes::Active(), "B");
}

TEST_F(ScenesTest, AMissingSceneReplacesNothing) {
  const auto load = Scenes::Load("Nowhere");
  EXPECT_EQ(JournalOfFrame(), "");
  EXPECT_TRUE(load->IsDone() && load->Failed());
  EXPECT_EQ(Scenes::Active(), "A");
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("scenes/Nowhere.json")));
}

}  // namespace
}  // namespace engine
