/*
 * Plays the part of an ad service with placeholder cards and a banner strip. Starts and loads are
 * answered through timers on the main thread, which change the state first and then raise the
 * event, either there or on a worker thread. An ad has to be loaded before it is shown; showing
 * uses it up and hands the screen to a card, whose hooks report the rest. Banners keep their state
 * per ad unit, and one method picks from these the banner for the single strip.
 */
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/scenes/Template.h"
#include "engine/tasks/Time.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"
#include "platform/Takeover.h"
#include "platform/desktop/AdCard.h"

namespace platform {
namespace {

using Format = AdMediation::Format;

/// How long an ordinary answer takes, and a late one.
constexpr double kPause = 0.5;
constexpr double kLate = 4;
// Seconds from a banner's successful load to the start of its next one.
constexpr double kBannerRefresh = 30;
constexpr double kRewardCountdown = 3;
constexpr float kBannerDp = 50;

// The service's own error codes.
constexpr int kNoConnection = 1;
constexpr int kNoFill = 2;
constexpr int kNotReady = 3;
constexpr int kCannotShow = 4;

const char* NameOf(Format format) {
  switch (format) {
    case Format::Interstitial:
      return "Interstitial";
    case Format::Rewarded:
      return "Rewarded";
    case Format::AppOpen:
      return "AppOpen";
    case Format::Banner:
      return "Banner";
  }
  return "";
}

/// Work that is due after a time that the frames count, so that a virtual clock speeds it up.
/// It is looked at at the start of each frame, and only while anything waits.
class Timers {
 public:
  // A look that is already posted holds its own reference to the flag, so it finds out that the
  // timers are gone without touching them.
  ~Timers() { *alive_ = false; }

  void After(double seconds, std::function<void()> work) {
    waiting_.emplace(engine::Time::RealElapsed() + seconds, std::move(work));
    // One chain of looks serves all the waiting work; starting another for each call would look
    // several times a frame.
    if (!std::exchange(looking_, true)) Look(alive_, this);
  }

 private:
  static void Look(const std::shared_ptr<bool>& alive, Timers* timers) {
    engine::MainThread::Post([alive, timers] {
      if (*alive) timers->RunDue();
      if (*alive && !timers->waiting_.empty()) {
        Look(alive, timers);
      } else if (*alive) {
        timers->looking_ = false;
      }
    });
  }

  void RunDue() {
    const double now = engine::Time::RealElapsed();
    while (!waiting_.empty() && waiting_.begin()->first <= now) {
      // Taken out of the map before it runs, because the work may add timers of its own, as a
      // banner's refresh does.
      const auto work = std::move(waiting_.begin()->second);
      waiting_.erase(waiting_.begin());
      work();
    }
  }

  std::multimap<double, std::function<void()>> waiting_;
  bool looking_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A thread of its own that runs what it is given, in order.
class Worker {
 public:
  Worker() : thread_([this] { Serve(); }) {}
  // The flag is set under the lock so that the thread cannot miss it between its check and its
  // wait. The join then waits for the work still queued.
  ~Worker() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void Post(std::function<void()> work) {
    {
      const std::scoped_lock lock(mutex_);
      work_.push_back(std::move(work));
    }
    wake_.notify_one();
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
      // Woken with an empty queue means stopping. While work is left it is run first, even after
      // the stop was asked for.
      if (work_.empty()) return;
      const auto work = std::move(work_.front());
      work_.pop_front();
      // The lock is released while the work runs, so that Post does not have to wait for it.
      lock.unlock();
      work();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> work_;
  bool stopping_ = false;
  // Declared last, because the thread starts in the constructor and uses the members above at
  // once.
  std::thread thread_;
};

/// The strip that stands for a shown banner, across the whole width of the screen.
class BannerStrip {
 public:
  void Show(AdMediation::BannerPosition position, float pixels, engine::Color color) {
    // The copy is made at the first show and then reused, switched on and off; it outlasts changes
    // of scene.
    if (!root_) {
      const auto original = engine::Resources::Require<engine::Template>("ads/Banner");
      engine::Object& copy = original->Root().Copy();
      copy.name = "AdBanner";
      copy.KeepAcrossScenes();
      root_ = copy;
    }
    engine::Object* strip = root_->Find("Strip");
    const auto* canvas = root_->Get<engine::Canvas>();
    if (!strip || !canvas) return;
    // Positions count in rows of three: 0 to 2 give the anchor 1, 3 to 5 give 0.5 and the rest 0.
    // CenterLeft and CenterRight are tested by name and get 0.5 whatever their numbers are.
    const int row = static_cast<int>(position) / 3;
    const float at = position == AdMediation::BannerPosition::CenterLeft ||
                             position == AdMediation::BannerPosition::CenterRight
                         ? 0.5f
                     : row == 0 ? 1.0f
                     : row == 1 ? 0.5f
                                : 0.0f;
    engine::Transform& place = strip->transform;
    place.anchorMin = {0, at};
    place.anchorMax = {1, at};
    // The pivot sits at the same height as the anchors, so at 0 or 1 the strip's own edge lies on
    // the parent's edge.
    place.pivot = {0.5f, at};
    place.position = {};
    // The anchors already span the width, so the extra width is 0. The height turns from pixels
    // into canvas units: 100 pixels at a scale factor of 2 are 50.
    place.size = {0, pixels / canvas->ScaleFactor()};
    if (auto* face = strip->Get<engine::Image>()) face->color = color;
    root_->SetActive(true);
  }

