/*
 * Checks how the roulette picks a loot table for a level and language, how chances are scaled to a
 * common base, and when remote tables give way to the built-in ones. Small builders make the parts
 * of a model, and the fixture joins them into a valid one. A test changes that model first and
 * then calls Use, because the manager reads it once at its first lookup. Later changes need the
 * manager's own maps to be rebuilt.
 */
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "progression/Roulette/RouletteLootManager.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The text has the letter c whatever the prize, so the kind of prize is carried by the reward
// record. The ID always names table 1, even in other tables.
Roulette_Loot Loot(int y, int chances, RewardData prize = RewardData::GetCoinsRewards(100, 100)) {
  Roulette_Loot loot;
  loot.ID = {1, y};
  loot.Tier = 1;
  loot.reward_string = std::to_string(prize.Amount) + "c";
  loot.Chances = chances;
  loot.reward = prize;
  return loot;
}

// Recognised by its currency key; the sale test puts it on the third slice.
RewardData Discount() {
  return RewardData(RewardData::DISCOUNT_CURR_KEY, "Discount", "Discount", 50, 50, "Discount",
                    false, false);
}

Roulette_Loot_Table Table(int id, std::vector<Roulette_Loot> loots) {
  Roulette_Loot_Table table;
  table.ID = id;
  table.Loots = std::move(loots);
  return table;
}

Roulette_Progression Step(int minLevel, int table) {
  Roulette_Progression step;
  step.MinLevel = minLevel;
  step.Roulette_ID = table;
  return step;
}

Roulette_Progression_Set Set(std::string language, std::vector<Roulette_Progression> steps) {
  Roulette_Progression_Set set;
  set.Language = std::move(language);
  set.Progression = std::move(steps);
  return set;
}

std::vector<int> Chances(const Roulette_Loot_Table& table) {
  std::vector<int> chances;
  for (const Roulette_Loot& loot : table.Loots) chances.push_back(loot.Chances);
  return chances;
}

class RouletteLootManagerTest : public GameTest {
 protected:
  RouletteLootManagerTest() {
    Localization::Initialize(engine::Resources::Load<LocalizationPrefs>("LocalizationPrefs"),
                             Language::Spanish, false, {});
    // The chances of each table already add up to this base, so scaling leaves them as they are.
    model->chance_base = 1000;
    model->tables = {Table(1, {Loot(1, 500), Loot(2, 500)}), Table(2, {Loot(1, 1000)}),
                     Table(3, {Loot(1, 250), Loot(2, 750)})};
    // The steps are out of order on purpose of the lookup: finding the right one may not depend on
    // their place in the list.
    model->progression_sets = {Set("UN", {Step(30, 3), Step(0, 1), Step(10, 2)})};
  }
  /// Puts the model in force; the manager takes it at its first use.
  void Use() { RemoteConfigManager_Template::Profile_RCSettings().RC_RouletteData = model; }

  std::shared_ptr<Roulette_Data> model = std::make_shared<Roulette_Data>();
};

TEST_F(RouletteLootManagerTest, TheStepBelowTheLevelChoosesTheTableOfALanguageWithoutASet) {
  Use();
  const struct {
    int level;
    int table;
  } cases[] = {{1, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {0, 1}, {-5, 1}};
  // A step counts only above its MinLevel: level 10 still has table 1 and level 11 gets table 2.
  // Levels 0 and -5 lie above no step and get table 1.
  for (const auto& c : cases) {
    EXPECT_EQ(RouletteLootManager::GetLootTable(c.level, false).ID, c.table) << c.level;
  }
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RouletteLootManagerTest, TheLanguagesOwnSetComesBeforeTheDefault) {
  // The default set would give table 3 at level 50, so the answer 2 can only come from this one.
  model->progression_sets.push_back(Set("ES", {Step(0, 2)}));
  Use();
  EXPECT_EQ(RouletteLootManager::GetLootTable(50, false).ID, 2);
}

TEST_F(RouletteLootManagerTest, AMissingSetOrTableFallsBackToTheFirstTable) {
  // The game runs in Spanish, so a French set alone leaves neither its own set nor the default
  // "UN".
  model->progression_sets = {Set("FR", {Step(0, 3)})};
  Use();
  EXPECT_EQ(RouletteLootManager::GetLootTable(5, false).ID, 1);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("no Progresion set for language: ES and default "
                                               "is also missing")));

  model->progression_sets = {Set("UN", {Step(0, 7)})};
  // The map points into progression_sets, which was just replaced, so its old entries must go
  // before the new set is entered by hand.
  RouletteLootManager::Progression.clear();
  RouletteLootManager::Progression.emplace("UN", &model->progression_sets.front());
  EXPECT_EQ(RouletteLootManager::GetLootTable(5, false).ID, 1);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Loot Table Dictionary does not have the ID: 7")));
}

