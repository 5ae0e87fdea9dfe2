#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "screens/DownloadImage/DownloadImageManager.h"

namespace game {

/// Puts the photo manager beside the loader, where it stays for the whole run.
class DownloadImageManagerInitializer final : public ZelkorModule<DownloadImageManagerInitializer> {
 public:
  static constexpr auto Name = "DownloadImageManager";
  static constexpr auto ScriptingSymbol = "Z_DIM";
  static constexpr bool isRequiredZelkor = true;

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.gameObject->Add<DownloadImageManager>();
    if (parameters.Callback) parameters.Callback();
  }
};

}  // namespace game
