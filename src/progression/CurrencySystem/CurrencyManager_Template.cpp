#include "progression/CurrencySystem/CurrencyManager_Template.h"

// Placeholders until the currency module is built: the balances are real, every display and
// flight is left out.

namespace game {

namespace {
const SerializedCurrencyDictionary kNone;
}  // namespace

void CurrencyManager_Template::Initialize(std::shared_ptr<const CurrencySettings> settings) {
  _settings = std::move(settings);
}

int CurrencyManager_Template::GetCurrency_initial(const std::string& type) const {
  if (!_settings) return NoCurrency;
  const int* initial = _settings->InitialCurrencies.TryGetValue(type);
  return initial ? *initial : NoCurrency;
}

const SerializedCurrencyDictionary& CurrencyManager_Template::GetInitalCurrency_Dictionary() const {
  return _settings ? _settings->InitialCurrencies : kNone;
}

int CurrencyManager_Template::GetCost(const std::string& costAlias) const {
  if (!_settings) return 0;
  const int* cost = _settings->Costs.TryGetValue(costAlias);
  return cost ? *cost : 0;
}

std::string CurrencyManager_Template::ParticlePoolAlias() const {
  return _settings ? _settings->CoinParticleAlias : "Coins";
}

int CurrencyManager_Template::GetCurrency(const std::string& type) {
  SerializedCurrencyDictionary* balances = currentCurrency();
  if (!balances) return NoCurrency;
  if (const int* balance = balances->TryGetValue(type)) return *balance;
  const int initial = GetCurrency_initial(type);
  if (initial == NoCurrency) return NoCurrency;
  balances->Set(type, initial);
  return initial;
}

void CurrencyManager_Template::SetCurrency(const std::string& type, int amount) {
  if (SerializedCurrencyDictionary* balances = currentCurrency()) balances->Set(type, amount);
}

void CurrencyManager_Template::_AddCurrency(const std::string& type, int amount) {
  if (GetCurrency(type) == NoCurrency) return;
  SerializedCurrencyDictionary* balances = currentCurrency();
  *balances->TryGetValue(type) += amount;
}

bool CurrencyManager_Template::_RemoveCurrency(const std::string& type, int amount) {
  const int balance = GetCurrency(type);
  if (balance == NoCurrency || balance < amount) return false;
  *currentCurrency()->TryGetValue(type) -= amount;
  return true;
}

void CurrencyManager_Template::AddCurrency_UpdateUIInstant(const std::string& type, int amount) {
  _AddCurrency(type, amount);
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type, int amount) {
  return _RemoveCurrency(type, amount);
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type,
                                                              const std::string& costAlias) {
  const int cost = GetCost(costAlias);
  return cost != 0 && RemoveCurrency_UpdateUIInstant(type, cost);
}

void CurrencyManager_Template::AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                           const CurrencyAnimation&) {
  _AddCurrency(type, amount);
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIAnimate(const std::string& type,
                                                              const std::string& costAlias,
                                                              bool AnimateCurrencyUI,
                                                              float currencyUI_AnimationTime,
                                                              std::function<void()> callback) {
  const int cost = GetCost(costAlias);
  return cost != 0 && RemoveCurrency_UpdateUIAnimate(type, cost, AnimateCurrencyUI,
                                                     currencyUI_AnimationTime, std::move(callback));
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                              bool, float, std::function<void()>) {
  return _RemoveCurrency(type, amount);
}

void CurrencyManager_Template::AnimateParticles(ParticlePool&, engine::Vec2, engine::Vec2, int,
                                                const std::string&, std::function<void(bool)>,
                                                std::function<void(bool)>) {}

int CurrencyManager_Template::AmountOfCoins(int) { return 2; }

}  // namespace game
