/*
 * Checks how the ad manager starts the ad service and its modules, how its work queue runs, and
 * that only one manager stays. A start takes two settings objects, a ready callback and a settings
 * loader. Online, the callback waits until the fake service answers through FinishInitialize;
 * offline it comes at once, and the service starts later, when the network has been there long
 * enough. The service's answer and queued work may come from another thread, and both take effect
 * on the main thread when a frame runs, so tests call RunFrames before they look at the outcome.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "Ads/Core/AdInitializer.h"
#include "Ads/Core/AdManager.h"
#include "Ads/Modules/AdModulesManager.h"
#include "Ads/Modules/AdModulesSettings.h"
#include "Ads/Modules/AdsCheckModule.h"
#include "Ads/Modules/AppOpenModule.h"
#include "Ads/Modules/BannerModule.h"
#include "Ads/Modules/InitialDynamicAdModule.h"
#include "Ads/Modules/InterstitialModule.h"
#include "Ads/Modules/PreloadAdsModule.h"
#include "Ads/Modules/RewardedsModule.h"
#include "engine/objects/Object.h"
#include "engine/tasks/Waits.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "support/FakeAdMediation.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Settings as the module loader hands them over: by name, or null when there are none.
void ShippedSettings(std::string name, ZelkorInitParameters::SettingsCallback callback) {
  callback(engine::Resources::Load<engine::Settings>(name));
}

// Counts once at its start and once after a frame, so a test can tell a task that has begun from
// one that was resumed. The counter must outlive the task, which keeps the bare pointer.
engine::Task TwoSteps(int* steps) {
  ++*steps;
  co_await engine::NextFrame();
  ++*steps;
}

class AdManagerStartTest : public GameTest {
 protected:
  // The device is shared between tests; without this, a test that went offline would leave the
  // next one without a network.
  ~AdManagerStartTest() override { platform::Device::Current().reachable = true; }

  static void AttachShippedModules() {
    InterstitialModule::AttachToInitialization();
    RewardedsModule::AttachToInitialization();
    AppOpenModule::AttachToInitialization();
    BannerModule::AttachToInitialization();
    AdsCheckModule::AttachToInitialization();
    PreloadAdsModule::AttachToInitialization();
    InitialDynamicAdModule::AttachToInitialization();
  }

  /// Starts the manager with the shipped settings and modules.
  void StartShipped() {
    AttachShippedModules();
    manager.Initialize(
        engine::Resources::Load<engine::Settings>("AdSettings"),
        engine::Resources::Load<engine::Settings>("AdModules"), [this] { ++ready; },
        &ShippedSettings);
  }

  support::FakeAdMediation& ads = platform::AdMediation::Replace<support::FakeAdMediation>();
  AdManager& manager = engine::Object::Create("Ads").Add<AdManager>();
  int ready = 0;
};

TEST_F(AdManagerStartTest, OnlineTheServiceStartsWithEveryUnitAndTheModulesOnceItAnswers) {
  StartShipped();
  ASSERT_TRUE(ads.initializedWith);
  const std::vector<std::string>& ids = *ads.initializedWith;
  EXPECT_THAT(
      ids, ElementsAre("ws-interstitial-static", "ws-interstitial-video", "ws-interstitial-initial",
                       "ws-rewarded-default", "ws-appopen-initial", "ws-banner-bottom"));
  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size()) << "unit ids are unique";
  EXPECT_EQ(ready, 0) << "the module waits for the service";
  EXPECT_FALSE(AdManager_Template::Initialized);

  // Answered on a thread of the service's own: the modules still start on the main thread.
  std::thread([this] { ads.FinishInitialize(); }).join();
  // The thread has been joined, so the service has surely answered by now. The manager still isn't
  // initialised because the answer waits for the next frame.
  EXPECT_FALSE(AdManager_Template::Initialized);
  RunFrames();
  EXPECT_TRUE(AdManager_Template::Initialized);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(AdModulesManager::AllModulesFinished);
  for (const char* alias : {"StaticInterstitial", "Video", "InitialInterstitial"}) {
    ASSERT_TRUE(AdManager_Template::GetInterstitial(alias)) << alias;
  }
  EXPECT_EQ(AdManager_Template::GetInterstitial("Video")->ID(), "ws-interstitial-video");
  // The default rewarded unit is the very object registered under the alias "default", not a
  // second one with the same settings.
  EXPECT_EQ(AdManager_Template::GetDefaultRewarded(), AdManager_Template::GetRewarded("default"));
  EXPECT_FALSE(AdManager_Template::GetDefaultRewarded()->GetAdConfig()->NoAdsDependant);
  EXPECT_EQ(AdManager_Template::GetAppOpen("InitialAppOpen")->GetAdType(), Ad_Type::AppOpenAd);
  const auto banner = AdManager_Template::GetBanner("default");
  ASSERT_TRUE(banner);
  // The cast is not checked at run time; it relies on a banner unit carrying a banner config.
  EXPECT_EQ(static_cast<const AdConfig_Banner&>(*banner->GetAdConfig()).BannerPosition, 7);
}

TEST_F(AdManagerStartTest, OfflineItIsReadyAtOnceAndStartsTheServiceAfterThreeReachablePasses) {
  platform::Device::Current().reachable = false;
  StartShipped();
  EXPECT_EQ(ready, 1) << "ready in the same call";
  RunSeconds(10);
  EXPECT_FALSE(ads.initializedWith);

  platform::Device::Current().reachable = true;
  // Long enough for the first pass of one second and the beginning of the second.
  RunSeconds(1.5);
  // Lost between passes: the pass under way ends, and the next waits for the network again.
  platform::Device::Current().reachable = false;
  // The second pass still ends during this time, which leaves one to go, but that one can't begin
  // without a network.
  RunSeconds(5);
  EXPECT_FALSE(ads.initializedWith);
  platform::Device::Current().reachable = true;
  // The last pass needs a full second from the network's return: not done after 0.9 seconds, done
  // after 1.2.
  RunSeconds(0.9);
  EXPECT_FALSE(ads.initializedWith);
  RunSeconds(0.3);
  ASSERT_TRUE(ads.initializedWith);
  EXPECT_EQ(ads.initializedWith->size(), 6);

  ads.FinishInitialize();
  RunFrames();
  EXPECT_TRUE(AdManager_Template::Initialized);
  EXPECT_TRUE(AdModulesManager::AllModulesFinished);
  EXPECT_TRUE(AdManager_Template::GetInterstitial("Video"));
  // The offline start has already called back, so the service's late answer must not do so again.
  EXPECT_EQ(ready, 1) << "reported once";
}

TEST_F(AdManagerStartTest, TheServiceNeedsThreeFullSecondsOfNetworkOffline) {
  platform::Device::Current().reachable = false;
  StartShipped();
  // The network returns only after the start has taken the offline path. Three passes of one
  // second then put the service's start between the checks at 2.9 and 3.1 seconds.
  platform::Device::Current().reachable = true;
  RunSeconds(2.9);
  EXPECT_FALSE(ads.initializedWith);
  RunSeconds(0.2);
  EXPECT_TRUE(ads.initializedWith);
}

// A start that would otherwise never end: the game must still leave the splash, without ads.
TEST_F(AdManagerStartTest, MissingSettingsAreLoggedAndTheModuleIsReadyWithoutAds) {
  struct Case {
    const char* settings;
    const char* modules;
    const char* error;
  };
  for (const Case& each : {
           Case{nullptr, "AdModules", "It has No Settings!"},
           Case{"AdSettings", nullptr, "It has No Module Settings!"},
           Case{"AdModules", "AdModules", "It has No Settings!"},  // of another class
       }) {
    SCOPED_TRACE(each.error);
    AdManager& fresh = engine::Object::Create("More").Add<AdManager>();
    int reports = 0;
    // A null name gives null settings, as if nothing had been found. The last case loads a real
    // object of the wrong class instead, and it must be reported just like null.
    const auto load = [](const char* name) {
      return name ? engine::Resources::Load<engine::Settings>(name) : nullptr;
    };
    fresh.Initialize(
        load(each.settings), load(each.modules), [&] { ++reports; }, &ShippedSettings);
    // Exactly one line: the start ends at the first error. The callback has already come by now,
    // with no frame run.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(each.error)));
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(ads.initializedWith);
  }
}

TEST_F(AdManagerStartTest, TheModuleAsksForBothSettingsEvenWhenTheFirstIsMissing) {
  std::vector<std::string> asked;
  AdInitializer initializer;
  // The loader here answers within the call, with null for the first name. The second is asked for
  // all the same, and the missing settings are reported once when both answers are in.
  initializer.Initialize({.gameObject = engine::Object::Create("Loader"),
                          .Callback = [this] { ++ready; },
                          .ScriptableObjectLoaderHelper =
                              [&](std::string name, auto callback) {
                                asked.push_back(name);
                                callback(name == "AdSettings"
                                             ? nullptr
                                             : engine::Resources::Load<engine::Settings>(name));
                              }});
  EXPECT_THAT(asked, ElementsAre("AdSettings", "AdModules"));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("It has No Settings!")));
  EXPECT_EQ(ready, 1);
}

TEST_F(AdManagerStartTest, TheModuleStartsTheAdSystemThroughTheLoader) {
  // The module brings a manager of its own.
  manager.Owner().Destroy();
  // Lets the fixture's manager go before the module adds its own, which would otherwise be the
  // later of two. `manager` refers to a destroyed object from here on and must not be used.
  RunFrames();
  AttachShippedModules();
  StartModules<AdInitializer>();
  ASSERT_TRUE(ads.initializedWith);
  // The module counts as finished only when the service has answered, so the whole loading waits
  // for it.
  EXPECT_FALSE(ZelkorController::AllZelkorsFinished);
  ads.FinishInitialize();
  RunFrames(2);
  EXPECT_TRUE(ZelkorController::AllZelkorsFinished);
  EXPECT_TRUE(AdManager_Template::instance());
}

// The queue.

TEST_F(AdManagerStartTest, WorkQueuedFromAnotherThreadRunsInOrderOnTheMainThreadNextFrame) {
  const auto main = std::this_thread::get_id();
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  std::thread([&] {
    for (int each : {1, 2}) {
      // `each` is copied because the loop is over when the work runs. The rest may be held by
      // reference, as it lives until the test ends.
      manager.Enqueue([&, each] {
        ran.push_back(each);
        threads.push_back(std::this_thread::get_id());
      });
    }
  }).join();
  // The join shows that both actions are queued; that neither has run proves that Enqueue doesn't
  // run work on the caller's thread.
  EXPECT_TRUE(ran.empty());
  RunFrames();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  EXPECT_THAT(threads, ElementsAre(main, main));
}

TEST_F(AdManagerStartTest, WorkQueuedByQueuedWorkRunsInTheSameDrain) {
  std::vector<std::string> ran;
  manager.Enqueue([&] {
    ran.push_back("outer");
    // Queued while the queue is being emptied, this goes behind "second", yet it still runs within
    // the single frame below.
    manager.Enqueue([&] { ran.push_back("inner"); });
  });
  manager.Enqueue([&] { ran.push_back("second"); });
  RunFrames();
  EXPECT_THAT(ran, ElementsAre("outer", "second", "inner"));
}

TEST_F(AdManagerStartTest, AFailingActionEndsOnlyItself) {
  std::vector<int> ran;
  // The exception is caught for this action alone and logged, so the one behind it still runs in
  // the same frame.
  manager.Enqueue([] { throw std::runtime_error("broken"); });
  manager.Enqueue([&] { ran.push_back(2); });
  RunFrames();
  EXPECT_THAT(ran, ElementsAre(2));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("broken")));
}

TEST_F(AdManagerStartTest, QueuedTasksRunOnTheManagerAndNothingRunsWhileItIsInactive) {
  int steps = 0;
  manager.Owner().SetActive(false);
  // The type is spelled out because a lambda returning a Task also converts to a std::function
  // returning void, which would throw the Task away. Work queued while the manager is inactive is
  // kept, not lost.
  manager.Enqueue(std::function<engine::Task()>([&steps] { return TwoSteps(&steps); }));
  RunFrames(3);
  EXPECT_EQ(steps, 0);
  manager.Owner().SetActive(true);
  RunFrames();
  // The first frame runs the task up to its co_await; the second step comes only after a further
  // frame.
  EXPECT_EQ(steps, 1);
  RunFrames(2);
  EXPECT_EQ(steps, 2);
}

// The one manager.

TEST_F(AdManagerStartTest, ALaterManagerGoesWithItsObjectAndTheFirstOutlivesScenes) {
  EXPECT_EQ(AdManager_Template::instance(), &manager);
  engine::Object& second = engine::Object::Create("Second");
  second.Add<AdManager>();
  // Loading an empty scene removes ordinary objects, while the first manager's object is kept.
  LoadObjects("");
  // Inactive objects are searched too, so a second manager that was merely switched off would be
  // found and fail the check.
  EXPECT_FALSE(engine::World::FindNamed("Second", engine::Search::IncludeInactive));
  EXPECT_EQ(AdManager_Template::instance(), &manager);
  EXPECT_TRUE(engine::World::FindNamed("Ads"));
}

TEST_F(AdManagerStartTest, ResumingRaisesOnAppUnpausedAndPausingNothing) {
  int unpaused = 0;
  AdManager_Template::OnAppUnpaused.Add(this, [&] { ++unpaused; });
  RunFrames();
  // Drops whatever the first frame may have raised, so that only the pause and the resume below
  // are counted.
  unpaused = 0;
  TheEngine().SetPaused(true);
  RunFrames();
  EXPECT_EQ(unpaused, 0);
  TheEngine().SetPaused(false);
  RunFrames();
  EXPECT_EQ(unpaused, 1);
}

}  // namespace
}  // namespace game
