#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Geometry.h"
#include "progression/CurrencySystem/CurrencySettings.h"
#include "progression/CurrencySystem/SerializedCurrencyDictionary.h"

namespace game {

class ParticlePool;

/// How a gain is shown. The points are world positions, as Transform::WorldPosition gives them.
struct CurrencyAnimation {
  bool AnimateParticles = false;
  std::optional<engine::Vec2> Particles_StartPoint{};
  std::optional<engine::Vec2> Particles_EndPoint{};
  std::string Particles_Sound = "singlecoin";
  bool AnimateCurrencyUI = true;
  float currencyUI_AnimationTime = 0.5f;
  std::function<void()> currencyUI_callback{};
  std::function<void(bool)> Particles_firstCoinCallback{};
  std::function<void(bool)> Particles_finalCallback{};
  /// Empty for the settings' coin pool.
  std::string particlePoolName{};
};

/// Keeps the balances that the profile holds, by currency key, and shows their changes on the
/// counters. i() is empty until the module "CurrencySystem" has started.
///
/// A balance of -12345 stands for a currency that does not exist: a key listed in neither the
/// profile nor the settings' InitialCurrencies.
class CurrencyManager_Template : public SingletonPersistant<CurrencyManager_Template> {
 public:
  static constexpr int NoCurrency = -12345;
  static constexpr auto prefsPathFromResources = "CurrencySettings";

  /// The balances; null while there is no profile.
  virtual SerializedCurrencyDictionary* currentCurrency() = 0;

  virtual void Initialize(std::shared_ptr<const CurrencySettings> settings);

  virtual void _AddCurrency(const std::string& type, int amount);
  virtual bool _RemoveCurrency(const std::string& type, int amount);
  virtual void AddCurrency_UpdateUIInstant(const std::string& type, int amount);
  virtual bool RemoveCurrency_UpdateUIInstant(const std::string& type, int amount);
  virtual bool RemoveCurrency_UpdateUIInstant(const std::string& type,
                                              const std::string& costAlias);
  virtual void AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                           const CurrencyAnimation& animation = {});
  virtual bool RemoveCurrency_UpdateUIAnimate(const std::string& type, const std::string& costAlias,
                                              bool AnimateCurrencyUI = true,
                                              float currencyUI_AnimationTime = 0.5f,
                                              std::function<void()> currencyUI_callback = {});
  virtual bool RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                              bool AnimateCurrencyUI = true,
                                              float currencyUI_AnimationTime = 0.5f,
                                              std::function<void()> currencyUI_callback = {});
  /// A key missing from the profile but listed in InitialCurrencies is first stored with its
  /// starting value.
  virtual int GetCurrency(const std::string& type);
  virtual void SetCurrency(const std::string& type, int amount);
  virtual int GetCurrency_initial(const std::string& type) const;
  /// What a new player starts with.
  virtual const SerializedCurrencyDictionary& GetInitalCurrency_Dictionary() const;
  /// 0 for an alias that is not listed.
  virtual int GetCost(const std::string& costAlias) const;

  /// Null until Initialize.
  const CurrencySettings* settings() const { return _settings.get(); }
  std::string ParticlePoolAlias() const;

  /// Flies the images of a gain and calls `firstCoinCallback` with true just before the first
  /// lands.
  void AnimateParticles(ParticlePool& pool, engine::Vec2 Particles_StartPoint,
                        engine::Vec2 Particles_EndPoint, int amountOfParticles,
                        const std::string& Particles_Sound,
                        std::function<void(bool)> firstCoinCallback,
                        std::function<void(bool)> callback);
  /// Runs the action after that many seconds of game time.
  void WaitFor(float seconds, std::function<void()> action);
  /// How many coin images show a gain.
  static int AmountOfCoins(int amountGained);

 protected:
  std::shared_ptr<const CurrencySettings> _settings;
};

}  // namespace game
