/*
 * Tests a pool of line objects and the animations with which a line appears, follows a target and
 * goes away. A line is taken from the pool, given its ends and a way to appear, and later taken
 * down, which switches its object off and frees it for the next request. Some animations end by
 * freeing the line themselves. The last test covers the colour keys that reveal a line and needs
 * no scene.
 */
#include "core/Extensions/Lines.h"
#include "engine/tasks/Time.h"
#include "game/GameTest.h"
#include "gameplay/Lines/LineRendererPool.h"

namespace game {
namespace {

using Init = LineRendererTweener::LineRendererInitAnimType;
using Destroy = LineRendererTweener::LineRendererDestroyAnimType;

class LineRendererPoolTest : public GameTest {
 protected:
  LineRendererPoolTest() {
    LoadObjects(R"({ "name": "Canvas", "components": { "Canvas": {}, "CanvasScaler": {} },
                     "children": [{ "name": "Lines", "components": {
                       "LineRendererPool": { "Original": "@game/Line" } } }] })");
  }
  LineRendererPool& Pool() { return At<LineRendererPool>("Canvas/Lines"); }
};

TEST_F(LineRendererPoolTest, LinesAreReusedEarliestFirstAndThePoolGrowsByOne) {
  LineRendererTweener& a = Pool().GiveMeFreeRenderer();
  LineRendererTweener& b = Pool().GiveMeFreeRenderer();
  LineRendererTweener& c = Pool().GiveMeFreeRenderer();
  EXPECT_EQ(Pool().pool.size(), 3u);
  // Line c is freed before b, yet b is handed out first: reuse goes by place in the pool, not by
  // time of release.
  Pool().DeactivateThisLine(c, Destroy::None);
  Pool().DeactivateThisLine(b, Destroy::None);
  EXPECT_EQ(&Pool().GiveMeFreeRenderer(), &b);
  EXPECT_EQ(&Pool().GiveMeFreeRenderer(), &c);
  // Line a was never given back, so with b and c taken again the pool has to make a fourth.
  EXPECT_NE(&Pool().GiveMeFreeRenderer(), &a);
  EXPECT_EQ(Pool().pool.size(), 4u);
  EXPECT_TRUE(b.Owner().IsActive());
}

TEST_F(LineRendererPoolTest, DeactivatingAllSparesTheAvoided) {
  LineRendererTweener& a = Pool().GiveMeFreeRenderer();
  LineRendererTweener& b = Pool().GiveMeFreeRenderer();
  a.InitializeLine({0, 0}, {1, 0}, Init::None);
  std::vector<LineRendererTweener*> avoid{&a};
  Pool().DeactivateAlllines(&avoid);
  EXPECT_TRUE(a.Owner().IsActive());
  // A spared line keeps the points it was drawn with; the call without a list below must clear
  // them as well as switch the object off.
  EXPECT_EQ(a.myLineRenderer->points.size(), 102u);
  EXPECT_FALSE(b.Owner().IsActive());
  Pool().DeactivateAlllines();
  EXPECT_FALSE(a.Owner().IsActive());
  EXPECT_TRUE(a.myLineRenderer->points.empty());
}

TEST_F(LineRendererPoolTest, TheFollowedEndStopsShortOfNothingAndNeverPassesItsTarget) {
  LineRendererTweener& line = Pool().GiveMeFreeRenderer();
  line.InitializeLine({0, 0}, {0, 0}, Init::FollowTarget);
  // A target only 0.04 away counts as reached, so the end does not move at all.
  line.SetStartEnd({0, 0}, {0.04f, 0});
  RunFrames(3);
  EXPECT_EQ(line.CurrentPos, (engine::Vec2{0, 0}));
  line.SetStartEnd({0, 0}, {3, 0});
  RunFrames();
  EXPECT_GT(line.CurrentPos.x, 0);
  EXPECT_LT(line.CurrentPos.x, 3);
  RunSeconds(1);
  // The end may come to rest a little short of its target, as with the small gap above, hence the
  // tolerance.
  EXPECT_NEAR(line.CurrentPos.x, 3, 0.05);
  EXPECT_EQ(line.myLineRenderer->points.back(), line.CurrentPos);
  // A step that would pass the target lands on it.
  line.Speed = 1000;
  line.SetStartEnd({0, 0}, {5, 1});
  RunFrames();
  EXPECT_EQ(line.CurrentPos, (engine::Vec2{5, 1}));

  // Taken down while following, it follows no more.
  bool calledWhileActive = false;
  // The callback runs before the object is switched off, so it can still use the line.
  line.DestroyLine(Destroy::None, [&] { calledWhileActive = line.Owner().IsActive(); });
  EXPECT_TRUE(calledWhileActive);
  EXPECT_FALSE(line.Following());
  EXPECT_FALSE(line.Owner().IsActive());
}

TEST_F(LineRendererPoolTest, ACollapseDrawsTheEndBackToTheStart) {
  LineRendererTweener& line = Pool().GiveMeFreeRenderer();
  line.InitializeLine({0, 0}, {2, 0}, Init::None);
  bool done = false;
  line.DestroyLine(Destroy::Collapse, [&] { done = true; });
  // Unlike a removal with None, a collapse takes time, so the line must still be there after one
  // frame.
  RunFrames();
  EXPECT_TRUE(line.Owner().IsActive());
  RunSeconds(1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(line.Owner().IsActive());
}

TEST_F(LineRendererPoolTest, FadingLinesSwellFadeAndFreeThemselves) {
  LineRendererTweener& swell = Pool().GiveMeFreeRenderer();
  swell.SetColors(engine::Color{1, 0, 0, 1});
  swell.SetWidthMultiplier(0.4f);
  swell.InitializeLine({0, 0}, {1, 0}, Init::LittleScaleAndFadeOut);
  // Caught during the swell, when the width has grown from 0.4 to above 0.45. By 0.4 s the line
  // has switched itself off without any call to take it down.
  RunSeconds(0.15);
  EXPECT_GT(swell.widthMultiplier(), 0.45f);
  RunSeconds(0.25);
  EXPECT_FALSE(swell.Owner().IsActive());

  LineRendererTweener& stays = Pool().GiveMeFreeRenderer();
  EXPECT_EQ(&stays, &swell);
  // This is the line that has just faded out, so its width is set anew instead of relying on what
  // the animation left. LittleScale must bring it back to this value and leave the line active.
  stays.SetWidthMultiplier(0.4f);
  stays.InitializeLine({0, 0}, {1, 0}, Init::LittleScale);
  RunSeconds(0.5);
  EXPECT_TRUE(stays.Owner().IsActive());
  EXPECT_FLOAT_EQ(stays.widthMultiplier(), 0.4f);
}

TEST(LineGradientTest, TheRevealShowsTheLineUpToItsProgress) {
  // The edge of the reveal is 0.15 wide: at progress 0.6 the colour keeps its alpha of 0.5 up to
  // 0.45 and falls to 0 at 0.6.
  const auto keys = LineRendererTweener::TimedAnimationColorSet({1, 0, 0, 0.5f}, 0.6f);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_FLOAT_EQ(keys[1].time, 0.45f);
  EXPECT_FLOAT_EQ(keys[1].color.a, 0.5f);
  EXPECT_FLOAT_EQ(keys[2].time, 0.6f);
  EXPECT_FLOAT_EQ(keys[2].color.a, 0);
  // The inverse shows the part beyond the progress. Here the edge would begin at 0.1 - 0.15, below
  // zero, so its time is held at 0.
  const auto hidden = LineRendererTweener::TimedAnimationColorSet_inverse({1, 0, 0, 1}, 0.1f);
  EXPECT_FLOAT_EQ(hidden[1].time, 0);
  EXPECT_FLOAT_EQ(hidden[3].color.a, 1);
}

}  // namespace
}  // namespace game
