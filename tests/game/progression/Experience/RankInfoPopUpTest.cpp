/*
 * Checks when the rank information panel accepts a close and how often it tells its listener.
 */
#include <gmock/gmock.h>

#include "game/GameTest.h"
#include "progression/Experience/RankInfoPopUp.h"

namespace game {
namespace {

class RankInfoPopUpTest : public GameTest {};

TEST_F(RankInfoPopUpTest, ClosesOnlyOnceItHasComeInAndTellsItsListenerOnce) {
  LoadObjects(R"({"name": "Info", "components": {
      "RankInfoPopUp": {"animator": "."}, "Template_Animation_UIPanel": {},
      "Animator": {"unscaled": true, "machine": "popups/Panel"}, "CanvasGroup": {}},
    "children": [{"name": "SafeArea"}]})");
  auto& popUp = At<RankInfoPopUp>("Info");
  int closed = 0;
  RankInfoPopUp::OnClose = [&closed] { ++closed; };
  popUp.InitializePopUp();
  // Neither this close nor the one a moment later is remembered: two seconds on, the panel is
  // still open.
  popUp.ClosePopUp();
  RunSeconds(0.1);
  popUp.ClosePopUp();
  RunSeconds(2);
  EXPECT_TRUE(At("Info").IsActive()) << "a close while it comes in is ignored";
  EXPECT_TRUE(popUp.clickable);

  popUp.ClosePopUp();
  // A second close while the panel leaves must not call the listener again.
  popUp.ClosePopUp();
  RunSeconds(2);
  EXPECT_FALSE(At("Info").IsActive());
  EXPECT_EQ(closed, 1);
  // The listener is static, so it is emptied after use; otherwise the next panel to close would
  // call it again.
  EXPECT_FALSE(RankInfoPopUp::OnClose);
}

}  // namespace
}  // namespace game
