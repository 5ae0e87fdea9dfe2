// Placeholders until the ad units are built.
#include "Ads/Core/Ad_Video.h"

#include "Ads/Core/AdManager_Template.h"

namespace game {

void Ad_Video::Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                          ChangeThreadAction changeThreadAction) {
  myConfig_ = std::move(conf);
  getNoAds_ = std::move(getNoAds);
  changeThreadAction_ = std::move(changeThreadAction);
}

LoadAdResponse Ad_Video::LoadAd(bool) { return LoadAdResponse::NotInialziedError; }

std::string Ad_Video::ID() const { return myConfig_ ? myConfig_->Real_AdUnitID : ""; }
std::string Ad_Video::Alias() const { return myConfig_ ? myConfig_->Alias : ""; }
bool Ad_Video::Initialized() const { return false; }
bool Ad_Video::GetNoAds() const { return NoAdsDependant() && getNoAds_ && getNoAds_(); }

void Ad_Video::ChangeThread(std::function<void()> action) const {
  if (changeThreadAction_) {
    changeThreadAction_(std::move(action));
  } else {
    action();
  }
}

}  // namespace game
