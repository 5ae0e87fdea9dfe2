#include "Ads/Core/AdsRCSettings.h"

namespace game {

std::shared_ptr<AdsRCSettings> AdsRCSettings::FromRemote(const engine::Json& json,
                                                         const engine::ReadContext&) {
  auto model = std::make_shared<AdsRCSettings>();
  if (const engine::Json& checks = json.At("intCheckDic"); checks.IsObject()) {
    model->intCheckDic.emplace();
    for (const auto& [change, levels] : checks.AsObject()) model->intCheckDic->Set(change, levels);
  }
  return model;
}

}  // namespace game
