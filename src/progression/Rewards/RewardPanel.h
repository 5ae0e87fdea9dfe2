#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/objects/Component.h"
#include "progression/Rewards/RewardData.h"
#include "progression/Roulette/Roulette_Loot.h"
#include "ui/Themes/ThemeSourceEnum.h"

namespace game {

/// The choice inside a reward pop-up: take the reward with the normal button, or watch a rewarded
/// ad for a larger one. Each offer answers its opener once, with (amount, wasRewarded); the panel
/// gives nothing itself.
class RewardPanel : public engine::Component {
 public:
  using Answer = std::function<void(int amount, bool wasRewarded)>;

  /// One amount; the normal button continues without a reward and answers (0, false).
  virtual void Initialize(int rewardAmount, Answer callback, const std::string& CurrencySprite_key,
                          ThemeSourceEnum source, const std::string& analyticsOrigin);
  /// The normal button claims `normalAmount`.
  virtual void Initialize(int normalAmount, int rewardAmount, Answer callback,
                          const std::string& CurrencySprite_key, ThemeSourceEnum source,
                          const std::string& analyticsOrigin);
  /// A prize of the wheel; the answer gives the prize back.
  void Initialize(const Roulette_Loot& sliceData, std::optional<int> rouletteID,
                  std::function<void(const Roulette_Loot&, bool)> callback, ThemeSourceEnum source,
                  const std::string& analyticsOrigin);

  /// Locks the buttons, unless the device is offline.
  virtual void SetInteractable(bool active);
  virtual void NormalClicked();
  virtual void RewardButtonClicked();
};

}  // namespace game
