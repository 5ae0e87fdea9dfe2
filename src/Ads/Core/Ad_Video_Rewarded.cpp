// Placeholders until the rewarded unit is built.
#include "Ads/Core/Ad_Video_Rewarded.h"

namespace game {

void Ad_Video_Rewarded::Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                                   ChangeThreadAction changeThreadAction) {
  Ad_Video::Initialize(std::move(conf), std::move(getNoAds), std::move(changeThreadAction));
}
void Ad_Video_Rewarded::Show() {}
std::string Ad_Video_Rewarded::LastMediationClassName() const { return ""; }
bool Ad_Video_Rewarded::GetLoaded() { return false; }
void Ad_Video_Rewarded::LoadTheAd(bool, std::function<void()>, std::function<void()>) {}
bool Ad_Video_Rewarded::Initialized() const { return false; }
void Ad_Video_Rewarded::RewardedStartedLoading() {}
void Ad_Video_Rewarded::RewardedStoppedLoading() {}

}  // namespace game
