/*
 * Gives the store the current profile's own balances, or null without a profile.
 */
#include "progression/CurrencySystem/CurrencyManager.h"

#include "core/Profile/Profile.h"

namespace game {

SerializedCurrencyDictionary* CurrencyManager::currentCurrency() {
  const auto profile = Profile::instance();
  return profile ? &profile->Currency : nullptr;
}

}  // namespace game
