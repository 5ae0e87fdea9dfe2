// The header-bidding service's start, which the bidding core module runs.
#include <exception>
#include <stdexcept>

#include "Ads/CMP/ZelkorCMPManager.h"
#include "Ads/Core/AdManager_Template.h"
#include "Ads/Modules/AmazonExtras/AdSettings_AmazonExtras.h"
#include "core/Trace.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"

namespace game {

void AdManager_Template::AmazonSetUp() {
  using platform::HeaderBidding;
  try {
    Trace::Log("Ads: Amazon: Initialize Amazon");
    auto& bidding = HeaderBidding::Current();
    bidding.Initialize(AdSettings_AmazonExtras::Require().AmazonAppID_Android);
    bidding.SetUseGeoLocation(true);
    // Only a stored answer of a player under the European rule is passed on; otherwise the
    // service's own default stands.
    if (ZelkorCMPManager::IsEUUser() && ZelkorCMPManager::IsCurrentResponseSet()) {
      bidding.SetConsentPlatform(HeaderBidding::ConsentPlatform::NotDefined);
      bidding.SetConsentStatus(ZelkorCMPManager::CurrentResponse().Response == 1
                                   ? HeaderBidding::ConsentStatus::ExplicitYes
                                   : HeaderBidding::ConsentStatus::ExplicitNo);
    }
    bidding.SetMediationNetwork(platform::AdMediation::Current().MediationName());
  } catch (const std::exception& error) {
    Trace::LogError(std::string("Ads: Amazon: APS failed to Init: ") + error.what());
  }
}

}  // namespace game
