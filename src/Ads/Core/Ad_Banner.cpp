// Placeholders until the banner unit is built.
#include "Ads/Core/Ad_Banner.h"

namespace game {

void Ad_Banner::Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                           ChangeThreadAction changeThreadAction) {
  Ad_Video::Initialize(std::move(conf), std::move(getNoAds), std::move(changeThreadAction));
}
void Ad_Banner::Show() {}
void Ad_Banner::Hide() {}
std::string Ad_Banner::LastMediationClassName() const { return ""; }
bool Ad_Banner::Shown() const { return false; }
float Ad_Banner::Banner_Height() const { return 0; }
float Ad_Banner::Banner_Width() const { return 0; }
int Ad_Banner::BannerPosition() const { return 7; }
bool Ad_Banner::GetLoaded() { return false; }
void Ad_Banner::LoadTheAd(bool, std::function<void()>, std::function<void()>) {}
bool Ad_Banner::Initialized() const { return false; }

}  // namespace game
