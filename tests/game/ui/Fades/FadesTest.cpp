/*
 * Checks the fades that hide and show a screen: a plain one over a CanvasGroup's alpha, and a fake
 * one that fades a cover image with the look of the real background. The two run in opposite
 * directions, as the cover's alpha is one minus the fade's value. A FadeCanvas passes its work to
 * the fake canvas when UseFakeInstead is set, and its disabler switches graphics off under a full
 * cover. Most tests load one shared scene, start a fade, run part of its time and then the rest,
 * and compare alphas, visibility and the values given to the callbacks.
 */
#include "engine/tasks/Time.h"
#include "game/GameTest.h"
#include "gameplay/GEvent_Game_FakeBG.h"
#include "ui/Fades/FadeCanvas.h"
#include "ui/Fades/Game_FakeFGManager.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The screen's fake fade over some content, and the screen fade whose disabler holds that content.
constexpr auto kScreen = R"(
  {"name": "Real", "components": {"Image": {"sprite": "backgrounds/meadow", "color": "#FFEEDD"}}},
  {"name": "Fake", "components": {"FakeFadeCanvas": {
     "isSingleton": true, "RealBackground": "/Real", "FakeBackground": "Cover",
     "objetsToDisable": ["/Content/Board"]}},
   "children": [{"name": "Cover", "components": {"Image": {}}}]},
  {"name": "Content", "components": {"GraphicDisabler": {}},
   "children": [{"name": "Board", "components": {"Image": {}}},
                {"name": "Title", "components": {"Image": {}}}]},
  {"name": "Fade", "components": {"CanvasGroup": {}, "FadeCanvas": {
     "myCG": ".", "disabler": "/Content", "UseFakeInstead": %s}}})";

class FadesTest : public GameTest {
 protected:
  /// With these entries too.
  void LoadScreen(bool useFake, const std::string& more = "") {
    // The scene holds one %s, which becomes the JSON value of UseFakeInstead. Further entries are
    // appended as text, so they have to begin with a comma.
    std::string scene = kScreen;
    scene.replace(scene.find("%s"), 2, useFake ? "true" : "false");
    LoadObjects(scene + more);
  }
  static FakeFadeCanvas& Fake() { return At<FakeFadeCanvas>("Fake"); }
  static float Cover() { return At<engine::Image>("Fake/Cover").color.a; }
  static bool CoverShown() { return At("Fake/Cover").IsActive(); }
  // The board is on the fake canvas's own list, which switches whole objects. The title is not, so
  // only the disabler affects it, and that switches the Image component while the object stays
  // active.
  static bool BoardOn() { return At("Content/Board").IsActive(); }
  static bool TitleDrawn() { return At<engine::Image>("Content/Title").IsEnabled(); }

  std::vector<float> calls;
  // Each callback appends to the same list, so the order of the values is the order in which the
  // fades ended. It holds the fixture's address and must not be called after the test.
  std::function<void(float)> Note() {
    return [this](float alpha) { calls.push_back(alpha); };
  }
};

TEST_F(FadesTest, TheCoverCopiesTheRealBackground) {
  LoadScreen(true);
  EXPECT_EQ(At<engine::Image>("Fake/Cover").sprite, At<engine::Image>("Real").sprite);
  const engine::Color real = At<engine::Image>("Real").color;
  const engine::Color cover = At<engine::Image>("Fake/Cover").color;
  // Alpha is set to 1 on both sides because the cover's alpha belongs to the fade and is not
  // copied. The scene's tint has three different channels, so a mixed-up or untouched colour would
  // show.
  EXPECT_EQ((engine::Color{cover.r, cover.g, cover.b, 1}),
            (engine::Color{real.r, real.g, real.b, 1}));
  EXPECT_EQ(FakeFadeCanvas::i(), &Fake());
  EXPECT_EQ(FakeFadeCanvas::BackgroundSprite(), At<engine::Image>("Real").sprite);
}

TEST_F(FadesTest, TheCoverRunsTheOtherWayFromAPlainFade) {
  LoadScreen(true);
  // Uncovers: the hidden content comes back on at once, and the cover goes at the end.
  Fake().FadeTo(0, 1, 1, Note());
  EXPECT_EQ(Cover(), 1);
  EXPECT_TRUE(BoardOn());
  RunSeconds(0.5);
  EXPECT_NEAR(Cover(), 0.5f, 0.05f);
  RunSeconds(0.6);
  EXPECT_FALSE(CoverShown());
  // The callback gets the final alpha of the cover, 0, and not the 1 that was asked for.
  EXPECT_THAT(calls, ElementsAre(0));

  // Covers: the content under it goes off once the cover is full.
  Fake().FadeTo(1, 0, 1, Note());
  EXPECT_TRUE(CoverShown());
  EXPECT_EQ(Cover(), 0);
  RunSeconds(0.5);
  // Half-way the cover is still see-through, so the board has to stay on until the end.
  EXPECT_TRUE(BoardOn());
  RunSeconds(0.6);
  EXPECT_EQ(Cover(), 1);
  EXPECT_FALSE(BoardOn());
  EXPECT_THAT(calls, ElementsAre(0, 1));
}

