// The banner as game screens see it: the default banner unit, under the game's rules of where and
// from which level it may show.
#include "Ads/Core/AdManager_Template.h"
#include "GameFlow/GameFlow_Template.h"
#include "GameFlow/LoadingScreen/LoadingScreenManager_Template.h"
#include "core/Profile/Profile.h"
#include "engine/scenes/Scenes.h"
#include "services/RemoteConfig/Models/Progression_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

bool IsMenuScene() {
  const auto flow = GameFlow_Template::i();
  return flow && engine::Scenes::Active() == flow->menuSceneName();
}

/// The loading scene stays loaded beside the others, so it counts while it covers a change.
bool IsLoadingScene() {
  const auto flow = GameFlow_Template::i();
  return LoadingScreenManager_Template::InLoadingScreen ||
         (flow && engine::Scenes::Active() == flow->loadingSceneName());
}

}  // namespace

void AdManager_Template::Banner_Show(bool force) {
  if (!force && (IsMenuScene() || IsLoadingScene())) return;
  if (!default_banner) return;
  const int levels = Profile::TotalLevelID() + 1;
  if (levels < 1 || levels >= RemoteConfigManager::Progression()->THRLVL_BANNER) {
    default_banner->Show();
  }
}

void AdManager_Template::Banner_Hide() {
  if (default_banner) default_banner->Hide();
}

bool AdManager_Template::Banner_Shown() { return default_banner && default_banner->Shown(); }

float AdManager_Template::Banner_Height() {
  return default_banner ? default_banner->Banner_Height() : 90;
}

float AdManager_Template::Banner_Width() {
  return default_banner ? default_banner->Banner_Width() : 0;
}

LoadAdResponse AdManager_Template::Banner_LoadAd(bool ShowAfterLoad) {
  return default_banner ? default_banner->LoadAd(ShowAfterLoad) : LoadAdResponse::Error;
}

bool AdManager_Template::Banner_isLoaded() { return default_banner && default_banner->isLoaded(); }

}  // namespace game
