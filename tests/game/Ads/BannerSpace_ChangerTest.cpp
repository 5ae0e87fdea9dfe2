/*
 * Checks that the room kept for the banner follows the banner's height, and that it can vanish for
 * a player without ads. Loading the scene and firing the satellites event are separate steps, so a
 * test can set up a drag between them. After that the component works from frame to frame: it
 * holds a new height back while a letter is dragged, and tells the line renderers to refresh when
 * a height is applied.
 */
#include <gmock/gmock.h>

#include <memory>

#include "Ads/CMP/CMP_Action_NoAds.h"
#include "Ads/Core/AdManager_Template.h"
#include "Ads/Core/BannerSpace_Changer.h"
#include "GameFlow/GameFlow.h"
#include "engine/graphics/Canvas.h"
#include "game/GameTest.h"
#include "gameplay/GEvent_GC_InitializeSatellites.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/Letters/Letter.h"

namespace game {
namespace {

/// A screen whose lower part is the banner's room.
class BannerSpace_ChangerTest : public GameTest {
 protected:
  BannerSpace_ChangerTest() {
    flow.Profile = std::make_shared<Profile>(1);
    GEvent_UI_RefreshLineRenderers::RegisterListener(
        this, [this](const GEvent_UI_RefreshLineRenderers&) { ++refreshes; });
  }

  void Load() {
    // Room stands in both of the component's lists, as the object that is shown or hidden and as
    // the element whose height is set. Level stretches over what is left.
    LoadObjects(R"({"name": "Canvas",
      "components": {"Canvas": {}, "CanvasScaler": {}, "VerticalGroup": {"controlHeight": true},
        "BannerSpace_Changer": {"BannersGO": ["Room"], "BannersLE": ["Room"]}},
      "children": [{"name": "Level", "components": {"LayoutElement": {"flexibleHeight": 1}}},
                   {"name": "Room", "components": {"LayoutElement": {}}}]})");
  }
  static void InitializeSatellites() { GEvent_GC_InitializeSatellites().FireEvent(); }
  static BannerSpace_Changer& Changer() { return At<BannerSpace_Changer>("Canvas"); }
  static float RoomHeight() { return At<engine::LayoutElement>("Canvas/Room").preferredHeight; }
  /// The banner's height, from screen pixels to the canvas's units.
  static float BannerUnits() {
    // A banner 100 pixels high on a canvas scaled by 2 takes 50 units.
    return AdManager_Template::Banner_Height() / At<engine::Canvas>("Canvas").ScaleFactor();
  }

  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
  int refreshes = 0;
};

TEST_F(BannerSpace_ChangerTest, TheRoomTakesTheBannersHeightInCanvasUnitsOnce) {
  Load();
  InitializeSatellites();
  EXPECT_FLOAT_EQ(RoomHeight(), BannerUnits());
  EXPECT_FLOAT_EQ(At<engine::LayoutElement>("Canvas/Room").minHeight, BannerUnits());
  RunFrames(3);
  EXPECT_EQ(refreshes, 1) << "the lines are redrawn only when the height changes";
  // The layout has really given the room its space, beyond the preferred height being set.
  EXPECT_GT(At("Canvas/Room").transform.Height(), 0);
}

TEST_F(BannerSpace_ChangerTest, AHeightThatComesDuringADragIsAppliedOnceTheDragEnds) {
  Load();
  Letter::Dragging = true;
  InitializeSatellites();
  RunFrames(3);
  EXPECT_FALSE(Changer().CurrentHeight());
  EXPECT_EQ(refreshes, 0);
  Letter::Dragging = false;
  RunFrames(1);
  EXPECT_FLOAT_EQ(RoomHeight(), BannerUnits());
  EXPECT_EQ(refreshes, 1);

  // A change in the middle of another drag waits, and the banner's own height comes back after.
  Letter::Dragging = true;
  // The 150 never reaches the room. Once the drag ends the banner's height is what counts, and as
  // that is already applied, no second refresh follows.
  Changer().SetLEHeight(150);
  EXPECT_FLOAT_EQ(RoomHeight(), BannerUnits());
  Letter::Dragging = false;
  RunFrames(2);
  EXPECT_FLOAT_EQ(RoomHeight(), BannerUnits());
  EXPECT_EQ(refreshes, 1);
}

TEST_F(BannerSpace_ChangerTest, ThereIsNoRoomForAPlayerWithNoAdsWhenSoSet) {
  const struct {
    bool deactivateWhenNoAds;
    bool noAds;
    bool shown;
  } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
  Load();
  InitializeSatellites();
  for (const auto& c : cases) {
    Changer().deactivateWhenNoAds = c.deactivateWhenNoAds;
    CMP_Action_NoAds::NoAds = c.noAds;
    // The event is not fired again: a frame is enough for the change of flags to be noticed.
    RunFrames(1);
    EXPECT_EQ(At("Canvas/Room").IsActive(), c.shown) << c.deactivateWhenNoAds << c.noAds;
  }
}

}  // namespace
}  // namespace game
