/*
 * Polls the banner frame by frame after a delay; the loop has no end of its own, so its starter
 * must stop it.
 */
#include "Ads/Core/BannerCloser.h"

#include "Ads/Core/AdManager.h"
#include "engine/tasks/Waits.h"

namespace game {

engine::Task KeepBannerHidden() {
  co_await engine::Seconds(2);
  for (;;) {
    if (AdManager::Banner_Shown()) AdManager::Banner_Hide();
    co_await engine::NextFrame();
  }
}

}  // namespace game
