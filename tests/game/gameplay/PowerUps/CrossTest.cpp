/*
 * Checks the cross power-up: its button refuses presses, its preview bar runs through a cell to
 * the board's edges, and an applied cross animates one at a time. The constructor builds an 8 by 8
 * level with the button, the manager and the bar's five parts. Most checks then fire global events
 * at the manager and read back the parts' sizes and activity, along with the static flag that says
 * a cross is animating.
 */
#include <string>
#include <vector>

#include "game/gameplay/PowerUps/PowerUpsFixture.h"
#include "gameplay/PowerUps/CrossButton.h"
#include "gameplay/PowerUps/CrossPreviewManager.h"

namespace game {
namespace {

class CrossTest : public PowerUpsFixture {
 protected:
  // The canvas is written out here instead of taken from kBoard, because the bar has to lie in the
  // same Area as the board. The board keeps the path Canvas/Area/Board, where the fixture's
  // Board() looks for it.
  CrossTest() {
    StartLevel(std::string(R"(
      {"name": "Canvas", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
        {"name": "Area", "anchor": "center", "size": [984, 984], "children": [
          {"name": "Board", "template": "game/Board"},
          {"name": "Cross", "anchor": "fill", "children": [{"name": "Bar", "children": [
            {"name": "Center"}, {"name": "Top"}, {"name": "Bottom"}, {"name": "Left"},
            {"name": "Right"}]}]}]}]},
      {"name": "CrossButton", "components": {
         "Animator": {"machine": )") +
                   kButtonMachine + R"(},
         "Image": {"catchesPointer": true}, "DragDropGrid": {"myGraphic": ".", "MovedRT": "."},
         "CrossButton": {"myDrag": ".", "TemplateAnim": "."}}},
      {"name": "CrossManager", "components": {"CrossPreviewManager": {
         "MainGridRT": "/Canvas/Area/Board/Card/Cells", "GridManagerI": "/Canvas/Area/Board",
         "myRT": "/Canvas/Area/Cross/Bar", "CenterRT": "/Canvas/Area/Cross/Bar/Center",
         "TopRT": "/Canvas/Area/Cross/Bar/Top", "BottomRT": "/Canvas/Area/Cross/Bar/Bottom",
         "LeftRT": "/Canvas/Area/Cross/Bar/Left", "RightRT": "/Canvas/Area/Cross/Bar/Right"}}})",
               8);
  }
  static CrossPreviewManager& Manager() { return At<CrossPreviewManager>("CrossManager"); }
  // The centre part answers for the whole bar.
  static bool Shown() { return At("Canvas/Area/Cross/Bar/Center").IsActive(); }
  static void Preview(std::optional<IntVector> cell) {
    GEvent_UI_CrossPreviewUpdate event;
    event.Position = cell;
    event.FireEvent();
  }
  static void Apply(IntVector at) {
    GEvent_Data_CrossApplied event;
    event.Initial = at;
    // The loop adds the whole row and the whole column, so the crossing cell is listed twice: 16
    // entries for 15 different cells. A listener has to cope with that duplicate.
    for (int i = 0; i < 8; ++i) {
      event.FullCrossPostions.push_back({i, at.Y});
      event.FullCrossPostions.push_back({at.X, i});
    }
    event.FireEvent();
  }
};

TEST_F(CrossTest, EveryPressIsRefusedWhateverTheStock) {
  // With three in stock, the refusal cannot come from an empty balance.
  Set("Cross", 3);
  auto& icon = At<DragDropGrid>("CrossButton");
  icon.OnPointerDown({});
  RunFrames(1);
  EXPECT_EQ(State("CrossButton"), "xShake");
  // There is no free-coins panel in the game yet, so the level runs on.
  EXPECT_TRUE(TimerManager::TimerIsActive);
  EXPECT_FALSE(DragDropGrid::dragging);

  // Going back to Rest first means that the second xShake can only come from the second press,
  // this time with the time paused.
  At<engine::Animator>("CrossButton").Play("Rest");
  PauseTime();
  RunFrames(1);
  icon.OnPointerDown({});
  RunFrames(1);
  EXPECT_EQ(State("CrossButton"), "xShake");
  EXPECT_FALSE(At<CrossButton>("CrossButton").CanAnimate());
  EXPECT_EQ(Balance("Cross"), 3);
}

TEST_F(CrossTest, TheBarSpansTheBoardThroughTheCellAndShowsFromTheSecondUpdate) {
  Preview(IntVector{2, 5});
  EXPECT_FALSE(Shown()) << "the first update after sizing keeps it hidden";
  Preview(IntVector{2, 5});
  EXPECT_TRUE(Shown());
  const float line = GridManager::CalculateLineWidth(8) * 150;
  // The centre is a square as wide as one line of the board, so the two arms share what is left of
  // the width.
  EXPECT_FLOAT_EQ(At("Canvas/Area/Cross/Bar/Center").transform.Width(), line);
  // Each arm reaches from the centre square to the board's edge.
  const float width = At("Canvas/Area/Board/Card/Cells").transform.Width();
  EXPECT_NEAR(At("Canvas/Area/Cross/Bar/Left").transform.Width() +
                  At("Canvas/Area/Cross/Bar/Right").transform.Width() + line,
              width, 0.01f);
  // Column 2 of 8 has two columns to its left and five to its right, so the left arm is the
  // shorter one.
  EXPECT_LT(At("Canvas/Area/Cross/Bar/Left").transform.Width(),
            At("Canvas/Area/Cross/Bar/Right").transform.Width());
  // An update without a cell hides the bar, as when the finger leaves the board.
  Preview(std::nullopt);
  EXPECT_FALSE(Shown());
}

TEST_F(CrossTest, AnApplyFlashesItsLettersOnceAndPulsesTheBar) {
  Apply({3, 3});
  EXPECT_TRUE(CrossPreviewManager::AnimatingCross);
  RunSeconds(0.1);
  // Ignored: the first apply is still running.
  Apply({6, 6});
  RunSeconds(0.3);
  // The flag has to drop by itself at the end of the animation, since later applies are ignored
  // while it is set.
  EXPECT_FALSE(CrossPreviewManager::AnimatingCross);
  EXPECT_FALSE(Shown());
  // The pulse leaves the bar at its larger scale; by then the bar is hidden.
  EXPECT_NEAR(At("Canvas/Area/Cross/Bar").transform.scale.x, 1.1f, 1e-4f);
  // Once the first run is over, the same apply that was ignored before is accepted.
  Apply({6, 6});
  EXPECT_TRUE(CrossPreviewManager::AnimatingCross);
}

}  // namespace
}  // namespace game
