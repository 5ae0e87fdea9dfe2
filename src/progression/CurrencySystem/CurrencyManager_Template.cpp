/*
 * Reads and changes the balances that currentCurrency() hands over, and shows the changes on the
 * CurrencyUI counters, either at once or by counting, with flying coin images for gains if asked.
 * GetCurrency comes first in each addition and removal: it stores a listed currency's starting
 * value if there is no entry yet, so that the entry can then be changed in place. The balance
 * changes before an animation starts, so counters count towards a value that is already kept.
 * Starting values, costs and the usual particle pool come from the settings given to Initialize.
 */
#include "progression/CurrencySystem/CurrencyManager_Template.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "core/Trace.h"
#include "engine/objects/Transform.h"
#include "engine/tasks/Waits.h"
#include "progression/CurrencySystem/CurrencyUI.h"
#include "screens/Particles/ParticleManager.h"
#include "screens/Particles/ParticlePool.h"

namespace game {

namespace {

const SerializedCurrencyDictionary kNone;

/// Counts each counter of the type to its balance; `done` runs when the first of them is done.
void CountAll(const std::string& type, float seconds, const std::function<void()>& done) {
  // Capturing by reference is enough, as the action is used only during DoForeach. Each display
  // gets its own copy of `done`, so a callback that must run once has to go through Once first.
  CurrencyUI::DoForeach(type,
                        [&](CurrencyUI& display) { display.UpdateAndAnimate(seconds, done); });
}

/// Runs the callback the first time only.
std::function<void()> Once(std::function<void()> callback) {
  // Shared, because copies of the returned function must agree on whether the callback has run.
  auto pending = std::make_shared<std::function<void()>>(std::move(callback));
  return [pending] {
    if (!*pending) return;
    // The callback is taken out before it runs, so a call made from within it finds nothing
    // pending.
    std::exchange(*pending, {})();
  };
}

// The parameters are taken by value, so that they live in the coroutine while it waits.
engine::Task Delayed(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  action();
}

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
  // Both choices are const objects of the same type, so no temporary is made. The reference is
  // good only until Initialize replaces the settings.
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
  // A stored balance wins over the starting value, even when it is 0.
  if (const int* balance = balances->TryGetValue(type)) return *balance;
  const int initial = GetCurrency_initial(type);
  if (initial == NoCurrency) return NoCurrency;
  balances->Set(type, initial);
  return initial;
}

void CurrencyManager_Template::SetCurrency(const std::string& type, int amount) {
  // Does not ask whether the currency is listed, so it can bring in a key that GetCurrency would
  // call unknown.
  if (SerializedCurrencyDictionary* balances = currentCurrency()) balances->Set(type, amount);
}

void CurrencyManager_Template::_AddCurrency(const std::string& type, int amount) {
  // Past this check there is a profile and an entry for the type, so neither pointer below is
  // null.
  if (GetCurrency(type) == NoCurrency) return;
  // Gains come from remote tables: a sum past the limits stops at them.
  int& balance = *currentCurrency()->TryGetValue(type);
  // The sum is made in 64 bits: 2147483000 plus 1000 would overflow an int, and is kept as
  // 2147483647.
  balance = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount,
                                                      std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

bool CurrencyManager_Template::_RemoveCurrency(const std::string& type, int amount) {
  const int balance = GetCurrency(type);
  // A balance of 30 refuses a removal of 50 and stays 30; a balance of 50 allows it and becomes 0.
  if (balance == NoCurrency || balance < amount) return false;
  *currentCurrency()->TryGetValue(type) -= amount;
  return true;
}

void CurrencyManager_Template::AddCurrency_UpdateUIInstant(const std::string& type, int amount) {
  _AddCurrency(type, amount);
  // Only the counter registered last for the present orientation is refreshed, while the animated
  // methods reach the whole list.
  if (const auto counter = CurrencyUI::GetInstance(type)) counter->InstantUpdate();
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type, int amount) {
  if (!_RemoveCurrency(type, amount)) return false;
  if (const auto counter = CurrencyUI::GetInstance(type)) counter->InstantUpdate();
  return true;
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type,
                                                              const std::string& costAlias) {
  const int cost = GetCost(costAlias);
  // An alias that is not listed costs 0, so it is refused instead of being given away. An alias
  // listed at 0 is refused too.
  return cost != 0 && RemoveCurrency_UpdateUIInstant(type, cost);
}

void CurrencyManager_Template::AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                           const CurrencyAnimation& animation) {
  const std::string poolName =
      animation.particlePoolName.empty() ? ParticlePoolAlias() : animation.particlePoolName;
  const int images = animation.AnimateParticles ? AmountOfCoins(amount) : 0;
  // Several counters may finish the same count, but the caller hears of it once.
  const std::function<void()> done = Once(animation.currencyUI_callback);
  _AddCurrency(type, amount);

  const engine::Handle<CurrencyUI> counter =
      animation.AnimateCurrencyUI ? CurrencyUI::GetInstance(type) : engine::Handle<CurrencyUI>();
  engine::Handle<ParticlePool> pool;
  if (animation.AnimateParticles) {
    // The counter can stand in for a missing end point, but nothing stands in for a missing start.
    if (animation.Particles_StartPoint && (animation.Particles_EndPoint || counter)) {
      pool = ParticleManager::GetPool(poolName);
    } else {
      Trace::LogWarning(
          "CurrencyManager: Se está intentanto animar particula de monedas, pero no tengo punto "
          "inicial y/o final");
    }
  }

  // With neither a pool nor a counter the gain is kept all the same, but none of the callbacks
  // runs.
  if (pool && counter) {
    const engine::Vec2 end = animation.Particles_EndPoint
                                 ? *animation.Particles_EndPoint
                                 : counter->AnimationTarget().transform.WorldPosition();
    // When coins fly, the counting lasts as long as the pool's forceWait(), and
    // currencyUI_AnimationTime is not used.
    const float countTime = pool->forceWait();
    AnimateParticles(
        *pool, *animation.Particles_StartPoint, end, images, animation.Particles_Sound,
        [type, countTime, done, first = animation.Particles_firstCoinCallback](bool arrived) {
          // Counting waits for the first coin, and the caller's own callback comes just before it.
          if (first) first(arrived);
          CountAll(type, countTime, done);
        },
        animation.Particles_finalCallback);
  } else if (counter) {
    CountAll(type, animation.currencyUI_AnimationTime, done);
  } else if (pool) {
    // Without a counter, the pool was fetched only because an end point was given, so both points
    // have values here.
    AnimateParticles(*pool, *animation.Particles_StartPoint, *animation.Particles_EndPoint, images,
                     animation.Particles_Sound, animation.Particles_firstCoinCallback,
                     animation.Particles_finalCallback);
  }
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
                                                              bool AnimateCurrencyUI,
                                                              float currencyUI_AnimationTime,
                                                              std::function<void()> callback) {
  if (!_RemoveCurrency(type, amount)) return false;
  // Without a counter to animate, the callback does not run, though the removal succeeds. Callers
  // should go by the returned value.
  if (AnimateCurrencyUI && CurrencyUI::GetInstance(type)) {
    CountAll(type, currencyUI_AnimationTime, Once(std::move(callback)));
  }
  return true;
}

void CurrencyManager_Template::AnimateParticles(
    ParticlePool& pool, engine::Vec2 Particles_StartPoint, engine::Vec2 Particles_EndPoint,
    int amountOfParticles, const std::string& Particles_Sound,
    std::function<void(bool)> firstCoinCallback, std::function<void(bool)> callback) {
  pool.AnimateParticles(Particles_StartPoint, Particles_EndPoint, amountOfParticles,
                        Particles_Sound, {}, std::move(callback), ParticlesSoundMode::Auto, 0.8f);
  const float wait = pool.forceWait() + pool.forceTime() + pool.moveTime();
  WaitFor(wait, [first = std::move(firstCoinCallback)] {
    if (first) first(true);
  });
}

void CurrencyManager_Template::WaitFor(float seconds, std::function<void()> action) {
  // On an inactive owner the action runs at once, before this returns.
  if (!Owner().IsActiveInHierarchy()) {
    action();
    return;
  }
  (void)Start(Delayed(seconds, std::move(action)));
}

// Adds up steps that grow by a tenth, rounded up, until they reach the gain, so large gains need
// few more images. A gain of 0 gives 2; a gain of 10 gives 6, as 1 + 2 + 3 + 4 reaches it in four
// rounds. The total has 64 bits because the last step may carry it past the largest int.
int CurrencyManager_Template::AmountOfCoins(int amountGained) {
  int count = 2;
  int step = 1;
  std::int64_t total = 0;
  while (total < amountGained) {
    ++count;
    total += step;
    step = static_cast<int>(std::ceil(static_cast<float>(step) * 1.1f));
  }
  return count;
}

}  // namespace game
