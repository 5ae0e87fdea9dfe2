#pragma once

#include <string>

#include "engine/scenes/Settings.h"
#include "progression/CurrencySystem/SerializedCurrencyDictionary.h"

namespace game {

/// The settings "CurrencySettings": what a new player starts with, and the prices by alias.
struct CurrencySettings final : engine::Settings {
  /// The particle pool of flying coins.
  std::string CoinParticleAlias = "Coins";
  /// A key listed here is a currency.
  SerializedCurrencyDictionary InitialCurrencies;
  SerializedCurrencyDictionary Costs;

  void ListFields(engine::FieldList& list) override {
    list("CoinParticleAlias", CoinParticleAlias);
    list("InitialCurrencies", InitialCurrencies);
    list("Costs", Costs);
  }
};

}  // namespace game
