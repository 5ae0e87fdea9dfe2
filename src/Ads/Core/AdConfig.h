#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/records/Record.h"

namespace game {

/// The ad formats. The numbers are those that settings and analytics use.
enum class Ad_Type {
  Undefined = 0,
  Banner = 1,
  Interstitial = 2,
  Rewarded = 3,
  RewardedInterstitial = 4,
  AppOpenAd = 5,
  MRECT = 6,
};

/// How a banner chooses its size.
enum class BannerType {
  CurrentOrientationAdaptative = 0,
  PortraitAdaptative = 1,
  LandscapeAdaptative = 2
};

/// One ad unit, as a format's settings list it.
struct AdConfig {
  /// The name by which the game asks for the unit; unique within its format.
  std::string Alias = "New Alias";
  /// Handed to the ad service with every show.
  std::string Placement = "PLACEMENT";
  std::string AdUnitID_Android = "Add your UnirtID here";
  std::string AdUnitID_IOS;
  /// The id in use; the format's set-up fills it in.
  std::string Real_AdUnitID;
  Ad_Type AdType = Ad_Type::Undefined;
  /// The no-ads switch keeps this unit from loading and showing.
  bool NoAdsDependant = true;

  virtual ~AdConfig() = default;

  virtual void ListFields(engine::FieldList& list) {
    list("Alias", Alias);
    list("Placement", Placement);
    list("AdUnitID_Android", AdUnitID_Android);
    list("AdUnitID_IOS", AdUnitID_IOS);
    list("NoAdsDependant", NoAdsDependant);
  }
};

/// A size in whole pixels.
struct AdSize {
  int x = 0;
  int y = 0;

  void ListFields(engine::FieldList& list) {
    list("x", x);
    list("y", y);
  }
};

/// A banner unit, with where it stands.
struct AdConfig_Banner final : AdConfig {
  BannerType BannerSize = BannerType::PortraitAdaptative;
  /// From 0, top left, to 8, bottom right; 7 is bottom centre.
  int BannerPosition = 7;
  /// Not read.
  AdSize CustomSize{-1, 50};
  /// Behind the banner, as the ad service draws it.
  engine::Color BannerBackColor{0, 0, 0, 1};

  void ListFields(engine::FieldList& list) override {
    AdConfig::ListFields(list);
    list("BannerSize", BannerSize);
    list("BannerPosition", BannerPosition);
    list("CustomSize", CustomSize);
    list("BannerBackColor", BannerBackColor);
  }
};

}  // namespace game
