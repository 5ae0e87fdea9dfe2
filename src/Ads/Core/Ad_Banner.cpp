/*
 * Runs one banner unit: it starts the base, copies the banner's configuration, subscribes to the
 * service's banner callbacks and, when the extras are done, has the banner created. The service
 * loads it from then on, so the loaded flag is raised by the loaded callback and not by a request.
 * Show and Hide look at that flag and at the shown flag before they call the service. Callbacks
 * for other units are dropped, and the rest reach listeners through Relay.
 */
#include "Ads/Core/Ad_Banner.h"

#include "Ads/Extras/AdMediationExtraManager.h"
#include "core/Trace.h"
#include "engine/graphics/Screen.h"

namespace game {
namespace {

constexpr auto kFormat = platform::AdMediation::Format::Banner;

}  // namespace

void Ad_Banner::Initialize(std::shared_ptr<const AdConfig> conf, GetNoAds_Handler getNoAds,
                           ChangeThreadAction changeThreadAction) {
  // The base goes first: ID() and myConfig(), used below, read the configuration it stores.
  Ad_Video::Initialize(std::move(conf), std::move(getNoAds), std::move(changeThreadAction));
  // A configuration of another type leaves the size, position and custom size at the header's
  // defaults, position 7 for instance.
  if (const auto* banner = dynamic_cast<const AdConfig_Banner*>(myConfig().get())) {
    BannerSize = banner->BannerSize;
    bannerPosition_ = banner->BannerPosition;
    CustomAdSize = banner->CustomSize;
    Service().SetBannerBackgroundColor(ID(), banner->BannerBackColor);
  }
  // Subscribed before the banner is created, so that its first loaded callback is heard.
  auto& on = Service().On(kFormat);
  on.loaded.Add(this, &Ad_Banner::LoadedRelay);
  on.loadFailed.Add(this, &Ad_Banner::FailedToLoadRelay);
  on.clicked.Add(this, &Ad_Banner::ClickedRelay);
  on.revenuePaid.Add(this, &Ad_Banner::PaidRelay);
  on.expanded.Add(this, &Ad_Banner::ExpandedRelay);
  on.collapsed.Add(this, &Ad_Banner::CollapsedRelay);
  AdMediationExtraManager::CallBannerCreateExtras(*this, [this] { CreateBanner(); });
}

void Ad_Banner::CreateBanner() {
  Service().CreateBanner(ID(), static_cast<platform::AdMediation::BannerPosition>(bannerPosition_));
  Service().SetBannerPlacement(ID(), myConfig()->Placement);
  // The flag comes before LoadAd, which would otherwise find the unit not initialized and only
  // note the request again.
  firstInit = true;
  if (loadAfterInit) LoadAd(false);
}

bool Ad_Banner::Initialized() const { return Ad_Video::Initialized() && firstInit; }
bool Ad_Banner::GetLoaded() { return fristLoad; }
std::string Ad_Banner::LastMediationClassName() const { return lasMediation; }
bool Ad_Banner::Shown() const { return _Banner_Shown; }
int Ad_Banner::BannerPosition() const { return bannerPosition_; }
float Ad_Banner::Banner_Height() const { return Service().AdaptiveBannerHeight(-1); }

float Ad_Banner::Banner_Width() const {
  // Banners at a side of the screen keep their standard width; those across it fill it.
  switch (bannerPosition_) {
    // Position 6 gives 320, while the default position 7 is not listed and gives the screen's
    // width.
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
      return 320;
    default:
      return engine::Screen::Size().x;
  }
}

void Ad_Banner::LoadTheAd(bool, std::function<void()>, std::function<void()>) {
  // The service loads and refreshes a created banner by itself.
  Trace::LogWarningFormat(
      "Ads: Banner AutoRefresh está deshabilitado. Comenta #FORCE_AUTOREFRESH en Ad_Banner y lee "
      "como funciona aquí\ndocs/ad-units.md#banners");
  Trace::LogWarningFormat(
      "Ads: Banner_LoadAd y métodos derivados de carga de Banner no se deben llamar en Banner si "
      "#FORCE_AUTOREFRESH está activo");
}

void Ad_Banner::Show() {
  if (GetNoAds()) return;
  Trace::Log("ADS: Checking for BannerShow");
  if (_Banner_Shown) {
    Trace::Log("ADS: Another Banner is Shown");
    return;
  }
  if (!GetLoaded()) {
    Trace::LogWarning(
        "ADS: Banner_Shown ha sido llamado pero no hay instancia de Banner. ¿Se ha llamado a la "
        "creación del banner en el servicio de anuncios? Abortando...");
    return;
  }
  Service().ShowBanner(ID());
  _Banner_Shown = true;
  OnBannerShowCalled.Emit(*this);
}

void Ad_Banner::Hide() {
  // No-ads is not looked at here, so a banner shown before the player lost ads can still be
  // hidden.
  if (!_Banner_Shown || !GetLoaded()) return;
  Service().HideBanner(ID());
  _Banner_Shown = false;
  OnBannerHideCalled.Emit(*this);
}

void Ad_Banner::LoadedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  // The info is copied because the work may run after this callback has returned. The loaded flag
  // changes inside the work, so GetLoaded() turns true only once that has run.
  Relay([this, info] {
    lasMediation = info.networkName;
    fristLoad = true;
    OnBannerLoaded.Emit(*this, info);
  });
}

void Ad_Banner::FailedToLoadRelay(const std::string& adUnitId, const AdErrorInfo& error) {
  if (!Mine(adUnitId)) return;
  Relay([this, error] {
    // Without a network the failure is not logged, but listeners still hear of it.
    if (Reachable()) Trace::LogError_NoReport("Ads: Banner Failed To Load: " + error.message);
    OnBannerFailedToLoaded.Emit(*this, error);
  });
}

void Ad_Banner::ClickedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnBannerClickedEvent.Emit(*this, info); });
}

void Ad_Banner::PaidRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnBannerPaidEvent.Emit(*this, info); });
}

void Ad_Banner::ExpandedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnBannerExpanded.Emit(*this, info); });
}

void Ad_Banner::CollapsedRelay(const std::string& adUnitId, const AdInfo& info) {
  if (!Mine(adUnitId)) return;
  Relay([this, info] { OnBannerCollapse.Emit(*this, info); });
}

}  // namespace game