  void Hide() {
    if (root_) root_->SetActive(false);
  }

 private:
  engine::Handle<engine::Object> root_;
};

/// The desktop's ad service contacts nobody: its ads are placeholders of its own. The device file
/// says whether it starts at once or late, whether its loads succeed, fail or come late, whether
/// its shows fail, and whether it answers on the main thread or on another.
class DesktopAdMediation final : public AdMediation {
 public:
  void Initialize(std::vector<std::string>) override {
    const Device::AdService& asked = Device::Current().adService;
    // Even without a delay the answer goes through the timers, so the event comes after this call
    // has returned. IsInitialized is true by the time it is raised.
    timers_.After(asked.start == "late" ? kLate : 0, [this] {
      initialized_ = true;
      Raise([this] { OnSdkInitialized.Emit(Configuration{Device::Current().country}); });
    });
  }
  bool IsInitialized() const override { return initialized_; }

  // The placeholders are the same for everybody.
  void SetHasUserConsent(bool) override {}
  void SetDoNotSell(bool) override {}
  void SetIsAgeRestrictedUser(bool) override {}
  void SetLocalExtraParameter(Format, const std::string&, const std::string&, std::any) override {}

  bool IsReady(Format format, const std::string& adUnitId) override {
    return ready_.contains({format, adUnitId});
  }

  void Load(Format format, const std::string& adUnitId) override {
    if (format == Format::Banner) return;  // Banners load by themselves once created.
    // A unit is in the set once or not at all, so loading it twice before a show still allows only
    // one show.
    AnswerLoad(format, adUnitId, [this, format, adUnitId] { ready_.insert({format, adUnitId}); });
  }

  // Refusals are reported through displayFailed by way of the timers, not from within the call.
  // Otherwise the card takes over the screen, and its hooks raise the events that follow.
  void Show(Format format, const std::string& adUnitId, const std::string& placement,
            const std::string&) override {
    AdInfo info = InfoOf(format, adUnitId);
    info.placement = placement;
    const auto fail = [&](int code, std::string message) {
      timers_.After(0, [this, format, adUnitId, info, error = ErrorInfo{code, std::move(message)}] {
        Raise([this, format, adUnitId, info, error] {
          On(format).displayFailed.Emit(adUnitId, error, info);
        });
      });
    };
    if (format == Format::Banner) return fail(kCannotShow, "a banner is shown with ShowBanner");
    // Checked before the ad is taken from the ready set, so a show refused for this reason leaves
    // the ad loaded.
    if (showing_) return fail(kCannotShow, "another ad is showing");
    // Erasing both tests for the ad and uses it up. The ad is spent even if the device file then
    // makes the show fail.
    if (!ready_.erase({format, adUnitId})) return fail(kNotReady, "no ad of this unit is loaded");
    if (Device::Current().adService.show == "fail") {
      return fail(kCannotShow, "the device file makes every show fail");
    }

    showing_ = true;
    const bool rewarded = format == Format::Rewarded;
    AdCard::Hooks hooks;
    hooks.shown = [this, format, adUnitId, info] {
      // Both events go out in one callback, so displayed comes before revenuePaid on either
      // thread.
      Raise([this, format, adUnitId, info] {
        On(format).displayed.Emit(adUnitId, info);
        On(format).revenuePaid.Emit(adUnitId, info);
      });
    };
    hooks.closed = [this, format, adUnitId, info](bool earned) {
      // Cleared before hidden is raised, so that a handler of that event can show the next ad.
      showing_ = false;
      Raise([this, format, adUnitId, info, earned] {
        // The reward is reported before the ad is hidden, and only if the card says that it was
        // earned.
        if (earned) On(format).receivedReward.Emit(adUnitId, Reward{"reward", 1}, info);
        On(format).hidden.Emit(adUnitId, info);
      });
    };
    Takeover::Start(std::make_unique<AdCard>(TitleOf(format), rewarded ? kRewardCountdown : 0,
                                             std::move(hooks)));
  }

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override {
    // The entry may exist already, since the other banner methods also make one with default
    // values. Placement and colour can therefore be set before the banner is created.
    Banner& banner = banners_[adUnitId];
    banner.position = position;
    // Only the first call starts loading; a second would start another cycle of refreshes. Later
    // calls just store the new position.
    if (std::exchange(banner.created, true)) return;
    LoadBanner(adUnitId);
  }
  void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override {
    banners_[adUnitId].placement = placement;
  }
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override {
    banners_[adUnitId].color = color;
    ShowStrip();
  }
  void ShowBanner(const std::string& adUnitId) override {
    banners_[adUnitId].shown = true;
    ShowStrip();
  }
  void HideBanner(const std::string& adUnitId) override {
    banners_[adUnitId].shown = false;
    ShowStrip();
  }
  // Converts from units of 1/160 inch to pixels: at 320 dpi, 50 of them are 100 pixels. The width
  // asked for makes no difference.
  float AdaptiveBannerHeight(float) override { return kBannerDp * engine::Screen::Dpi() / 160; }

