#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Singleton.h"

namespace game {

class Ad_Banner;
class Ad_Video_AppOpen;
class Ad_Video_Interstitial;
class Ad_Video_Rewarded;

/// One typed parameter of an analytics event.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// Turns the game's happenings into analytics events. The instance lives on the module loader's
/// object once the module "Analytics" has started; until then there is none, and nothing is sent.
class Analytics_Template : public SingletonPersistant<Analytics_Template> {
 public:
  /// Sends the event `s` through the service gate, with the one parameter when given.
  void LaunchAnalytic(std::string s, std::optional<AnalyticsParameter> parameter1 = {});
  /// Sends the event `s` without parameters; nothing while there is no analytics instance.
  static void LaunchCustomEvent(std::string s);

  // The ad units whose opening, revenue, reward and closing the analytics report. The ad manager
  // hands each over as it makes it; they are kept for the analytics module, which listens to them.
  static void RegisterMediationAd_Interstitial(std::shared_ptr<Ad_Video_Interstitial> unit);
  static void RegisterMediationAd_Rewarded(std::shared_ptr<Ad_Video_Rewarded> unit);
  static void RegisterMediationAd_AppOpen(std::shared_ptr<Ad_Video_AppOpen> unit);
  static void RegisterMediationAd_Banner(std::shared_ptr<Ad_Banner> unit);

 protected:
  static inline std::vector<std::shared_ptr<Ad_Video_Interstitial>> mediationInterstitials;
  static inline std::vector<std::shared_ptr<Ad_Video_Rewarded>> mediationRewardeds;
  static inline std::vector<std::shared_ptr<Ad_Video_AppOpen>> mediationAppOpens;
  static inline std::vector<std::shared_ptr<Ad_Banner>> mediationBanners;

  /// Hands one event to the analytics client; called once the gate allows it.
  virtual void SendToClient(const std::string& name,
                            const std::optional<AnalyticsParameter>& parameter) = 0;
};

}  // namespace game
