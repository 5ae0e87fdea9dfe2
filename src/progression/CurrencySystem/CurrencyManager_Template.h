#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Geometry.h"
#include "progression/CurrencySystem/SerializedCurrencyDictionary.h"

namespace game {

/// How a gain is shown. The points are on the screen.
struct CurrencyAnimation {
  bool AnimateParticles = false;
  std::optional<engine::Vec2> Particles_StartPoint{};
  std::optional<engine::Vec2> Particles_EndPoint{};
  std::string Particles_Sound = "singlecoin";
  bool AnimateCurrencyUI = true;
  float currencyUI_AnimationTime = 0.5f;
  std::function<void()> currencyUI_callback{};
  std::function<void()> Particles_firstCoinCallback{};
  std::function<void()> Particles_finalCallback{};
  std::string particlePoolName{};
};

/// Keeps the balances that the profile holds. i() is empty until the module "CurrencySystem" has
/// started.
class CurrencyManager_Template : public SingletonPersistant<CurrencyManager_Template> {
 public:
  /// What a new player starts with.
  virtual const SerializedCurrencyDictionary& GetInitalCurrency_Dictionary() const = 0;
  virtual void AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                           const CurrencyAnimation& animation) = 0;
};

}  // namespace game
