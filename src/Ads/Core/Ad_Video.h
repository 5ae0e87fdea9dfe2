#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "Ads/Core/AdConfig.h"
#include "engine/base/Handle.h"
#include "engine/base/Signal.h"
#include "platform/AdMediation.h"

namespace game {

/// What the ad service tells of an ad, of a failure and of a granted reward.
using AdInfo = platform::AdMediation::AdInfo;
using AdErrorInfo = platform::AdMediation::ErrorInfo;
using AdReward = platform::AdMediation::Reward;

/// What a unit answers when asked to load.
enum class LoadAdResponse {
  /// The unit has not finished its start; it loads once it has.
  NotInialziedError = 0,
  NoAds = 1,
  Loading = 2,
  /// An ad is ready already, and nothing was started.
  Loaded = 3,
  /// There is no such unit.
  Error = 4,
  Started = 5,
  Banner_AlreadyExists = 6,
  /// An ad of the unit is on screen, and nothing was started.
  Showing = 7,
};

/// Answers true when the player has no ads.
using GetNoAds_Handler = std::function<bool()>;
/// Hands an action to the main thread.
using ChangeThreadAction = std::function<void(std::function<void()>)>;

/// One ad unit of the ad service: one entry of a format's settings. It lives for the whole run.
///
/// Its events are raised on the main thread; adding and removing listeners is safe from any thread.
class Ad_Video : public engine::Tracked {
 public:
  virtual ~Ad_Video() = default;

  /// Once, right after it is made.
  virtual void Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                          ChangeThreadAction changeThreadAction);
  /// Answers at once; starts the format's own load only when that makes sense. A load asked for
  /// before the unit has finished its start is made, without showing, once it has.
  virtual LoadAdResponse LoadAd(bool PlayAfterLoad);
  virtual void Show() {}

  bool isLoaded() { return GetLoaded(); }
  bool isShowing() const { return showing(); }
  /// Empty without a configuration.
  std::string ID() const;
  std::string Alias() const;
  virtual std::shared_ptr<const AdConfig> GetAdConfig() const { return myConfig(); }
  /// The network of the unit's last reported ad.
  virtual std::string LastMediationClassName() const = 0;
  virtual Ad_Type GetAdType() const = 0;

 protected:
  virtual std::shared_ptr<const AdConfig> myConfig() const { return myConfig_; }
  virtual bool showing() const { return showing_; }
  virtual void showing(bool value) { showing_ = value; }
  virtual bool GetLoaded() = 0;
  virtual void LoadTheAd(bool playAfter, std::function<void()> Loaded,
                         std::function<void()> FailedToLoad) = 0;
  /// It has an id and the ad service has started.
  virtual bool Initialized() const;

  bool NoAdsDependant() const { return myConfig_ && myConfig_->NoAdsDependant; }
  bool GetNoAds() const;
  /// Runs the action on the main thread, later; or at once without a way there.
  void ChangeThread(std::function<void()> action) const;
  const ChangeThreadAction& changeThreadAction() const { return changeThreadAction_; }
  const GetNoAds_Handler& GetNoAds_Action() const { return getNoAds_; }
  /// ChangeThread for the relay of a callback: the work is dropped if the unit is gone by then.
  void Relay(std::function<void()> work) const;
  /// The callback is about this unit.
  bool Mine(const std::string& adUnitId) const;
  static platform::AdMediation& Service();
  /// The device reports a network.
  static bool Reachable();

  /// The actions of a load in progress, which the first loaded or load-failed callback of this
  /// unit runs once, on the service's thread.
  class PendingLoad {
   public:
    void Store(std::function<void()> loaded, std::function<void()> failed) {
      const std::scoped_lock lock(lock_);
      loaded_ = std::move(loaded);
      failed_ = std::move(failed);
    }
    std::function<void()> TakeLoaded() {
      const std::scoped_lock lock(lock_);
      return std::exchange(loaded_, nullptr);
    }
    std::function<void()> TakeFailed() {
      const std::scoped_lock lock(lock_);
      return std::exchange(failed_, nullptr);
    }

   private:
    std::mutex lock_;
    std::function<void()> loaded_;
    std::function<void()> failed_;
  };

  /// Subscribes the one-time handlers of a load, each exactly once; or only unsubscribes them.
  template <class Unit>
  static void SubscribeOneTime(Unit* unit, platform::AdMediation::Callbacks& on,
                               void (Unit::*loaded)(const std::string&, const AdInfo&),
                               void (Unit::*failed)(const std::string&, const AdErrorInfo&),
                               bool subscribe = true) {
    on.loaded.Remove(unit, loaded);
    on.loadFailed.Remove(unit, failed);
    if (!subscribe) return;
    on.loaded.Add(unit, loaded);
    on.loadFailed.Add(unit, failed);
  }

  /// A load was refused because the unit had not finished its start.
  bool loadAfterInit = false;
  /// The latest started load asked to show the ad once loaded.
  bool playAfter_loaded = false;

 private:
  std::shared_ptr<const AdConfig> myConfig_;
  ChangeThreadAction changeThreadAction_;
  GetNoAds_Handler getNoAds_;
  bool showing_ = false;
};

}  // namespace game
