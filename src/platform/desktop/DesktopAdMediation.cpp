// Placeholder until the desktop's ad service is built: it never starts.
#include "platform/AdMediation.h"

namespace platform {
namespace {

class DesktopAdMediation final : public AdMediation {
 public:
  void Initialize(std::vector<std::string>) override {}
  bool IsInitialized() const override { return false; }
  void SetHasUserConsent(bool) override {}
  void SetDoNotSell(bool) override {}
  void SetIsAgeRestrictedUser(bool) override {}
  void SetLocalExtraParameter(Format, const std::string&, const std::string&, std::any) override {}
  bool IsReady(Format, const std::string&) override { return false; }
  void Load(Format, const std::string&) override {}
  void Show(Format, const std::string&, const std::string&, const std::string&) override {}
  void CreateBanner(const std::string&, BannerPosition) override {}
  void SetBannerPlacement(const std::string&, const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  float AdaptiveBannerHeight(float) override { return 0; }
  std::string MediationName() const override { return "Desktop"; }
};

}  // namespace

std::unique_ptr<AdMediation> AdMediation::MakeNative() {
  return std::make_unique<DesktopAdMediation>();
}

}  // namespace platform
