#include "Ads/Extras/AdMediationExtraManager.h"

#include <atomic>
#include <memory>

namespace game {

void AdMediationExtraManager::AddExtraBannerCreate(ExtraDelegate hook) {
  BannerCreateList.push_back(std::move(hook));
}
void AdMediationExtraManager::AddExtraInterstitialCreate(ExtraDelegate hook) {
  InterstitialCreateList.push_back(std::move(hook));
}
void AdMediationExtraManager::AddExtraRewardedCreate(ExtraDelegate hook) {
  RewardedCreateList.push_back(std::move(hook));
}

void AdMediationExtraManager::CallBannerCreateExtras(Ad_Video& ad,
                                                     std::function<void()> continuation) {
  Run(BannerCreateList, ad, std::move(continuation));
}
void AdMediationExtraManager::CallInterstitialCreateExtras(Ad_Video& ad,
                                                           std::function<void()> continuation) {
  Run(InterstitialCreateList, ad, std::move(continuation));
}
void AdMediationExtraManager::CallRewardedCreateExtras(Ad_Video& ad,
                                                       std::function<void()> continuation) {
  Run(RewardedCreateList, ad, std::move(continuation));
}

void AdMediationExtraManager::Run(const std::vector<ExtraDelegate>& hooks, Ad_Video& ad,
                                  std::function<void()> continuation) {
  // A copy, so that a hook that registers another does not change the walk.
  const std::vector<ExtraDelegate> these = hooks;
  if (these.empty()) {
    if (continuation) continuation();
    return;
  }
  struct Pending {
    std::atomic<int> count;
    std::function<void()> continuation;
  };
  // Hooks may finish on other threads, so the count is atomic and only the call that brings it
  // to zero goes on. A hook that finishes twice counts twice.
  auto pending = std::make_shared<Pending>();
  pending->count = static_cast<int>(these.size());
  pending->continuation = std::move(continuation);
  for (const ExtraDelegate& hook : these) {
    hook(ad, [pending] {
      if (pending->count.fetch_sub(1) == 1 && pending->continuation) pending->continuation();
    });
  }
}

}  // namespace game
