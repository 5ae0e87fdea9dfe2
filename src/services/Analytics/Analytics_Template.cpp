#include "services/Analytics/Analytics_Template.h"

#include <utility>

#include "services/Gate/Firebase_Template.h"

namespace game {

void Analytics_Template::LaunchAnalytic(std::string s,
                                        std::optional<AnalyticsParameter> parameter1) {
  Firebase_Template::DoFirebaseAction([self = engine::Handle<Analytics_Template>(*this),
                                       s = std::move(s), parameter = std::move(parameter1)] {
    if (self) self->SendToClient(s, parameter);
  });
}

void Analytics_Template::LaunchCustomEvent(std::string s) {
  if (const auto analytics = i()) analytics->LaunchAnalytic(std::move(s));
}

void Analytics_Template::RegisterMediationAd_Interstitial(
    std::shared_ptr<Ad_Video_Interstitial> unit) {
  mediationInterstitials.push_back(std::move(unit));
}

void Analytics_Template::RegisterMediationAd_Rewarded(std::shared_ptr<Ad_Video_Rewarded> unit) {
  mediationRewardeds.push_back(std::move(unit));
}

void Analytics_Template::RegisterMediationAd_AppOpen(std::shared_ptr<Ad_Video_AppOpen> unit) {
  mediationAppOpens.push_back(std::move(unit));
}

void Analytics_Template::RegisterMediationAd_Banner(std::shared_ptr<Ad_Banner> unit) {
  mediationBanners.push_back(std::move(unit));
}

}  // namespace game
