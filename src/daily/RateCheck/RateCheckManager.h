#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Modules/ZelkorInitializer.h"
#include "engine/base/Signal.h"
#include "engine/objects/Component.h"
#include "gameplay/GameController/GameController_Template.h"

namespace game {

class LevelSession;

/// Tells the review modules when the app gains or loses focus, or is paused.
class RateCheckAppFocusHelper {
 public:
  engine::Signal<bool> OnAppFocus;
  engine::Signal<bool> OnAppPause;

  void FireFocus(bool focused) { OnAppFocus.Emit(focused); }
  void FirePause(bool paused) { OnAppPause.Emit(paused); }
};

/// Asks for a store review at the start of the levels that the remote settings name.
class RateCheckManager final : public engine::Component {
 public:
  static inline std::shared_ptr<RateCheckAppFocusHelper> focusHelper;

  /// From the remote progression settings, read anew each time.
  static std::vector<int> LevelsToShowRatePopUp();
  /// The normal game's session, which the check uses whatever the game type.
  static std::shared_ptr<LevelSession> currentSession();
  /// The review is tried once for each level session.
  static bool RatePopUpOnThisLevel();
  static void RatePopUpOnThisLevel(bool tried);

  void Initialize(const ZelkorInitParameters& parameters);
  /// The module's component, where the review's tasks run; null until the module has started.
  static RateCheckManager* Instance() { return instance_.Get(); }

  /// The step "Rate" of the game scene's start-up list.
  static void Check(GameController_Template::GCCheckParameters parameters);
  static void Check_IAR(GameController_Template::GCCheckParameters parameters);
  /// The numbers before the first piece that is none.
  static std::vector<int> GetLevelsFromString(const std::string& text);

  /// Where the banner goes; the ad manager's, but for tests.
  struct BannerControl {
    bool (*Shown)();
    void (*Hide)();
    void (*Show)(bool forced);
  };
  static BannerControl Banner;

 protected:
  void OnCreated() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;

 private:
  static inline engine::Handle<RateCheckManager> instance_;
};

class RateCheckInitializer final : public ZelkorModule<RateCheckInitializer> {
 public:
  static constexpr auto Name = "RateCheck";
  static inline const std::vector<ZelkorScriptingSymbol> ScriptingSymbols{{"Z_RAT_CHECK", true},
                                                                          {"Z_RAT_IAR", true}};
  static constexpr std::array Dependencies{"Linker", "PopUps", "Remote Config"};

  void Initialize(const ZelkorInitParameters& parameters) override;
};

}  // namespace game