TEST_F(FadesTest, AFadeWithNoTimeEndsBeforeItReturns) {
  LoadScreen(false);
  // No frame runs between the call and the checks, so the cover, the board and the callback must
  // all be done inside the call.
  Fake().FadeTo(1, 0, 0, Note());
  EXPECT_EQ(Cover(), 1);
  EXPECT_FALSE(BoardOn());
  At<FadeCanvas>("Fade").FadeTo(1, 0, 0, Note());
  EXPECT_EQ(At<engine::CanvasGroup>("Fade").alpha, 0);
  // The fake canvas reports its cover's 1 and the plain fade its group's 0, for the same request
  // from 1 to 0.
  EXPECT_THAT(calls, ElementsAre(1, 0));

  LoadObjects(
      R"({"name": "PopUp", "components": {"CanvasGroup": {}, "FadePopUp": {"myCG": "."}}})");
  bool done = false;
  At<FadePopUp>("PopUp").FadeTo(1, 0.25f, 0, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(At<engine::CanvasGroup>("PopUp").alpha, 0.25f);
}

TEST_F(FadesTest, TheScreenFadeUsesTheFakeCanvasWhenAsked) {
  LoadScreen(true);
  // Switched off by hand first, so that the next check can tell that the start of the fade
  // switches the graphics on again.
  At<engine::Image>("Content/Title").SetEnabled(false);
  At<FadeCanvas>("Fade").FadeTo(1, 0, 0.5f, Note());
  EXPECT_TRUE(TitleDrawn());
  EXPECT_EQ(Cover(), 0);
  RunSeconds(0.25);
  EXPECT_NEAR(Cover(), 0.5f, 0.05f);
  // The group's alpha stays at 1 while the cover does the fading.
  EXPECT_EQ(At<engine::CanvasGroup>("Fade").alpha, 1);
  RunSeconds(0.3);
  EXPECT_EQ(Cover(), 1);
  EXPECT_FALSE(TitleDrawn());
  EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(FadesTest, WithoutTheFakeCanvasTheCanvasGroupFades) {
  LoadScreen(false);
  At<FadeCanvas>("Fade").FadeTo(1, 0, 0.5f, Note());
  RunSeconds(0.25);
  EXPECT_NEAR(At<engine::CanvasGroup>("Fade").alpha, 0.5f, 0.05f);
  RunSeconds(0.3);
  EXPECT_EQ(At<engine::CanvasGroup>("Fade").alpha, 0);
  EXPECT_TRUE(TitleDrawn());
  EXPECT_THAT(calls, ElementsAre(0));

  // Ending at 1 switches the graphics under the disabler off.
  At<FadeCanvas>("Fade").WaitAndFadeTo(0, 1, 0.2f, 0.5f, Note());
  RunSeconds(0.4);
  EXPECT_EQ(At<engine::CanvasGroup>("Fade").alpha, 0);
  RunSeconds(0.4);
  EXPECT_EQ(At<engine::CanvasGroup>("Fade").alpha, 1);
  EXPECT_FALSE(TitleDrawn());
  EXPECT_THAT(calls, ElementsAre(0, 1));
}

TEST_F(FadesTest, FadesAndWaitsHoldWhileTimeStands) {
  LoadScreen(true);
  engine::Time::SetScale(0);
  RunFrames();  // from which the scale holds
  Fake().FadeTo(1, 0, 0.5f, Note());
  bool waited = false;
  At<FadeCanvas>("Fade").WaitAndFadeTo(1, 0, 0, 0.2f, [&](float) { waited = true; });
  RunSeconds(2);
  EXPECT_EQ(Cover(), 0);
  EXPECT_FALSE(waited);
  engine::Time::SetScale(1);
  // Long enough for both the fade of 0.5 seconds and the wait of 0.2, counted from when time runs
  // again.
  RunSeconds(0.6);
  EXPECT_EQ(Cover(), 1);
  EXPECT_TRUE(waited);
}

TEST_F(FadesTest, TwoOppositeFadesBothRunToTheirEnds) {
  LoadScreen(true);
  Fake().FadeTo(1, 0, 0.5f, Note());
  Fake().FadeTo(0, 1, 0.5f, Note());
  RunSeconds(0.6);
  // A second fade does not cancel the first, so both callbacks come. They end at about the same
  // time, and their order is left open.
  EXPECT_THAT(calls, testing::UnorderedElementsAre(0, 1));
}

TEST_F(FadesTest, SettingTheAlphaSetsTheCoverToItsComplement) {
  LoadScreen(true);
  Fake().SetAlpha(0.25f);
  EXPECT_EQ(Cover(), 0.75f);
  EXPECT_TRUE(CoverShown());
  Fake().SetAlpha(1);
  // The complement of 1 is a cover of 0, which is hidden as at the end of a fade.
  EXPECT_FALSE(CoverShown());
  At<FadeCanvas>("Fade").SetAlpha(0.5f);
  EXPECT_EQ(Cover(), 0.5f);
  // A half-covered screen keeps its content; only a full cover switches it off.
  EXPECT_TRUE(BoardOn());
}

TEST_F(FadesTest, ThePopUpCoverFollowsTheScreenCover) {
  LoadScreen(true, R"(,
    {"name": "PopUp", "components": {"CanvasGroup": {}, "FakeFadePopUp": {
       "FakeBackground": "Cover", "myCG": "."}},
     "children": [{"name": "Cover", "components": {"Image": {}}}]})");
  // The pop-up names no real background of its own, so its cover gets the sprite of the screen's.
  auto& popUp = At<FakeFadePopUp>("PopUp");
  popUp.FadeTo(0, 1, 0.5f, true, Note());
  // The screen's cover first goes from 0 to 1.
  EXPECT_EQ(At<engine::Image>("PopUp/Cover").sprite, At<engine::Image>("Real").sprite);
  RunSeconds(0.25);
  EXPECT_NEAR(Cover(), 0.5f, 0.05f);
  // The pop-up must stay unseen until the screen's cover is full; otherwise it would appear over
  // content that is still visible.
  EXPECT_EQ(popUp.alpha(), 0);
  RunSeconds(0.3);
  EXPECT_EQ(Cover(), 1);
  // Then the pop-up's own cover runs from 1 to 0, and hides.
  EXPECT_EQ(At<engine::CanvasGroup>("PopUp").alpha, 1);
  RunSeconds(0.6);
  EXPECT_FALSE(At("PopUp/Cover").IsActive());
  // One request gives one call, after the second half, with the final alpha of the pop-up's own
  // cover.
  EXPECT_THAT(calls, ElementsAre(0));
}

TEST_F(FadesTest, AScreenFadeNeedsADisabler) {
  LoadObjects(R"({"name": "Fade", "components": {"FadeCanvas": {}}})");
  // The log may hold other messages about the bare component, so only this one is looked for.
  EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("FadeCanvas: disabler: name")));
}

