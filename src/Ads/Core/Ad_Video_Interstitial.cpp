// Placeholders until the interstitial unit is built.
#include "Ads/Core/Ad_Video_Interstitial.h"

namespace game {

void Ad_Video_Interstitial::Initialize(std::shared_ptr<const AdConfig> conf,
                                       GetNoAds_Handler getNoAds,
                                       ChangeThreadAction changeThreadAction) {
  Ad_Video::Initialize(std::move(conf), std::move(getNoAds), std::move(changeThreadAction));
}
void Ad_Video_Interstitial::Show() {}
std::string Ad_Video_Interstitial::LastMediationClassName() const { return ""; }
bool Ad_Video_Interstitial::GetLoaded() { return false; }
void Ad_Video_Interstitial::LoadTheAd(bool, std::function<void()>, std::function<void()>) {}
bool Ad_Video_Interstitial::Initialized() const { return false; }

}  // namespace game
