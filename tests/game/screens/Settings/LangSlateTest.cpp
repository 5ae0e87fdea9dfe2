/*
 * Takes one language row through being chosen, forced off and released, and checks its looks and
 * height after each step. Forcing hides both looks but does not stop SetTo, which still sets the
 * height and is remembered until the force is lifted.
 */
#include "engine/objects/Object.h"
#include "game/GameTest.h"
#include "screens/Settings/LangSlate.h"

namespace game {
namespace {

using LangSlateTest = GameTest;

TEST_F(LangSlateTest, TheChosenRowStandsTallerAndForcingHidesBothLooksUntilLifted) {
  LoadObjects(R"({ "name": "Row", "components": { "LayoutElement": {}, "LangSlate": {
                     "ActiveGO": "Active", "InactiveGO": "Inactive", "myLE": "." } },
                   "children": [{ "name": "Active" }, { "name": "Inactive" }] })");
  auto& row = At<LangSlate>("Row");
  auto& element = At<engine::LayoutElement>("Row");
  const auto shown = [] {
    return std::pair(At("Row/Active").IsActive(), At("Row/Inactive").IsActive());
  };
  // The steps share one row and must run in this order: the third shrinks it from 150 to 120 while
  // nothing shows, and the fourth then brings up Inactive.
  struct Step {
    const char* what;
    void (*act)(LangSlate&);
    std::pair<bool, bool> looks;
    float height;
  } steps[] = {
      {"chosen", [](LangSlate& r) { r.SetTo(true); }, {true, false}, 150},
      {"forced off", [](LangSlate& r) { r.ForceDeactivateAll(true); }, {false, false}, 150},
      {"not chosen while forced", [](LangSlate& r) { r.SetTo(false); }, {false, false}, 120},
      {"lifted", [](LangSlate& r) { r.ForceDeactivateAll(false); }, {false, true}, 120},
  };
  for (const Step& step : steps) {
    step.act(row);
    EXPECT_EQ(shown(), step.looks) << step.what;
    EXPECT_EQ(element.preferredHeight, step.height) << step.what;
    EXPECT_EQ(element.minHeight, step.height) << step.what;
  }
}

}  // namespace
}  // namespace game
