#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progression/Quests/QuestTable_BBDD.h"
#include "puzzle/ScriptableBBDD/DicTable_BBDD.h"
#include "puzzle/ScriptableBBDD/ParamTable_BBDD.h"
#include "puzzle/ScriptableBBDD/PhrasesTable_BBDD.h"

namespace game {

/// The game's words, phrases and levels: settings/BBDD/BBDD.json, which lists its tables by name.
/// Read-only once Initialize has run, so any thread may read it.
class ScriptableBBDD final : public engine::Settings {
 public:
  /// In order; a later level or quest table replaces an earlier one.
  std::vector<std::shared_ptr<Table_BBDD>> Tables;

  /// By language; made by Initialize.
  std::optional<std::map<std::string, std::shared_ptr<DicTable_BBDD>>> Dictionaries_Table;
  std::optional<std::map<std::string, std::shared_ptr<PhrasesTable_BBDD>>> Phrases_Table;
  /// Null if no table is one.
  std::shared_ptr<ParamTable_BBDD> LevelParameters_Table;
  std::shared_ptr<QuestTable_BBDD> Quests_Table;

  /// Sorts the tables by kind and makes the maps of the level and quest tables. An empty slot or a
  /// table of another kind is passed over; of two tables for one language the first counts.
  void Initialize();

  void ListFields(engine::FieldList& list) override { list("Tables", Tables); }
  /// Refuses two dictionary or two phrase tables for one language.
  void AfterRead() override;
};

}  // namespace game
