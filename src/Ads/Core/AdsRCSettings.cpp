#include "Ads/Core/AdsRCSettings.h"

namespace game {

std::shared_ptr<AdsRCSettings> AdsRCSettings::FromRemote(const engine::Json& json,
                                                         const engine::ReadContext&) {
  auto model = std::make_shared<AdsRCSettings>();
  if (const engine::Json& checks = json.At("intCheckDic"); checks.IsObject()) {
    model->intCheckDic.emplace();
    for (const auto& [change, levels] : checks.AsObject()) {
      // Anything else might not come back from the cache as it went in: 3.0 would become a level.
      const bool meaningful = levels.IsInteger() || levels.IsString();
      model->intCheckDic->Set(change, meaningful ? levels : engine::Json());
    }
  }
  return model;
}

}  // namespace game
