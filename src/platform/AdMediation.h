#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "platform/Service.h"

namespace platform {

/// The ad mediation service. It starts once, with every ad unit id that the game will ask for, and
/// then loads and shows the ads of four formats.
///
/// Its callbacks are format-wide: each carries the ad unit id that it is about, and every listener
/// of the format hears every unit's. They may come on any thread and at any time after the call
/// that caused them; the start-up callback always comes, with no time limit. Calls are made from
/// the main thread.
///
/// A full-screen ad takes the phone's screen from the game: the game loses the focus and is
/// paused, gets no frames while the ad is up, and is resumed and given back the focus once it has
/// gone. The callbacks that the ad causes meanwhile are answered then.
class AdMediation : public Service<AdMediation> {
 public:
  enum class Format { Interstitial, Rewarded, AppOpen, Banner };

  /// What the service tells of an ad that it has loaded or shown.
  struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    /// In dollars; -1 when not known.
    double revenue = -1;
    std::string revenuePrecision;
    std::string waterfallName;
    std::string dspName;
  };
  struct ErrorInfo {
    int code = 0;
    std::string message;
  };
  struct Reward {
    std::string label;
    int amount = 0;
  };
  /// What the service tells once it has started. The game reads none of it.
  struct Configuration {
    std::string countryCode;
  };

  /// One format's callbacks. A format has only those that make sense for it: only rewarded ads
  /// grant rewards, only banners expand and collapse, and banners have no displayed, hidden or
  /// display-failed callbacks.
  struct Callbacks {
    engine::Signal<const std::string&, const AdInfo&> loaded;
    engine::Signal<const std::string&, const ErrorInfo&> loadFailed;
    engine::Signal<const std::string&, const AdInfo&> displayed;
    engine::Signal<const std::string&, const ErrorInfo&, const AdInfo&> displayFailed;
    engine::Signal<const std::string&, const AdInfo&> hidden;
    engine::Signal<const std::string&, const AdInfo&> clicked;
    engine::Signal<const std::string&, const AdInfo&> revenuePaid;
    engine::Signal<const std::string&, const Reward&, const AdInfo&> receivedReward;
    engine::Signal<const std::string&, const AdInfo&> expanded;
    engine::Signal<const std::string&, const AdInfo&> collapsed;
  };

  /// Where a banner stands on the screen; the numbers are those of the banner settings.
  enum class BannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
  };

  static std::unique_ptr<AdMediation> MakeNative();

  /// Raised once, when the service has started.
  engine::Signal<const Configuration&> OnSdkInitialized;
  Callbacks& On(Format format) { return callbacks_[static_cast<int>(format)]; }

  /// Starts the service for these ad unit ids. It answers through OnSdkInitialized.
  virtual void Initialize(std::vector<std::string> adUnitIds) = 0;
  virtual bool IsInitialized() const = 0;

  // The privacy flags, which hold for every ad loaded after they are set.
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;

  /// A value handed to the networks with the next loads of one unit, such as a header bid.
  virtual void SetLocalExtraParameter(Format format, const std::string& adUnitId,
                                      const std::string& key, std::any value) = 0;

  // The full-screen formats: interstitial, rewarded and app-open.
  virtual bool IsReady(Format format, const std::string& adUnitId) = 0;
  virtual void Load(Format format, const std::string& adUnitId) = 0;
  virtual void Show(Format format, const std::string& adUnitId, const std::string& placement,
                    const std::string& customData) = 0;

  // Banners. A created banner loads and refreshes by itself, and stays hidden until shown.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  /// The height in screen pixels of a banner `width` screen pixels wide; -1 is the screen's width.
  virtual float AdaptiveBannerHeight(float width) = 0;

  /// The service's own name, which it gives as the network of ads that it makes itself.
  virtual std::string MediationName() const = 0;

 private:
  std::array<Callbacks, 4> callbacks_;
};

}  // namespace platform
