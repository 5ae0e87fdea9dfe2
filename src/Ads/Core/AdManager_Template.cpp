#include "Ads/Core/AdManager_Template.h"

#include "core/Trace.h"

namespace game {

std::shared_ptr<Ad_Video_Rewarded> AdManager_Template::GetRewarded(const std::string& alias) {
  if (rewarded_.empty()) {
    Trace::LogError("Ads: ERROR NO REWARDED DICTIONARY");
    return nullptr;
  }
  const auto unit = rewarded_.find(alias);
  if (unit == rewarded_.end()) {
    Trace::LogError("Ads: ERROR Alias is not on rewarded dictionary");
    return nullptr;
  }
  return unit->second;
}

void AdManager_Template::RegisterRewarded(const std::string& alias,
                                          std::shared_ptr<Ad_Video_Rewarded> unit) {
  rewarded_[alias] = std::move(unit);
}

}  // namespace game
