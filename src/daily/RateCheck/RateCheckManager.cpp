/*
 * Decides at a level's start whether to ask for a store review, and keeps the ad banner hidden
 * while the prompt is out. Initialize loads the module catalogue and hands it to
 * RateCheckModulesManager; until the in-app module has started, Check answers false. Check rules
 * out the cases in which no prompt can be tried, then Check_IAR matches the level against the
 * remote list or a delayed attempt. The answer goes to the caller's callback without waiting for
 * the prompt, whose end is told by InAppRateManager::OnReview.
 */
#include "daily/RateCheck/RateCheckManager.h"

#include <algorithm>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Extensions/Texts.h"
#include "core/Trace.h"
#include "daily/RateCheck/InAppRateManager.h"
#include "daily/RateCheck/RateCheckModules.h"
#include "engine/base/Numbers.h"
#include "gameplay/Session/LevelSession.h"
#include "platform/Device.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

/// Whether the banner was up when the last review hid it.
bool bannerWasShown = false;

/// Once, after the review that hid the banner is over.
void ShowBannerBack(bool /*prompted*/) {
  // Removing itself first makes this a one-time listener, so a later attempt that did not come
  // through Check_IAR leaves the banner alone.
  InAppRateManager::OnReview.Remove(&ShowBannerBack);
  if (bannerWasShown) RateCheckManager::Banner.Show(false);
}

}  // namespace

RateCheckManager::BannerControl RateCheckManager::Banner{
    &AdManager::Banner_Shown, &AdManager::Banner_Hide, &AdManager::Banner_Show};

std::vector<int> RateCheckManager::LevelsToShowRatePopUp() {
  const std::string& levels = RemoteConfigManager::Progression()->THRLVL_RATE;
  // A remote value without the levels asks for no review.
  if (levels.empty()) return {};
  return Extensions::SplitIntoInts(levels, ',');
}

// Null when there is no flow as well as when the flow has no session, so callers test a single
// pointer.
std::shared_ptr<LevelSession> RateCheckManager::currentSession() {
  const auto flow = GameFlow_Template::i();
  return flow ? flow->CurrentSession : nullptr;
}

bool RateCheckManager::RatePopUpOnThisLevel() {
  const auto session = currentSession();
  return session && session->RatePopUpOnThisLevel;
}

// The mark lives on the session object; without a session the write does nothing and the read
// above gives false.
void RateCheckManager::RatePopUpOnThisLevel(bool tried) {
  if (const auto session = currentSession()) session->RatePopUpOnThisLevel = tried;
}

void RateCheckManager::OnCreated() {
  if (!instance_) instance_ = this;
}

void RateCheckManager::Initialize(const ZelkorInitParameters& parameters) {
  // Made before the load starts, because the loader's answer passes this helper on to the modules.
  focusHelper = std::make_shared<RateCheckAppFocusHelper>();
  const auto ready = parameters.Callback;
  const auto loader = parameters.ScriptableObjectLoaderHelper;
  engine::Handle<RateCheckManager> self = this;
  loader(RateCheckModulesSettings::pathFromResources,
         [self, ready, loader](std::shared_ptr<engine::Settings> asset) {
           if (!asset) return Trace::LogError("RateCheck: Scriptable not found");
           auto settings = std::dynamic_pointer_cast<RateCheckModulesSettings>(asset);
           if (!settings) {
             return Trace::LogError(
                 "RateCheck: Scriptable cannot be converted to RateCheckModulesSettings");
           }
           RateCheckModulesManager::InitializeModules(std::move(settings), ready, self.Get(),
                                                      focusHelper, loader);
         });
}

void RateCheckManager::Check(GameController_Template::GCCheckParameters parameters) {
  const auto session = currentSession();
  // The last condition reads the mark that Check_IAR sets, which is what limits a session to one
  // try.
  if (platform::Device::Current().reachable && session && !session->NewSession &&
      InAppRateManager::Initialized && !RatePopUpOnThisLevel()) {
    return Check_IAR(std::move(parameters));
  }
  parameters.Callback(false, parameters.ID);
}

void RateCheckManager::Check_IAR(GameController_Template::GCCheckParameters parameters) {
  const auto levels = LevelsToShowRatePopUp();
  const auto session = currentSession();
  const bool reviewLevel =
      session && std::ranges::find(levels, session->Parameters.ID) != levels.end();
  // With levels 5 and 10, level 5 asks and level 6 does not, unless the launch at level 5 found no
  // review data and set DelayedReview.
  if (!reviewLevel && !InAppRateManager::DelayedReview) {
    return parameters.Callback(false, parameters.ID);
  }
  // Marked before the launch, so a try that fails counts too and its repeat waits for another
  // session.
  RatePopUpOnThisLevel(true);
  // Read before Hide, or the banner would count as not shown and would not come back.
  bannerWasShown = Banner.Shown();
  Banner.Hide();
  // Removing before adding keeps a single registration when an earlier attempt is still open. Both
  // come before ShowRateNow, as a launch without review data emits OnReview without any wait.
  InAppRateManager::OnReview.Remove(&ShowBannerBack);
  InAppRateManager::OnReview.Add(&ShowBannerBack);
  InAppRateManager::ShowRateNow();
  // The list goes on while the prompt shows.
  parameters.Callback(true, parameters.ID);
}

// Spaces around a number are allowed, and reading stops at the first bad piece: "3, 7,x,9" gives 3
// and 7.
std::vector<int> RateCheckManager::GetLevelsFromString(const std::string& text) {
  std::vector<int> levels;
  for (std::string piece : Extensions::Split(text, ',')) {
    piece.erase(0, piece.find_first_not_of(' '));
    // For a piece of spaces alone the line above has erased everything; npos + 1 then wraps to 0,
    // a valid position in an empty string.
    piece.erase(piece.find_last_not_of(' ') + 1);
    const auto level = engine::ParseNumber<int>(piece);
    if (!level) {
      Trace::LogError("Error al Deserializar levelsStr ¿lleva comas (,)? Error: \"" + piece +
                      "\" is no whole number");
      break;
    }
    levels.push_back(*level);
  }
  return levels;
}

void RateCheckManager::OnFocusChanged(bool focused) {
  // The helper exists only from Initialize on; a change that comes earlier is dropped.
  if (focusHelper) focusHelper->FireFocus(focused);
}

void RateCheckManager::OnPauseChanged(bool paused) {
  if (focusHelper) focusHelper->FirePause(paused);
}

void RateCheckInitializer::Initialize(const ZelkorInitParameters& parameters) {
  // Without an object to carry the component the start-up still goes on; otherwise the callback
  // travels with the parameters and is called once the modules are ready.
  if (!parameters.gameObject) return parameters.Callback();
  parameters.gameObject->Add<RateCheckManager>().Initialize(parameters);
}

}  // namespace game
