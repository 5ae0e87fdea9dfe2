#pragma once

#include <memory>

#include "Ads/Modules/AdModule.h"

namespace game {

/// What the four bidding modules share: their own entries of the module list and their
/// registration. The first group, MediationExtra, starts them before any ad unit exists.
template <class Module>
class AmazonExtrasModuleOf : public AdModule {
 public:
  static constexpr bool isActive = true;
  static constexpr AdModuleType adModuleType = AdModuleType::MediationExtra;

  static std::shared_ptr<AdModule> NewInstance() { return std::make_shared<Module>(); }
  static AdModuleLink ModuleLink() {
    return AdModuleLink(Module::Name, isActive, adModuleType, Module::DefaultOrder);
  }
  /// At program load.
  static void AttachToInitialization() { AttachToAdInitialization(Module::Name, NewInstance()); }

  AdModuleLink Link() const final { return ModuleLink(); }
};

/// Loads the bidding settings and starts the header-bidding service, when interstitials or
/// banners are in use.
class AmazonExtrasModule final : public AmazonExtrasModuleOf<AmazonExtrasModule> {
 public:
  static constexpr auto Name = "Amazon Mediation Extra Core";
  static constexpr int DefaultOrder = 1;

  void Initialize(AdModuleInitParameters parameters) override;
};

/// Registers the banners' slot groups and has each banner alias wait for a bid before its banner
/// is created.
class AmazonExtrasBannerModule final : public AmazonExtrasModuleOf<AmazonExtrasBannerModule> {
 public:
  static constexpr auto Name = "Amazon Mediation Extra Banner";
  static constexpr int DefaultOrder = 10;

  void Initialize(AdModuleInitParameters parameters) override;
};

/// Has each interstitial unit wait for a bid before its first load.
class AmazonExtrasInterstitialModule final
    : public AmazonExtrasModuleOf<AmazonExtrasInterstitialModule> {
 public:
  static constexpr auto Name = "Amazon Mediation Extra Interstitial";
  static constexpr int DefaultOrder = 10;

  void Initialize(AdModuleInitParameters parameters) override;
};

/// Has each rewarded unit wait for a bid before its first load.
class AmazonExtrasRewardedModule final : public AmazonExtrasModuleOf<AmazonExtrasRewardedModule> {
 public:
  static constexpr auto Name = "Amazon Mediation Extra Rewarded";
  static constexpr int DefaultOrder = 10;

  void Initialize(AdModuleInitParameters parameters) override;
};

}  // namespace game