TEST_F(RouletteLootManagerTest, ChancesAreScaledToTheBaseAndTheRestGoesRoundFromTheFirst) {
  Use();
  // Shares are rounded down, then the missing units are handed out from the first slice on: 1, 1,
  // 1 gives 333 each and the one left makes 334. If all are zero they share equally, but a zero
  // beside a positive chance stays zero.
  const struct {
    std::vector<int> given;
    std::vector<int> fixed;
  } cases[] = {
      {{333, 333, 333}, {334, 333, 333}}, {{250, 250, 500}, {250, 250, 500}},
      {{1, 1, 1}, {334, 333, 333}},       {{3000, 1000, 0}, {750, 250, 0}},
      {{0, 0, 0}, {334, 333, 333}},       {{1, 0}, {1000, 0}},
  };
  for (const auto& c : cases) {
    Roulette_Loot_Table table;
    for (const int chances : c.given) table.Loots.push_back(Loot(1, chances));
    table.FixChances();
    EXPECT_EQ(Chances(table), c.fixed);
    EXPECT_TRUE(table.IsChancesOK());
  }
  // With no slices there is nothing to divide or hand out, and the total stays 0.
  Roulette_Loot_Table none;
  none.FixChances();
  EXPECT_EQ(none.TotalChances(), 0);
}

TEST_F(RouletteLootManagerTest, TheDiscountDrawsOnlyWhileNoSaleRuns) {
  model->tables.front() = Table(1, {Loot(1, 475), Loot(2, 475), Loot(3, 50, Discount())});
  // Takes the place of the discount slice's own 50 when no sale runs. During a sale the slice
  // drops to 0, and the two 475s scale to 500 each.
  model->no_discount_chances = 25;
  Use();
  EXPECT_EQ(Chances(RouletteLootManager::GetLootTable(1, true)), (std::vector{500, 500, 0}));
  // 475, 475 and 25 scale to 487, 487, 25, and the one unit left goes to the first.
  EXPECT_EQ(Chances(RouletteLootManager::GetLootTable(1, false)), (std::vector{488, 487, 25}));
  // The kept tables are left as they were loaded.
  EXPECT_EQ(Chances(*RouletteLootManager::LootTables.at(1)), (std::vector{475, 475, 50}));
}

