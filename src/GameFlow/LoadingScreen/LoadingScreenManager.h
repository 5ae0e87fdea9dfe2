#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFlow/LoadingScreen/LoadingScreenManager_Template.h"
#include "engine/graphics/Canvas.h"
#include "engine/objects/Component.h"
#include "engine/scenes/Scenes.h"

namespace game {

/// The screen that covers a change of scene: it fades in, loads the scene while holding it back,
/// lets the starters run their checks, shows the scene and fades out. It lives in "LoadingScene",
/// which stays beside every other scene.
class LoadingScreenManager final : public engine::Component, public LoadingScreenManager_Template {
 public:
  static constexpr float LOADING_FADE_IN = 1.0f;
  static constexpr float LOADING_FADE_OUT = 0.5f;

  /// The checks that are run, in this order, before each new scene is shown.
  static inline std::vector<std::function<void()>> WaitForOthers_Starter;
  /// What each starter must call, once, when its check is over. It may be unset.
  static inline std::function<void()> WaitForOthers_Finisher;
  /// An interstitial is on screen: the ad code sets it as it shows one and clears it as it ends.
  static inline bool WaitInterstitial = false;
  /// How long a change may wait for that interstitial; it waits at most kInterstitialWaitCap.
  static inline float TimeToWaitForInsterstitial = 8;
  static constexpr float kInterstitialWaitCap = 3;
  /// The ad after the splash has had its turn in this run.
  static inline bool InitialInterstitial = false;
  /// The starters of the change under way have not all finished.
  static inline bool WaitingOthers = false;
  /// Fade out at the end of a change.
  static inline bool doFade = false;
  static inline std::string SceneToLoadName;
  static inline engine::Handle<LoadingScreenManager> instance;

  /// What is shown while a change is under way.
  engine::Handle<engine::Object> SceneThings;
  /// The opacity of what is shown.
  engine::Handle<engine::CanvasGroup> Fader;

  /// For the rest of the run.
  static void WaitForOthers_AddStarter(std::function<void()> act) {
    WaitForOthers_Starter.push_back(std::move(act));
  }

  /// Moves to the scene; `callback` runs once the old scene is gone. Ignored while a change is
  /// under way, without a loading screen, or for an empty name.
  static void LoadScene(const std::string& sceneToLoad, std::function<void()> callback = {});

  bool isLoading() const { return operation_ != nullptr; }
  /// From 0 to 1.
  float operationProgress() const;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Init(std::function<void()> callback);
  engine::Task LoadTask();
  engine::Task Close();
  engine::Task FadeTo(bool active, float time);
  /// Runs the starters; done once every one has called the finisher.
  engine::Task WaitForStarters();
  /// Shows the ad after the splash once a run, or lets an interstitial on screen end.
  engine::Task WaitForInterstitial();
  void OnSceneUnloaded(const std::string& name);

  std::shared_ptr<engine::SceneLoad> operation_;
  std::function<void()> localCallback_;
  bool listening_ = false;
  engine::TaskHandle fade_;
};

}  // namespace game
