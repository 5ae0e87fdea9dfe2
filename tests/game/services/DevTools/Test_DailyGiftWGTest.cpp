#include "engine/text/Text.h"
#include "game/daily/DailyGift/DailyGiftTestClock.h"
#include "services/DevTools/Test_DailyGiftWG.h"

namespace game {
namespace {

/// The widget over a daily gift that comes once a day, given an hour ago.
class Test_DailyGiftWGTest : public DailyGiftFixture {
 protected:
  Test_DailyGiftWGTest() {
    LoadObjects(R"({"name": "Widget", "components": {"Test_DailyGiftWG": {
        "ActiveGO": "Ready", "DisabledGO": "Waiting", "ClockText": "Waiting/Clock"}},
      "children": [{"name": "Ready"},
                   {"name": "Waiting", "children": [{"name": "Clock", "components": {"Text": {}}}]}]})");
    // After the scene, whose loading would take the manager away.
    StartManager(DailyGiftType::CountPeriod, 86'400);
    StampAt("2026-03-10T11:00:00Z");
  }

  static Test_DailyGiftWG& Widget() { return At<Test_DailyGiftWG>("Widget"); }
  static bool Shows(std::string_view look) {
    return At(std::string("Widget/") + std::string(look)).IsActive();
  }
};

TEST_F(Test_DailyGiftWGTest, ItShowsTheCountdownUntilTheGiftIsReady) {
  Widget().UpdateData();
  EXPECT_FALSE(Shows("Ready"));
  EXPECT_TRUE(Shows("Waiting"));
  EXPECT_EQ(At<engine::Text>("Widget/Waiting/Clock").text, "23h 00s");

  SetNow("2026-03-11T11:00:00Z");
  Widget().UpdateData();
  EXPECT_TRUE(Shows("Ready"));
  EXPECT_FALSE(Shows("Waiting"));

  Widget().GetGift();
  EXPECT_FALSE(Shows("Ready"));
  EXPECT_EQ(profile->NextGiftIndex, 1);
}

}  // namespace
}  // namespace game
