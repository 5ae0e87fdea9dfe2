/*
 * Drives the desktop ad service through loads, shows and banners and checks which callbacks come,
 * in what order and on which thread. Callbacks and the game's focus and pause events go through
 * Hear into one list, which Take empties, so each check covers what has come since the last. Loop
 * moves virtual time on, giving each frame to the takeover while an ad is up and to the game
 * otherwise; Await waits in real time for a worker thread. Listeners belong to one service, so a
 * test that puts another in its place calls Listen again.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <mutex>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/graphics/Placing.h"
#include "engine/graphics/Screen.h"
#include "engine/input/PointerTargets.h"
#include "engine/tasks/Time.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"
#include "platform/Takeover.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"

namespace platform {
namespace {

using Format = AdMediation::Format;
using testing::ElementsAre;
using testing::IsEmpty;

// Guards heard and heardOnMain, which callbacks on the worker thread may write while the test
// reads.
std::mutex heardMutex;
std::vector<std::string> heard;
/// Of the ad's callbacks.
int heardOnMain = 0;

// The thread is looked at only for the ad's callbacks; the game's own events are expected on the
// main thread and are not counted.
void Hear(std::string what, bool ad = false) {
  const std::scoped_lock lock(heardMutex);
  heard.push_back(std::move(what));
  if (ad) heardOnMain += engine::MainThread::IsCurrent();
}

void HearAd(std::string what) { Hear(std::move(what), true); }

/// Writes down how the game is told of the focus and the pause.
class GameSide : public engine::Component {
  void OnFocusChanged(bool focused) override { Hear(focused ? "focus" : "no focus"); }
  void OnPauseChanged(bool paused) override { Hear(paused ? "paused" : "resumed"); }
};

/// A fresh desktop ad service, whose callbacks are written down, under frames as a loop runs them.
class AdMediationTest : public support::EngineTest {
 protected:
  // Tests change the one shared Device, so each starts from a default one. What the game hears in
  // its first frame is thrown away.
  AdMediationTest() {
    Device::Current() = Device();
    engine::Object::Create("Game").Add<GameSide>();
    RunFrames(1);
    Take();
  }
  ~AdMediationTest() override {
    ads_.reset();  // Its worker stops before what it writes to goes.
    // These are globals and would carry over into the next test.
    heard.clear();
    heardOnMain = 0;
  }

  // Only the load callbacks name the banner; the others are written the same for every format.
  void Listen() {
    ads_->OnSdkInitialized.Add(this, [](const AdMediation::Configuration&) { HearAd("started"); });
    for (const Format format : {Format::Interstitial, Format::Rewarded, Format::Banner}) {
      AdMediation::Callbacks& on = ads_->On(format);
      const std::string name = format == Format::Banner ? "banner " : "";
      on.loaded.Add(
          this, [=](const std::string&, const AdMediation::AdInfo&) { HearAd(name + "loaded"); });
      on.loadFailed.Add(this, [=](const std::string&, const AdMediation::ErrorInfo&) {
        HearAd(name + "load failed");
      });
      on.displayed.Add(this,
                       [](const std::string&, const AdMediation::AdInfo&) { HearAd("displayed"); });
      on.displayFailed.Add(this, [](const std::string&, const AdMediation::ErrorInfo& error,
                                    const AdMediation::AdInfo&) {
        EXPECT_FALSE(error.message.empty());
        HearAd("display failed");
      });
      on.revenuePaid.Add(this,
                         [](const std::string&, const AdMediation::AdInfo&) { HearAd("revenue"); });
      on.receivedReward.Add(this, [](const std::string&, const AdMediation::Reward&,
                                     const AdMediation::AdInfo&) { HearAd("reward"); });
      on.hidden.Add(this, [](const std::string&, const AdMediation::AdInfo&) { HearAd("hidden"); });
    }
  }

  /// As the window and the driver run them: the takeover's frames in place of the game's.
  void Loop(double seconds) {
    // Rounded, so that Loop(kFrame) is exactly one frame in spite of floating point.
    for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
      if (!Takeover::RunFrame(TheEngine(), kFrame)) {
        TheEngine().RunFrame(kFrame);
        ++gameFrames_;
      }
    }
  }

  /// Waits, in real time, for callbacks from another thread.
  static std::vector<std::string> Await(std::size_t count) {
    // A timeout fails the test but still returns what has come. More than `count` may be returned
    // too, which the caller's match then catches.
    EXPECT_TRUE(support::Eventually(
        [count] {
          const std::scoped_lock lock(heardMutex);
          return heard.size() >= count;
        },
        "the worker's callbacks come"));
    return Take();
  }

  static std::vector<std::string> Take() {
    const std::scoped_lock lock(heardMutex);
    return std::exchange(heard, {});
  }

  // The ad must load within a second of frames. Its loaded callback is dropped, so that the
  // caller's next Take starts from Show.
  void LoadAndShow(Format format) {
    ads_->Load(format, "unit");
    Loop(1);
    ASSERT_TRUE(ads_->IsReady(format, "unit"));
    Take();
    ads_->Show(format, "unit", "place", "");
  }

  /// The card's close button, if a tap would reach it.
  static std::optional<engine::Rect> Close() {
    // The answer is empty both when no takeover is up and when its button cannot be reached, so a
    // test that needs the difference checks Takeover::Current() too.
    const Takeover* takeover = Takeover::Current();
    if (!takeover) return std::nullopt;
    for (const auto& button : engine::ReachableButtons(engine::PlaceGraphics(takeover->Shown()))) {
      if (button.object->Path().ends_with("Ad/Close")) return button.rect;
    }
    return std::nullopt;
  }

  // Made before the constructor's body puts the Device back to its defaults, so the tests of the
  // start and thread settings make a new one after setting them.
  std::unique_ptr<AdMediation> ads_ = AdMediation::MakeNative();
  int gameFrames_ = 0;
};

TEST_F(AdMediationTest, ItAlwaysStartsAtOnceOrLate) {
  Listen();
  ads_->Initialize({"unit"});
  Loop(0.1);
  EXPECT_TRUE(ads_->IsInitialized());
  EXPECT_THAT(Take(), ElementsAre("started"));

  Device::Current().adService.start = "late";
  const auto late = AdMediation::MakeNative();
  late->OnSdkInitialized.Add(this, [](const AdMediation::Configuration&) { Hear("late"); });
  late->Initialize({"unit"});
  // The late start falls between 2 and 5 seconds.
  Loop(2);
  EXPECT_FALSE(late->IsInitialized());
  Loop(3);
  EXPECT_TRUE(late->IsInitialized());
  EXPECT_THAT(Take(), ElementsAre("late"));
}

TEST_F(AdMediationTest, LoadsAnswerAsTheDeviceSays) {
  struct Case {
    const char* load;
    bool reachable;
    double after;
    const char* answer;
  };
  const Case cases[] = {
      {"answer", true, 1, "loaded"},
      {"late", true, 4.5, "loaded"},
      {"fail", true, 1, "load failed"},
      {"answer", false, 1, "load failed"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.load) + (each.reachable ? "" : ", unreachable"));
    Device::Current().adService.load = each.load;
    Device::Current().reachable = each.reachable;
    ads_ = AdMediation::MakeNative();
    Listen();
    ads_->Load(Format::Interstitial, "unit");
    // Stops short of the answer, then steps past it: a late load is silent at 4.5 - 0.9 = 3.6
    // seconds and answered by 4.6.
    Loop(each.after - 0.9);
    EXPECT_THAT(Take(), IsEmpty());
    Loop(1);
    EXPECT_THAT(Take(), ElementsAre(each.answer));
    EXPECT_EQ(ads_->IsReady(Format::Interstitial, "unit"), std::string(each.answer) == "loaded");
  }
}

TEST_F(AdMediationTest, AShownAdTakesTheScreenFromTheGameAndGivesItBack) {
  Listen();
  LoadAndShow(Format::Interstitial);
  // Show uses up the loaded ad at once, though nothing is heard until frames run.
  EXPECT_FALSE(ads_->IsReady(Format::Interstitial, "unit"));
  EXPECT_THAT(Take(), IsEmpty());

  const std::uint64_t gameFrame = engine::Time::Frame();
  gameFrames_ = 0;
  Loop(2);
  // The engine's frame count stands still, so no game frame runs behind the ad.
  EXPECT_EQ(engine::Time::Frame(), gameFrame);
  EXPECT_EQ(gameFrames_, 0);
  EXPECT_THAT(Take(), ElementsAre("no focus", "paused", "displayed", "revenue"));

  // A second show while the card is up fails, and takes nothing.
  ads_->Show(Format::Interstitial, "unit", "place", "");

  const auto close = Close();
  ASSERT_TRUE(close);
  Takeover::Current()->Tap(close->Center());
  Loop(kFrame);
  // Giving back mirrors taking: the pause ends first, then the focus returns. The failure of the
  // second show is not among these; it is heard only once the game's next frame has run, below.
  EXPECT_THAT(Take(), ElementsAre("hidden", "resumed", "focus"));
  EXPECT_FALSE(Takeover::Current());

  // The game's frames go on.
  Loop(kFrame);
  EXPECT_EQ(gameFrames_, 1);
  EXPECT_THAT(Take(), ElementsAre("display failed"));
  EXPECT_FALSE(engine::World::FindNamed("Ad"));
}

TEST_F(AdMediationTest, ARewardedAdCountsDownBeforeItCanBeClosedAndPays) {
  Listen();
  LoadAndShow(Format::Rewarded);
  Loop(1);
  EXPECT_FALSE(Close());
  // One second in, Back is ignored, as the close button is still out of reach.
  Takeover::Current()->Back();
  Loop(1);
  ASSERT_TRUE(Takeover::Current());
  // This makes 1 + 1 + 1.2 = 3.2 seconds in all, by which the countdown is over.
  Loop(1.2);
  EXPECT_TRUE(Close());
  Takeover::Current()->Back();
  Loop(kFrame);
  EXPECT_THAT(Take(), ElementsAre("no focus", "paused", "displayed", "revenue", "reward", "hidden",
                                  "resumed", "focus"));
}

TEST_F(AdMediationTest, AShowThatCannotBeDoneTakesNothing) {
  Listen();
  ads_->Show(Format::Interstitial, "unit", "place", "");
  Loop(0.1);
  EXPECT_THAT(Take(), ElementsAre("display failed"));

  // Takes effect though the service already exists. The ad still loads, so what fails is the show
  // itself, and the game hears of neither focus nor pause.
  Device::Current().adService.show = "fail";
  LoadAndShow(Format::Rewarded);
  Loop(0.5);
  EXPECT_THAT(Take(), ElementsAre("display failed"));
  EXPECT_FALSE(Takeover::Current());
}

TEST_F(AdMediationTest, OnAWorkerEveryCallbackComesFromAnotherThread) {
  Device::Current().adService.thread = "worker";
  ads_ = AdMediation::MakeNative();
  Listen();
  ads_->Initialize({"unit"});
  ads_->Load(Format::Interstitial, "unit");
  Loop(1);
  // Loop moves only virtual time and does not wait for the worker, so the answers are awaited in
  // real time.
  EXPECT_THAT(Await(2), ElementsAre("started", "loaded"));

  ads_->Show(Format::Interstitial, "unit", "place", "");
  Loop(0.5);
  Takeover::Current()->Back();
  Loop(kFrame);
  // The game's side hears on the main thread; the ad's callbacks come whenever.
  EXPECT_THAT(Await(7), testing::UnorderedElementsAre("no focus", "paused", "displayed", "revenue",
                                                      "hidden", "resumed", "focus"));
  const std::scoped_lock lock(heardMutex);
  // Five ad callbacks have come by now (started, loaded, displayed, revenue and hidden), and none
  // of them on the main thread.
  EXPECT_EQ(heardOnMain, 0);
}

// A driver on a virtual clock waits for the worker's answers, however slow, before its next frame.
TEST_F(AdMediationTest, OnAWorkerAnAnswerIsAwaitedUntilItHasBeenGiven) {
  Device::Current().adService.thread = "worker";
  ads_ = AdMediation::MakeNative();
  ads_->On(Format::Interstitial)
      .loaded.Add(this, [](const std::string&, const AdMediation::AdInfo&) {
        // Holds the worker up in the middle of its answer, in real time that Loop's virtual second
        // does not count.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      });
  Listen();
  ads_->Initialize({"unit"});
  ads_->Load(Format::Interstitial, "unit");
  Loop(1);
  EXPECT_TRUE(engine::MainThread::WaitForAwaited(std::chrono::seconds(10)));
  // Take and not Await: once WaitForAwaited has returned, the list must be complete without more
  // waiting.
  EXPECT_THAT(Take(), ElementsAre("started", "loaded"));
}

TEST_F(AdMediationTest, ABannerIsAStripAcrossTheScreenOnceLoadedAndShown) {
  Listen();
  const float height = ads_->AdaptiveBannerHeight(-1);
  // The height is 50 units of a 160th of an inch: at 320 dots per inch, 100 pixels.
  EXPECT_NEAR(height, 50 * engine::Screen::Dpi() / 160, 0.01);
  ads_->CreateBanner("strip", AdMediation::BannerPosition::BottomCenter);
  ads_->ShowBanner("strip");
  // Shown before it has loaded, the banner stays out of the scene; the load answers between 0.2
  // and 0.7 seconds.
  Loop(0.2);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(engine::World::FindNamed("AdBanner"));
  Loop(0.5);
  EXPECT_THAT(Take(), ElementsAre("banner loaded"));

  // Turned from world units into pixels, with y counted from the bottom edge, where the strip must
  // begin.
  const engine::Rect strip =
      engine::Screen::FromWorld().Bounds(At("AdBanner/Strip").transform.WorldBounds());
  EXPECT_NEAR(strip.min.y, 0, 0.5);
  EXPECT_NEAR(strip.Height(), height, 0.5);
  EXPECT_NEAR(strip.Width(), engine::Screen::Size().x, 0.5);
  // It is part of the game's frames.
  EXPECT_FALSE(Takeover::Current());

  // The banner loads again by itself, once in these 31 seconds.
  Loop(31);
  EXPECT_THAT(Take(), ElementsAre("banner loaded"));
  ads_->HideBanner("strip");
  EXPECT_FALSE(At("AdBanner").IsActive());

  // The first banner is hidden by now, so an active AdBanner could come only from the failing one.
  Device::Current().adService.load = "fail";
  ads_->CreateBanner("failing", AdMediation::BannerPosition::BottomCenter);
  ads_->ShowBanner("failing");
  Loop(1);
  EXPECT_THAT(Take(), ElementsAre("banner load failed"));
  EXPECT_FALSE(At("AdBanner").IsActive());
}

}  // namespace
}  // namespace platform
