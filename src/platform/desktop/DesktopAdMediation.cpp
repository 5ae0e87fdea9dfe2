// Placeholder until the desktop's ad service is built: it starts at once, and has no ads.
#include "platform/AdMediation.h"

namespace platform {
namespace {

class DesktopAdMediation final : public AdMediation {
 public:
  void Initialize(std::vector<std::string>) override {
    initialized_ = true;
    OnSdkInitialized.Emit(Configuration{});
  }
  bool IsInitialized() const override { return initialized_; }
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

 private:
  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<AdMediation> AdMediation::MakeNative() {
  return std::make_unique<DesktopAdMediation>();
}

}  // namespace platform
