// Placeholders until the app-open unit is built.
#include "Ads/Core/Ad_Video_AppOpen.h"

namespace game {

void Ad_Video_AppOpen::Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                                  ChangeThreadAction changeThreadAction) {
  Ad_Video::Initialize(std::move(conf), std::move(getNoAds), std::move(changeThreadAction));
}
void Ad_Video_AppOpen::Show() {}
std::string Ad_Video_AppOpen::LastMediationClassName() const { return ""; }
bool Ad_Video_AppOpen::GetLoaded() { return false; }
void Ad_Video_AppOpen::LoadTheAd(bool, std::function<void()>, std::function<void()>) {}

}  // namespace game
