/*
 * Holds what the ad units share: the configuration, the no-ads question, the way to another thread
 * and the checks in front of a load. LoadAd answers from the unit's state and hands over to the
 * format's LoadTheAd only when nothing stands in the way. Service callbacks are matched by id and
 * passed on through Relay.
 */
#include "Ads/Core/Ad_Video.h"

#include "Ads/Core/AdManager_Template.h"
#include "platform/Device.h"

namespace game {

void Ad_Video::Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                          ChangeThreadAction changeThreadAction) {
  myConfig_ = std::move(conf);
  getNoAds_ = std::move(getNoAds);
  changeThreadAction_ = std::move(changeThreadAction);
}

LoadAdResponse Ad_Video::LoadAd(bool PlayAfterLoad) {
  // The order matters: a ready ad is answered even under no-ads, and a unit that has not started
  // says so before it looks at whether it is showing.
  if (GetLoaded()) return LoadAdResponse::Loaded;
  if (GetNoAds()) return LoadAdResponse::NoAds;
  if (!Initialized()) {
    // Only the request is kept, not PlayAfterLoad; the format's unit repeats it with false once it
    // has started.
    loadAfterInit = true;
    return LoadAdResponse::NotInialziedError;
  }
  if (showing()) return LoadAdResponse::Showing;
  playAfter_loaded = PlayAfterLoad;
  static const std::function<void()> failedToLoad = [] {};
  LoadTheAd(
      PlayAfterLoad,
      [this] {
        // Read when the load completes, not when it was asked for.
        if (playAfter_loaded) Show();
      },
      failedToLoad);
  return LoadAdResponse::Started;
}

std::string Ad_Video::ID() const { return myConfig_ ? myConfig_->Real_AdUnitID : ""; }
std::string Ad_Video::Alias() const { return myConfig_ ? myConfig_->Alias : ""; }
bool Ad_Video::Initialized() const { return !ID().empty() && AdManager_Template::Initialized; }
bool Ad_Video::GetNoAds() const { return NoAdsDependant() && getNoAds_ && getNoAds_(); }

void Ad_Video::ChangeThread(std::function<void()> action) const {
  if (changeThreadAction_) {
    changeThreadAction_(std::move(action));
  } else {
    action();
  }
}

void Ad_Video::Relay(std::function<void()> work) const {
  // The life handle is taken now and looked at when the work runs, so a unit destroyed in between
  // is not touched.
  ChangeThread([life = Life(), work = std::move(work)] {
    if (!life.expired()) work();
  });
}

bool Ad_Video::Mine(const std::string& adUnitId) const { return adUnitId == ID(); }

platform::AdMediation& Ad_Video::Service() { return platform::AdMediation::Current(); }

bool Ad_Video::Reachable() { return platform::Device::Current().reachable; }

}  // namespace game