TEST_F(RouletteLootManagerTest, RemoteTablesThatCannotMakeAWheelGiveWayToTheBuiltInOnes) {
  const struct {
    const char* what;
    std::function<void(Roulette_Data&)> spoil;
  } cases[] = {
      {"no tables", [](Roulette_Data& data) { data.tables.clear(); }},
      {"has no loots", [](Roulette_Data& data) { data.tables[1].Loots.clear(); }},
      {"no chances", [](Roulette_Data& data) { data.tables[2] = Table(3, {Loot(1, 0)}); }},
      {"without a prize",
       [](Roulette_Data& data) {
         // Record and text are both emptied, so that no source of a prize is left.
         data.tables[0].Loots[0].reward.reset();
         data.tables[0].Loots[0].reward_string = "";
       }},
      {"below 0", [](Roulette_Data& data) { data.tables[0].Loots[1].Chances = -3; }},
      {"chance_base", [](Roulette_Data& data) { data.chance_base = 0; }},
      {"given twice", [](Roulette_Data& data) { data.tables[1].ID = 1; }},
      {"has no steps", [](Roulette_Data& data) { data.progression_sets[0].Progression.clear(); }},
  };
  for (const auto& c : cases) {
    // Each row spoils a fresh copy, so the reported problem belongs to that row alone.
    Roulette_Data data = *model;
    c.spoil(data);
    EXPECT_THAT(RouletteLootManager::Problem(data), HasSubstr(c.what));
  }
  EXPECT_THAT(RouletteLootManager::Problem(*model), IsEmpty());
  // Clears the log, so that its first line below comes from the lookup.
  TakeLog();

  model->tables.clear();
  Use();
  const Roulette_Loot_Table table = RouletteLootManager::GetLootTable(1, false);
  std::vector<std::string> log = TakeLog();
  // Stops the test here, since front() on an empty log is undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_THAT(log.front(),
              HasSubstr("the remote tables cannot make a wheel (there are no tables)"));
  const auto builtIn = RouletteLootManager::BuiltInModel();
  ASSERT_TRUE(builtIn) << "the shipped tables make a wheel";
  EXPECT_EQ(table.ID, builtIn->tables.front().ID);
  EXPECT_EQ(table.Loots.size(), 6u);
  EXPECT_TRUE(table.IsChancesOK());
  TakeLog();
}

TEST_F(RouletteLootManagerTest, CompactTextsReadTheirNumbersOrMinusOne) {
  const Roulette_Progression_Set set("EN;0|1;10|x");
  EXPECT_EQ(set.Language, "EN");
  ASSERT_EQ(set.Progression.size(), 2u);
  // The ID of a step is its place in the text, counted from 0.
  EXPECT_EQ(set.Progression[1].ID.id, 1);
  EXPECT_EQ(set.Progression[1].MinLevel, 10);
  EXPECT_EQ(set.Progression[1].Roulette_ID, -1);
  const Roulette_Tier tier("250T2");
  EXPECT_EQ(tier.Chances, 250);
  EXPECT_EQ(tier.Tier, 2);
  // The whole text must be a number; the leading 12 is not kept.
  EXPECT_EQ(RouletteLootManager::GetIntFromString("12a"), -1);
  // Built just for its log line. The log holds nothing else, so the -1 readings above are silent.
  Roulette_Tier("");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Roulette Tier: Problem deserializing")));
}

TEST_F(RouletteLootManagerTest, TheShippedTablesHaveSixSlicesAndNoDiscount) {
  const auto json = engine::Resources::ReadJson("settings/remote/ROULETTE_DATA_2.json");
  ASSERT_TRUE(json);
  Roulette_Data data;
  engine::Codec<Roulette_Data>::Read(data, *json, engine::ReadContext());
  ASSERT_FALSE(data.tables.empty());
  // Set once any slice pays more for a video. In "50c100" the letter is at 2 and the digits end at
  // 6, so they differ; in "50c" both are 2.
  bool someOffer = false;
  for (const Roulette_Loot_Table& table : data.tables) {
    EXPECT_EQ(table.Loots.size(), 6u) << table.ID;
    EXPECT_EQ(table.TotalChances(), data.chance_base) << table.ID;
    for (const Roulette_Loot& loot : table.Loots) {
      EXPECT_EQ(loot.reward_string.find(RewardData::DISCOUNT_SEPARATOR), std::string::npos);
      // "50c100": an amount after the letter is paid for a video.
      someOffer |= loot.reward_string.find_first_of("chue") !=
                   loot.reward_string.find_last_of("0123456789") + 1;
    }
  }
  EXPECT_TRUE(someOffer);
  // Languages without a set of their own depend on this default.
  EXPECT_TRUE(std::ranges::any_of(data.progression_sets,
                                  [](const auto& set) { return set.Language == "UN"; }));
}

}  // namespace
}  // namespace game
