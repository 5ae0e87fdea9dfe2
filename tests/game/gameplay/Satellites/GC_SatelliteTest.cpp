#include "game/gameplay/LevelFixture.h"
#include "gameplay/GamePlayManager/GamePlayManager.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace game {
namespace {

class GC_SatelliteTest : public LevelFixture {
 protected:
  static GamePlayManager& Manager() { return At<GamePlayManager>("Controller"); }
  /// How many previews one change of the selection makes.
  int PreviewsOfOneChange() {
    int previews = 0;
    struct Listener : engine::Tracked {
    } listener;  // heard only while it lives
    GEvent_Game_PreviewWordChanged_WithCorrect::RegisterListener(
        &listener, [&](const GEvent_Game_PreviewWordChanged_WithCorrect&) { ++previews; });
    GEvent_UI_PreviewWordChanged change;
    change.State = MarkingWordState::Draging;
    change.FireEvent();
    return previews;
  }
};

TEST_F(GC_SatelliteTest, ListensOnceHoweverOftenItIsDisabledAndEnabled) {
  LoadFlow();
  LoadObjects(kScene);
  EXPECT_EQ(PreviewsOfOneChange(), 1);
  for (int round = 0; round < 3; ++round) {
    Manager().SetEnabled(false);
    EXPECT_EQ(PreviewsOfOneChange(), 0);
    Manager().SetEnabled(true);
    Manager().SetEnabled(true);
  }
  EXPECT_EQ(PreviewsOfOneChange(), 1);
  // Its listeners end with it.
  At("Controller").Destroy();
  RunFrames();
  EXPECT_EQ(PreviewsOfOneChange(), 0);
}

TEST_F(GC_SatelliteTest, KeepsTheLevelItFoundUntilTheLevelIsSetUpAgain) {
  auto& flow = LoadFlow();
  LoadObjects(kScene);
  auto& satellite = Manager();
  const auto first = flow.CurrentSession;
  EXPECT_EQ(satellite.currentSession(), first);
  EXPECT_EQ(satellite.GC(), &Controller());
  // The first level's question replaces the level; a tick before the answer took the old one.
  flow.CurrentSession = MakeSession(1);
  EXPECT_EQ(satellite.currentSession(), first);
  GEvent_GC_InitializeSatellites event;
  event.FireEvent();
  EXPECT_EQ(satellite.currentSession(), flow.CurrentSession);
}

}  // namespace
}  // namespace game
