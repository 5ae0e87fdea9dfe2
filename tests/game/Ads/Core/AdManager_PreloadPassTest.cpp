#include <fmt/core.h>

#include <string>
#include <vector>

#include "core/TimeRegionSystem/TimeSystem.h"
#include "game/Ads/Core/AdManagerFixture.h"
#include "platform/Device.h"
#include "services/RemoteConfig/RemoteConfigManager_Template.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The preload on the time system's once-a-second tick. Without check points every pass that gets
/// as far as asking which interstitials are needed says so in the log, which tells the passes.
class AdManager_PreloadPassTest : public AdManagerFixture {
 protected:
  void SetUpPreload(int gap) {
    AdManager::Preload_Interstitial_Frecuency = 6;
    progression->TIME_WITHOUT_AD = gap;
    RemoteConfigManager::Profile_RCSettings().RC_IntsChecks = std::make_shared<AdsRCSettings>();
    manager.SetUp_Preload();
    RemoteConfigManager_Template::firstUpdate = true;
    RunFrames(3);
    TakeLog();  // no rewarded unit to keep loaded
  }

  /// The seconds after 12:00:00, of those ticked, on which a pass ran.
  std::vector<int> Tick(int from, int to) {
    std::vector<int> passes;
    for (int second = from; second <= to; ++second) {
      SetNow(fmt::format("2026-03-10T12:{:02}:{:02}Z", second / 60, second % 60));
      TimeSystem::OnTimerUpdate.Emit(DateTime::Now());
      for (const std::string& line : TakeLog()) {
        if (line == "INTERSTITIAL_CHECKS is not Deserializable!") passes.push_back(second);
      }
    }
    return passes;
  }
};

TEST_F(AdManager_PreloadPassTest, APassNeedsMoreThanItsIntervalSinceTheLastAndWaitsForTheNetwork) {
  SetUpPreload(6);
  EXPECT_THAT(Tick(1, 20), ElementsAre(7, 14));

  // Offline the last pass stays where it was, so the first tick back online passes.
  platform::Device::Current().reachable = false;
  EXPECT_THAT(Tick(21, 30), IsEmpty());
  platform::Device::Current().reachable = true;
  EXPECT_THAT(Tick(31, 40), ElementsAre(31, 38));
}

TEST_F(AdManager_PreloadPassTest, AShortGapShortensTheIntervalAndAResetHoldsALongOneBack) {
  SetUpPreload(4);
  EXPECT_THAT(Tick(1, 10), ElementsAre(5, 10));

  // With five minutes between interstitials nothing is loaded until twenty seconds before the end.
  progression->TIME_WITHOUT_AD = 300;
  AdManager_Template::FireTimersReset();
  EXPECT_THAT(Tick(11, 289), IsEmpty());
  EXPECT_THAT(Tick(290, 300), ElementsAre(290, 295, 300));
}

}  // namespace
}  // namespace game
