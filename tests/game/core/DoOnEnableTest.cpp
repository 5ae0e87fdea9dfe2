/*
 * Checks that the component repeats its actions whenever its object is switched on again.
 */
#include "game/GameTest.h"

namespace game {
namespace {

using DoOnEnableTest = GameTest;

TEST_F(DoOnEnableTest, ItsActionsRunEachTimeThatItIsEnabled) {
  LoadObjects(R"({"name": "Panel", "children": [{"name": "Tip"}], "components": {"DoOnEnable": {
    "OnEnable_action": {"target": "Tip", "action": "SetActive", "with": false}}}})");
  EXPECT_FALSE(At("Panel/Tip").IsActive());
  At("Panel").SetActive(false);
  // Shown by hand, so that just a second run of the action can hide it.
  At("Panel/Tip").SetActive(true);
  At("Panel").SetActive(true);
  EXPECT_FALSE(At("Panel/Tip").IsActive());
}

}  // namespace
}  // namespace game
