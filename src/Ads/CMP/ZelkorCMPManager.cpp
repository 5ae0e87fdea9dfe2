// Placeholders until the consent manager is built: no rule is applied.
#include "Ads/CMP/ZelkorCMPManager.h"

namespace game {

void ZelkorCMPManager::InitializeCMP(std::function<void()> callback) {
  if (callback) callback();
}
bool ZelkorCMPManager::IsOnDemandPopUpAvalaible() { return false; }
void ZelkorCMPManager::OnDemandRuleUpdate(const std::function<void(CMP_Response)>&) {}
void ZelkorCMPManager::AdaptFromOld() {}
CMP_Response ZelkorCMPManager::CurrentResponse() { return {}; }
bool ZelkorCMPManager::IsCurrentResponseSet() { return false; }
bool ZelkorCMPManager::IsEUUser() { return false; }
bool ZelkorCMPManager::IsCCPAUser() { return false; }

}  // namespace game
