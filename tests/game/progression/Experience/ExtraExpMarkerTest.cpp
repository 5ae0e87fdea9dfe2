/*
 * Checks an experience badge first as its manager leaves it after loading, then through direct
 * calls that force it to show.
 */
#include <gmock/gmock.h>

#include "engine/text/Text.h"
#include "game/GameTest.h"
#include "progression/Experience/ExtraExpMarker.h"

namespace game {
namespace {

class ExtraExpMarkerTest : public GameTest {};

TEST_F(ExtraExpMarkerTest, ABadgeWithNothingToShowHidesUnlessForced) {
  LoadObjects(R"({"name": "Badge", "components": {"ExtraExpMarker": {
      "MainPanelGO": "Panel", "AmountGO": "Panel/Count", "Amount": "Panel/Count",
      "MultiplerText": "Panel/Times"}},
    "children": [{"name": "Panel", "children": [
      {"name": "Count", "components": {"Text": {}}}, {"name": "Times", "components": {"Text": {}}}]}]},
    {"name": "Markers", "components": {"DoubleExpMarkerManager": {
      "markers": {"_keys": ["*DailyBonus"], "_values": ["/Badge"]}}}})");
  // The calendar's bonus is not ready, and no store of currencies runs: nothing to show.
  EXPECT_FALSE(At("Badge/Panel").IsActive());

  auto& badge = At<ExtraExpMarker>("Badge");
  // The second argument shows the panel although there is nothing to offer, and the third decides
  // whether the count is shown.
  badge.UpdateUI("DailyBonus", true, false);
  EXPECT_TRUE(At("Badge/Panel").IsActive());
  EXPECT_FALSE(At("Badge/Panel/Count").IsActive());
  EXPECT_EQ(At<engine::Text>("Badge/Panel/Times").text, "x3");
  // Without a store the count reads 0 and does not fail. The multiplier follows the key: x3 for
  // DailyBonus, x2 for DoubleExp_Play.
  badge.UpdateUI("DoubleExp_Play", true, true);
  EXPECT_EQ(At<engine::Text>("Badge/Panel/Count").text, "0");
  EXPECT_EQ(At<engine::Text>("Badge/Panel/Times").text, "x2");
}

}  // namespace
}  // namespace game
