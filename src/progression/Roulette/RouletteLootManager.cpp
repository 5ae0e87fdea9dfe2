/*
 * Turns the roulette's model into wheels ready to draw from. The model is read once, checked by
 * Problem, and indexed into maps of raw pointers to its tables, language sets and tiers. A request
 * goes from the language to its progression set, from the level to a table ID, and from there to a
 * copy whose chances Prepare rescales. The records' parsing and scaling code is here too; it calls
 * back into the manager for the chance base, which loads the model if need be. The model, the
 * chance base and the maps are static, so they are shared by the whole program.
 */
#include "progression/Roulette/RouletteLootManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "core/Trace.h"
#include "engine/records/Json.h"
#include "engine/records/Record.h"
#include "engine/scenes/Resources.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"

namespace game {

namespace {

constexpr auto kDefaultLanguage = "UN";
constexpr auto kBuiltInPath = "settings/remote/ROULETTE_DATA_2.json";

// Empty pieces are dropped, so "a||b" gives two parts, and a text of separators alone gives an
// empty vector, the case the constructors below test for.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == separator) {
      if (!part.empty()) parts.push_back(std::exchange(part, {}));
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// Takes the loot non-const because Reward() may have to parse the text and keep the result in it.
bool IsDiscount(Roulette_Loot& loot) {
  const RewardData* prize = loot.Reward();
  return prize && prize->Currency_Key == RewardData::DISCOUNT_CURR_KEY;
}

}  // namespace

// The records.

float Roulette_Loot::Chances_float() const {
  const int base = RouletteLootManager::CHANCE_BASE();
  return base > 0 ? static_cast<float>(Chances) / static_cast<float>(base) : 0.f;
}

// Only a successful read is kept in `reward`; a text that fails is parsed and logged again at the
// next call. The pointer leads into this loot, so it must not outlive it or the vector element
// that holds it.
const RewardData* Roulette_Loot::Reward() {
  if (reward) return &*reward;
  std::vector<RewardData> read = RewardData::Deserialize_Rewards(reward_string);
  if (read.empty()) {
    Trace::LogError("Roulette_Loot.Reward: Reward Deserialization Failed");
    return nullptr;
  }
  reward = std::move(read.front());
  return &*reward;
}

int Roulette_Loot_Table::TotalChances() const {
  std::int64_t total = 0;
  for (const Roulette_Loot& loot : Loots) total += loot.Chances;
  return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

bool Roulette_Loot_Table::IsChancesOK() const {
  return RouletteLootManager::CHANCE_BASE() == TotalChances();
}

// Scales by base / total with rounding down, then hands out what the rounding left over. With base
// 100 and chances 1, 1, 1 the factor is 33.33, each slice becomes 33, and the missing unit goes to
// the first: 34, 33, 33. A total of 0 or less cannot be scaled, so the whole difference is shared
// out instead.
void Roulette_Loot_Table::FixChances() {
  const int base = RouletteLootManager::CHANCE_BASE();
  int total = TotalChances();
  if (base == total || Loots.empty()) return;
  if (total > 0) {
    const float f = static_cast<float>(base) / static_cast<float>(total);
    for (Roulette_Loot& loot : Loots) {
      loot.Chances = static_cast<int>(std::floor(f * static_cast<float>(loot.Chances)));
    }
    total = TotalChances();
  }
  // The rest goes one unit at a time round the slices from the first, which is the same as
  // giving every slice an equal part and the first few one more.
  const int count = static_cast<int>(Loots.size());
  const std::int64_t rest = static_cast<std::int64_t>(base) - total;
  // The sign lets the same loop take units away when the sum is above the base.
  const int sign = rest > 0 ? 1 : -1;
  const std::int64_t each = (rest < 0 ? -rest : rest) / count;
  const std::int64_t extra = (rest < 0 ? -rest : rest) % count;
  for (int index = 0; index < count; ++index) {
    const std::int64_t step = each + (index < extra ? 1 : 0);
    Loots[index].Chances += static_cast<int>(sign * step);
  }
}

// "70T2" reads as chances 70 and tier 2; without a second part the tier stays -1.
Roulette_Tier::Roulette_Tier(const std::string& serialized) : Tier(-1), Chances(-1) {
  const std::vector<std::string> parts = Split(serialized, 'T');
  if (parts.empty()) {
    Trace::LogError(
        "Roulette Tier: Problem deserializing => Failed to Split string: No elements found");
    return;
  }
  Chances = RouletteLootManager::GetIntFromString(parts[0]);
  if (parts.size() > 1) Tier = RouletteLootManager::GetIntFromString(parts[1]);
}

// "10|3" reads as table 3 for levels above 10.
Roulette_Progression::Roulette_Progression(const std::string& serialized, RouletteProgresionID id)
    : ID(std::move(id)), MinLevel(-1), Roulette_ID(-1) {
  const std::vector<std::string> parts = Split(serialized, '|');
  if (parts.empty()) {
    Trace::LogError(
        "Roulette Progression: Problem deserializing => Failed to Split string: No elements "
        "found");
    return;
  }
  MinLevel = RouletteLootManager::GetIntFromString(parts[0]);
  if (parts.size() > 1) Roulette_ID = RouletteLootManager::GetIntFromString(parts[1]);
}

// The first part is the language, the others are steps: "EN;0|1;10|2" gives EN two steps, whose
// IDs carry the indexes 0 and 1.
Roulette_Progression_Set::Roulette_Progression_Set(const std::string& serialized) {
  const std::vector<std::string> parts = Split(serialized, ';');
  if (parts.empty()) {
    Trace::LogError(
        "Roulette Progression Set: Problem deserializing => Failed to Split string: No elements "
        "found");
    return;
  }
  Language = parts[0];
  for (std::size_t k = 1; k < parts.size(); ++k) {
    Progression.emplace_back(parts[k], RouletteProgresionID{Language, static_cast<int>(k) - 1});
  }
}

// Picks the highest step whose MinLevel is strictly below the level. With steps 0 to table 1 and
// 10 to table 2, level 10 still gets table 1 and level 11 gets table 2. A level at or below every
// step gets the lowest one. The sort reorders the steps in place, and being stable it lets the
// later listed of two equal steps win in the backward walk.
int Roulette_Progression_Set::GetRouletteID(int levelID) {
  if (Progression.empty()) return -1;
  std::ranges::stable_sort(Progression, {}, &Roulette_Progression::MinLevel);
  for (auto step = Progression.rbegin(); step != Progression.rend(); ++step) {
    if (step->MinLevel < levelID) return step->Roulette_ID;
  }
  return Progression.front().Roulette_ID;
}

// A prize whose ad amount is already above its plain amount is left alone. The result is rounded
// down: tier 1 turns 100 into 300, tier 2 turns 5 into 7.
void Roulette_Data::CheckGoldRewards() {
  for (Roulette_Loot_Table& table : tables) {
    for (Roulette_Loot& loot : table.Loots) {
      const RewardData* prize = loot.Reward();
      if (!prize || prize->VideoRewarded_Amount > prize->Amount) continue;
      if (loot.Tier != 1 && loot.Tier != 2) continue;
      // Reward() gives a const view, so the write goes through `reward`, which that call has just
      // filled.
      loot.reward->VideoRewarded_Amount = static_cast<int>(
          std::floor(3.f / static_cast<float>(loot.Tier) * static_cast<float>(prize->Amount)));
    }
  }
}

// The manager.

int RouletteLootManager::GetIntFromString(const std::string& s) {
  std::size_t end = 0;
  try {
    const int value = std::stoi(s, &end);
    return end == s.size() ? value : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

// Returns the first problem found. It also parses every prize it reaches, which is why the model
// is not const.
std::string RouletteLootManager::Problem(Roulette_Data& data) {
  if (data.chance_base <= 0) return "chance_base must be above 0";
  if (data.tables.empty()) return "there are no tables";
  std::set<int> ids;
  for (Roulette_Loot_Table& table : data.tables) {
    const std::string which = "table " + std::to_string(table.ID);
    if (!ids.insert(table.ID).second) return which + " is given twice";
    if (table.Loots.empty()) return which + " has no loots";
    std::int64_t drawn = 0;
    for (Roulette_Loot& loot : table.Loots) {
      if (loot.Chances < 0) return which + " has a loot with chances below 0";
      if (!loot.Reward())
        return which + " has a loot without a prize: \"" + loot.reward_string + "\"";
      // A discount's chances are set afresh for every wheel.
      if (!IsDiscount(loot)) drawn += loot.Chances;
    }
    // During a sale the discount weighs 0, so the other slices must carry weight of their own. A
    // table with a discount of 50 and all else at 0 is refused.
    if (drawn <= 0) return which + " has no chances but the discount's";
  }
  std::set<std::string> languages;
  for (const Roulette_Progression_Set& set : data.progression_sets) {
    if (!languages.insert(set.Language).second)
      return "language " + set.Language + " is given twice";
    if (set.Progression.empty()) return "language " + set.Language + " has no steps";
  }
  std::set<int> tiers;
  for (const Roulette_Tier& tier : data.tiers) {
    if (!tiers.insert(tier.Tier).second)
      return "tier " + std::to_string(tier.Tier) + " is given twice";
  }
  return {};
}

// The built-in model passes the same check as the remote one; a missing file, a failed check and
// an exception while reading all end in null.
std::shared_ptr<Roulette_Data> RouletteLootManager::BuiltInModel() {
  try {
    const std::optional<engine::Json> json = engine::Resources::ReadJson(kBuiltInPath);
    if (!json) return nullptr;
    auto model = std::make_shared<Roulette_Data>();
    engine::Codec<Roulette_Data>::Read(*model, *json, engine::ReadContext());
    return Problem(*model).empty() ? model : nullptr;
  } catch (const std::exception& error) {
    Trace::LogError(std::string("Roulette Loot Manager: the built-in tables do not read: ") +
                    error.what());
    return nullptr;
  }
}

// A non-null `data_` marks the work as done, so every path must leave one behind. If the built-in
// model fails too, the refused remote model stays, or an empty one takes its place; callers can
// then use `data_` without a null test.
void RouletteLootManager::EnsureIndexed() {
  if (data_) return;
  data_ = RemoteConfigManager::RouletteData();
  const std::string problem = data_ ? Problem(*data_) : "there is no model";
  if (!problem.empty()) {
    Trace::LogError("Roulette Loot Manager: the remote tables cannot make a wheel (" + problem +
                    "); the built-in ones are used");
    if (auto builtIn = BuiltInModel()) {
      data_ = std::move(builtIn);
    } else {
      Trace::LogError("Roulette Loot Manager: the built-in tables cannot make a wheel either");
      if (!data_) data_ = std::make_shared<Roulette_Data>();
    }
  }
  // Taken only after the choice of model is final, so that the base belongs to the tables being
  // indexed.
  chanceBase_ = data_->chance_base;
  RebuildIndexes();
}

// The maps point into the vectors of `data_`. Adding or removing elements there, or replacing
// `data_`, leaves them dangling until this runs again. For a repeated key emplace keeps the first
// entry.
void RouletteLootManager::RebuildIndexes() {
  LootTables.clear();
  Progression.clear();
  Tiers.clear();
  if (!data_) return;
  for (Roulette_Loot_Table& table : data_->tables) LootTables.emplace(table.ID, &table);
  for (Roulette_Progression_Set& set : data_->progression_sets) {
    Progression.emplace(set.Language, &set);
  }
  for (Roulette_Tier& tier : data_->tiers) Tiers.emplace(tier.Tier, &tier);
}

int RouletteLootManager::CHANCE_BASE() {
  EnsureIndexed();
  return chanceBase_;
}

// Works on a copy, so the model keeps its own chances and each call starts from them.
Roulette_Loot_Table RouletteLootManager::Prepare(const Roulette_Loot_Table& source, bool isOnSale) {
  Roulette_Loot_Table copy = source;
  const int noDiscount = std::max(RemoteConfigManager::RouletteData()->no_discount_chances, 0);
  for (Roulette_Loot& loot : copy.Loots) {
    if (IsDiscount(loot)) loot.Chances = isOnSale ? 0 : noDiscount;
  }
  // Must follow the discount's new weight, which changes the sum. With base 100, slices of 60 and
  // 40 and a discount weight of 25, the sum is 125 and the wheel becomes 48, 32 and 20.
  copy.FixChances();
  return copy;
}

// Falls back in steps: the selected language's first short code, then the default set, then the
// first table of the model. An unknown table ID also ends at the first table.
Roulette_Loot_Table RouletteLootManager::GetLootTable(int levelID, bool isOnSale) {
  EnsureIndexed();
  // Guards the calls of front() below, which need at least one table.
  if (data_->tables.empty()) return {};
  const std::vector<std::string> codes =
      Localization::LanguageShortCodes(Localization::SelectedLanguage());
  const std::string code = codes.empty() ? std::string() : codes.front();
  auto set = Progression.find(code);
  if (set == Progression.end()) set = Progression.find(kDefaultLanguage);
  if (set == Progression.end()) {
    Trace::LogError(
        "Roulette Loot Manager: Failed when fetching Loot Table => no Progresion set for "
        "language: " +
        code + " and default is also missing");
    return Prepare(data_->tables.front(), isOnSale);
  }
  const int id = set->second->GetRouletteID(levelID);
  const auto table = LootTables.find(id);
  if (table == LootTables.end()) {
    Trace::LogError(
        "Roulette Loot Manager: Failed when fetching Loot Table => Loot Table Dictionary does not "
        "have the ID: " +
        std::to_string(id));
    return Prepare(data_->tables.front(), isOnSale);
  }
  return Prepare(*table->second, isOnSale);
}

void RouletteLootManager::OnEnabled() {
  // Removing before adding keeps a single registration when the component is enabled again.
  RemoteConfigManager_Template::OnUpdated.Remove(this, &RouletteLootManager::RemoteConfigUpdated);
  RemoteConfigManager_Template::OnUpdated.Add(this, &RouletteLootManager::RemoteConfigUpdated);
}

void RouletteLootManager::OnDisabled() {
  RemoteConfigManager_Template::OnUpdated.Remove(this, &RouletteLootManager::RemoteConfigUpdated);
}

// Indexes the model already held; neither `data_` nor the chance base changes here. Before the
// first use there is no model, and the maps are just left empty.
void RouletteLootManager::RemoteConfigUpdated(bool) { RebuildIndexes(); }

}  // namespace game
