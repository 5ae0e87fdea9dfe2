/*
 * Checks how hooks that run when an ad unit is created hold the unit back. Keep makes a hook that
 * stores its finishing function, and the tests call these functions in chosen orders, also from
 * another thread, and count how often the unit goes on. What matters is the number of finishes
 * against the number of hooks.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Ads/Core/Ad_Video_Rewarded.h"
#include "Ads/Extras/AdMediationExtraManager.h"
#include "game/Ads/Core/AdUnitTest.h"

namespace game {
namespace {

class AdMediationExtraManagerTest : public AdUnitTest {
 protected:
  /// A hook that keeps its finishing function for the test to call.
  AdMediationExtraManager::ExtraDelegate Keep(std::function<void()>& finished) {
    // Holds the test's variable by reference, so it must outlive the hook's calls. A second call
    // overwrites the function stored by the first.
    return [&finished, this](Ad_Video& ad, std::function<void()> finish) {
      hookedUnits.push_back(ad.Alias());
      finished = std::move(finish);
    };
  }

  Ad_Video_Rewarded unit;
  std::vector<std::string> hookedUnits;
  int continued = 0;
};

TEST_F(AdMediationExtraManagerTest, WithoutHooksTheUnitGoesOnInsideTheCall) {
  AdMediationExtraManager::CallRewardedCreateExtras(unit, [this] { ++continued; });
  EXPECT_EQ(continued, 1);
  AdMediationExtraManager::CallBannerCreateExtras(unit, nullptr);
}

TEST_F(AdMediationExtraManagerTest, WithOneHookTheUnitGoesOnWhenItFinishes) {
  std::function<void()> finish;
  AdMediationExtraManager::AddExtraInterstitialCreate(Keep(finish));
  AdMediationExtraManager::CallInterstitialCreateExtras(unit, [this] { ++continued; });
  EXPECT_EQ(continued, 0);
  finish();
  EXPECT_EQ(continued, 1);
  // The other formats have hooks of their own.
  AdMediationExtraManager::CallBannerCreateExtras(unit, [this] { ++continued; });
  EXPECT_EQ(continued, 2);
}

TEST_F(AdMediationExtraManagerTest, WithTwoHooksTheUnitGoesOnAfterTheLaterInEitherOrder) {
  std::function<void()> first, second;
  AdMediationExtraManager::AddExtraRewardedCreate(Keep(first));
  AdMediationExtraManager::AddExtraRewardedCreate(Keep(second));

  AdMediationExtraManager::CallRewardedCreateExtras(unit, [this] { ++continued; });
  first();
  EXPECT_EQ(continued, 0);
  // Joining before the check makes the count written on the other thread visible here.
  std::thread late(second);
  late.join();
  EXPECT_EQ(continued, 1);

  AdMediationExtraManager::CallRewardedCreateExtras(unit, [this] { ++continued; });
  std::thread early(second);
  early.join();
  EXPECT_EQ(continued, 1);
  // Both functions were replaced by the second call, so they finish that one and not the one
  // already continued.
  first();
  EXPECT_EQ(continued, 2);
  EXPECT_EQ(hookedUnits.size(), 4u);
}

TEST_F(AdMediationExtraManagerTest, AHookThatFinishesTwiceCountsTwice) {
  std::function<void()> first, second;
  AdMediationExtraManager::AddExtraBannerCreate(Keep(first));
  AdMediationExtraManager::AddExtraBannerCreate(Keep(second));
  AdMediationExtraManager::CallBannerCreateExtras(unit, [this] { ++continued; });
  first();
  first();
  // Two hooks need two finishes, whoever they come from: the first hook alone reaches 2, and the
  // third finish below comes too late to run the unit again.
  EXPECT_EQ(continued, 1);
  second();
  EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace game
