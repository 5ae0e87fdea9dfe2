// Placeholder until the consent actions are built.
#include "Ads/CMP/CMP_Action_MaxCCPAConsent.h"

namespace game {

void CMP_Action_MaxCCPAConsent::CheckMetaLDU() {}

}  // namespace game
