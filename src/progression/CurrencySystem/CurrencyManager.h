#pragma once

#include <string>

#include "progression/CurrencySystem/CurrencyManager_Template.h"

namespace game {

/// The game's store of currencies: the balances of the game flow's profile.
class CurrencyManager final : public CurrencyManager_Template {
 public:
  static constexpr auto MONEY = "Money";
  static constexpr auto GEMS = "Gems";
  static constexpr auto CROWNS = "Crowns";
  static constexpr auto HINT = "Hint";
  static constexpr auto BOMB = "Bomb";
  static constexpr auto BEES = "Bees";
  static constexpr auto CROSS = "Cross";
  static constexpr auto TIME = "Time";
  static constexpr auto DOUBLE_PLAY_EXP = "DoubleExp_Play";
  static constexpr auto DOUBLE_CUSTOM_EXP = "DoubleExp_Custom";
  static constexpr auto DOUBLE_TOURNAMENT_EXP = "DoubleExp_Tournament";
  static constexpr auto DOUBLE_PHRASE_EXP = "DoubleExp_Phrase";
  static constexpr auto COST_HINT = "Hint";

  SerializedCurrencyDictionary* currentCurrency() override;

  // Not overrides: the names that callers use for the overridable steps.
  // NOLINTBEGIN(bugprone-virtual-near-miss)
  void AddCurrency(const std::string& type, int amount) { _AddCurrency(type, amount); }
  bool RemoveCurrency(const std::string& type, int amount) { return _RemoveCurrency(type, amount); }
  // NOLINTEND(bugprone-virtual-near-miss)
};

}  // namespace game