TEST_F(FadesTest, TheDisablerDropsGraphicsThatAreGone) {
  LoadScreen(false);
  auto& disabler = At<GraphicDisabler>("Content");
  EXPECT_EQ(GraphicDisabler::i(), &disabler);
  At("Content/Title").Destroy();
  // The destruction has to be carried out before the disabler goes through its list.
  RunFrames();
  disabler.SetGraphics(false);
  // The list held the board and the title; switching the graphics also removes the destroyed
  // title.
  EXPECT_EQ(disabler.graphics.size(), 1u);
  EXPECT_FALSE(At<engine::Image>("Content/Board").IsEnabled());
  disabler.RegisterGraphics(At("Real"));
  // An object outside the disabler's own children can be added by hand.
  EXPECT_EQ(disabler.graphics.size(), 2u);
}

TEST_F(FadesTest, TheFakeForegroundCoversTheGameScreenWhenAsked) {
  LoadObjects(R"(
    {"name": "Foreground", "components": {"FakeFadeCanvas_RenderText": {"FakeBackground": "Cover"},
                                          "Game_FakeFGManager": {"fakeBG": "."}},
     "children": [{"name": "Cover", "components": {"RawImage": {}}}]})");
  const auto cover = [] { return At<engine::RawImage>("Foreground/Cover").color.a; };
  // The event is gone when this returns, yet a timed fade calls OnFinish later, so the listener
  // has to keep the callback itself.
  const auto ask = [this](bool active, float time) {
    GEvent_Game_FakeBG event;
    event.Active = active;
    event.Time = time;
    event.OnFinish = Note();
    event.FireEvent();
  };
  ask(true, 0.5f);
  RunSeconds(0.25);
  EXPECT_NEAR(cover(), 0.5f, 0.05f);
  RunSeconds(0.3);
  EXPECT_THAT(calls, ElementsAre(1));
  ask(false, 0);
  // With a time of 0 the whole fade runs while the event is being fired, so no frame is needed
  // here.
  EXPECT_FALSE(At("Foreground/Cover").IsActive());
  EXPECT_THAT(calls, ElementsAre(1, 0));

  // A disabled satellite does not hear it.
  At<Game_FakeFGManager>("Foreground").SetEnabled(false);
  ask(true, 0);
  EXPECT_THAT(calls, ElementsAre(1, 0));
}

}  // namespace
}  // namespace game
