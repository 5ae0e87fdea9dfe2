#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Ads/Core/AdManager.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace game {

class LevelSession;

/// The ad that may greet a player who comes back to a level, as "APP_MAXIMIZED_AD_2" says: an
/// app-open ad or an interstitial. It lives in the game scene and watches the focus. When the game
/// comes back, the pacing check from "PAUSE" to "GAMEPLAY" decides, without loading or showing;
/// if it passes, a waiting panel with a turning icon covers the level while the ad is awaited,
/// between the least and the most time that the remote values give, then the ad shows and the
/// screen is given back as it was.
///
/// While it can take over, the pause screen leaves focus changes to it.
class AppMaximizedPausePanel : public engine::Component {
 public:
  static constexpr auto CUSTOM_SCENE_ORIGIN = "PAUSE";
  static constexpr auto CUSTOM_SCENE_DESTINY = "GAMEPLAY";
  /// The point, no-ads and time steps: nothing is loaded or shown by the check itself.
  static constexpr int CheckParams =
      CheckStepParameters::Point | CheckStepParameters::NoAds | CheckStepParameters::Time;
  static constexpr auto KEY = "PAUSE_GAMEPLAY";

  /// Covers the level while the ad is awaited.
  engine::Handle<engine::Object> PausePanel;
  /// Turned while the panel is up.
  engine::Handle<engine::Object> iconLoading;
  /// The focus was lost when a return may bring an ad.
  bool canAppOpenPause = false;
  /// The banner was up when the wait began, and comes back after it.
  bool bannerShown = false;
  /// The interstitial of interstitial mode, as the last check chose it.
  std::shared_ptr<Ad_Video_Interstitial> intInstance;

  /// The one that is awake; null without one.
  static AppMaximizedPausePanel* i() { return instance_.Get(); }
  /// A wait ended in this run without a loaded ad.
  static inline bool failedOnce = false;

  // The applied remote values, read at each use.
  static bool IsAppMaximizedAdActive();
  static bool IsAppMaximizedAppOpen();
  static float AppMaximizedMinLoadTime();
  static float AppMaximizedMaxLoadTime();
  static bool KeepAnAdAlwaysLoaded();
  static bool IfFailOnceOnlyShowLoaded();

  /// Whether the pause screen should handle focus changes: false exactly when one of these can
  /// take over, which needs the feature on, the ad system started and a panel awake.
  static bool MinimizingTriggersNormalPause();
  /// After a failed wait, and with IfFailOnceOnlyShowLoaded, only an ad that is ready is shown.
  static bool ShouldWaitToLoad();

  /// The ad of the current mode is ready.
  bool isLoaded();
  /// The wait and show that follow a return are under way.
  bool Launching() const { return LoadCor.Running(); }

  /// The check on a return, and the wait and show when it passes.
  void LaunchMaximizedAppAd();
  /// Asks the ad of the current mode to load, without showing it.
  void LoadAd();
  /// Shows the ad now; false, and failedOnce, when it is not ready.
  bool LaunchAd();
  static void FireEvent(bool shown, const std::string& key);

  void startSpin();
  void stopSpin();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnFocusChanged(bool focused) override;
  void OnDisabled() override;
  void OnDestroyed() override;

  /// The pacing check of a return.
  virtual AdManager::CheckResults Check();
  /// The level being played; null outside one.
  virtual std::shared_ptr<LevelSession> Session() const;

 private:
  engine::Task _LoadAndShowMaximizedApp(std::function<void()> Continua);
  engine::Task _spin();
  /// What ends a wait: the banner back if it was up, and the panel gone.
  void Restore();

  static inline engine::Handle<AppMaximizedPausePanel> instance_;

  engine::TaskHandle LoadCor;
  engine::TaskHandle spinCor;
};

}  // namespace game