  std::string MediationName() const override { return "Desktop placeholders"; }

 private:
  // The strip can show a banner only when it is both loaded and shown, in whichever order the two
  // come about.
  struct Banner {
    BannerPosition position = BannerPosition::BottomCenter;
    std::string placement;
    engine::Color color = engine::Color::White();
    bool created = false;
    bool loaded = false;
    bool shown = false;
  };

  static std::string TitleOf(Format format) {
    switch (format) {
      case Format::Rewarded:
        return "Placeholder rewarded video";
      case Format::AppOpen:
        return "Placeholder app-open ad";
      // Only interstitials get here, since Show refuses banners before it asks for a title.
      default:
        return "Placeholder interstitial";
    }
  }

  // The placement stays empty here; Show fills it in, as it is known only then.
  AdInfo InfoOf(Format format, const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.format = NameOf(format);
    info.networkName = MediationName();
    info.creativeIdentifier = "placeholder";
    info.revenue = 0;
    info.revenuePrecision = "exact";
    return info;
  }

  /// Answers a load after its pause: `loaded` after `onLoaded`, or `loadFailed`.
  void AnswerLoad(Format format, const std::string& adUnitId, std::function<void()> onLoaded) {
    const Device& device = Device::Current();
    const std::string& load = device.adService.load;
    std::optional<ErrorInfo> error;
    // Being unreachable comes before the load setting, so a device with both reports
    // kNoConnection. The outcome is settled now, and changing the device during the pause does not
    // alter it.
    if (!device.reachable) {
      error = ErrorInfo{kNoConnection, "the device is not reachable"};
    } else if (load == "fail") {
      error = ErrorInfo{kNoFill, "no ad: the device file makes every load fail"};
    }
    // Failures wait as long as successes do: 4 seconds when the loads are late, otherwise half a
    // second.
    timers_.After(load == "late" ? kLate : kPause, [this, format, adUnitId, error, onLoaded] {
      if (error) {
        return Raise(
            [this, format, adUnitId, error] { On(format).loadFailed.Emit(adUnitId, *error); });
      }
      // Runs on the main thread before the event is raised, so a handler of loaded already finds
      // the ad ready.
      onLoaded();
      Raise([this, format, adUnitId, info = InfoOf(format, adUnitId)] {
        On(format).loaded.Emit(adUnitId, info);
      });
    });
  }

  void LoadBanner(const std::string& adUnitId) {
    AnswerLoad(Format::Banner, adUnitId, [this, adUnitId] {
      banners_[adUnitId].loaded = true;
      ShowStrip();
      // Each successful load books the next one, so the loaded event comes again about 30.5
      // seconds later when loads take their ordinary pause.
      timers_.After(kBannerRefresh, [this, adUnitId] { LoadBanner(adUnitId); });
    });
  }

  /// The first banner that is loaded and shown, if any.
  void ShowStrip() {
    // The map is sorted by ad unit, so of two banners that qualify, "a" wins over "b" whichever
    // was shown first.
    for (const auto& [id, banner] : banners_) {
      if (banner.loaded && banner.shown) {
        return strip_.Show(banner.position, AdaptiveBannerHeight(-1), banner.color);
      }
    }
    strip_.Hide();
  }

  /// On the main thread now, or on the worker as the device file says.
  void Raise(std::function<void()> callback) {
    if (Device::Current().adService.thread != "worker") return callback();
    if (!worker_) worker_.emplace();
    // The queued work owns the Awaited object, which therefore lasts until the callback has run.
    worker_->Post([awaited = std::make_shared<engine::MainThread::Awaited>(),
                   callback = std::move(callback)] { callback(); });
  }

  Timers timers_;
  bool initialized_ = false;
  bool showing_ = false;
  // Ads that have been loaded and not yet used up by a show.
  std::set<std::pair<Format, std::string>> ready_;
  std::map<std::string, Banner> banners_;
  BannerStrip strip_;
  /// Last, so that it stops before what its work uses.
  std::optional<Worker> worker_;
};

}  // namespace

std::unique_ptr<AdMediation> AdMediation::MakeNative() {
  return std::make_unique<DesktopAdMediation>();
}

}  // namespace platform
