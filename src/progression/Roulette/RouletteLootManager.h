#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Modules/ZelkorInitializer.h"
#include "engine/objects/Component.h"
#include "progression/Roulette/Roulette_Data.h"

namespace game {

/// Indexes the roulette's model and hands out the wheel that applies to a language and a level.
/// The model is taken at first use and kept for the run; one that cannot make a wheel (see
/// Problem) is logged, and the built-in one is used in its place.
class RouletteLootManager : public engine::Component {
 public:
  static inline std::map<int, Roulette_Loot_Table*> LootTables;
  static inline std::map<std::string, Roulette_Progression_Set*> Progression;
  static inline std::map<int, Roulette_Tier*> Tiers;

  /// The sum that each wheel's chances are scaled to.
  static int CHANCE_BASE();

  /// A copy of the wheel for the selected language and the level, with the discount's chances
  /// set for the sale and every chance scaled to the base. Empty only when not even the built-in
  /// model has a wheel.
  static Roulette_Loot_Table GetLootTable(int levelID, bool isOnSale);
  /// The number in the text, or -1 when it is none.
  static int GetIntFromString(const std::string& s);

  /// What keeps the model from making a wheel; empty when nothing does.
  static std::string Problem(Roulette_Data& data);
  /// The model read from the game's own files, or null if they do not hold a good one.
  static std::shared_ptr<Roulette_Data> BuiltInModel();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static void EnsureIndexed();
  static void RebuildIndexes();
  static Roulette_Loot_Table Prepare(const Roulette_Loot_Table& source, bool isOnSale);
  void RemoteConfigUpdated(bool firstTime);

  static inline std::shared_ptr<Roulette_Data> data_;
  static inline int chanceBase_ = 0;
};

/// The roulette's place in the module list; it has nothing to start.
class RouletteInitializer final : public ReadyAtOnceModule<RouletteInitializer> {
 public:
  static constexpr auto Name = "Roulette Tools";
  static constexpr auto ScriptingSymbol = "Z_ROU";
  static constexpr bool NeedsInitialization = false;
  static constexpr std::array Dependencies{
      "Ads",         "Analytics",    "PopUps",         "CurrencySystem",
      "Basic Tools", "Localization", "ImageDictionary"};
};

}  // namespace game
