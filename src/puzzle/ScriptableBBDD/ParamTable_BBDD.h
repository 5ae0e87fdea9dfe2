#pragma once

#include <map>
#include <optional>
#include <vector>

#include "puzzle/ScriptableBBDD/LevelParameters.h"
#include "puzzle/ScriptableBBDD/Table_BBDD.h"

namespace game {

/// The numbered levels, from 1 and without gaps.
class ParamTable_BBDD final : public Table_BBDD {
 public:
  static constexpr auto TableName = "LEVELPARAMETERS";

  /// In the order authored. Absent is no level data at all.
  std::optional<std::vector<game::LevelParameters>> LevelParameters_list;
  /// The rows by `ID`; made by Initialize, and absent with the list.
  std::optional<std::map<int, game::LevelParameters>> LevelParameters;

  /// Makes the map anew from the list. Of two rows with one `ID` the first counts.
  void Initialize();

  void ListFields(engine::FieldList& list) override {
    Table_BBDD::ListFields(list);
    list("LevelParameters_list", LevelParameters_list);
  }
  /// Refuses numbers that do not run from 1 to the number of rows, and tiles below 1.
  void AfterRead() override;
};

}  // namespace game
