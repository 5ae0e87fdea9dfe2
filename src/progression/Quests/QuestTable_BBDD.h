#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/ScriptableBBDD/Table_BBDD.h"

namespace game {

/// Something a quest asks of the player. What `Type` and the parameters mean is the quest
/// feature's to say.
struct BBDDQuestCondition {
  int ID = 0;
  std::string Type;
  std::string Condition_Title_Key;
  std::string Condition_Desc_Key;
  int Parameter1 = 0;
  int Parameter2 = 0;

  BBDDQuestCondition() = default;
  BBDDQuestCondition(int id, std::string type, std::string cond_title_key,
                     std::string cond_desc_key, int param1, int param2)
      : ID(id),
        Type(std::move(type)),
        Condition_Title_Key(std::move(cond_title_key)),
        Condition_Desc_Key(std::move(cond_desc_key)),
        Parameter1(param1),
        Parameter2(param2) {}

  void ListFields(engine::FieldList& list) {
    list("ID", ID);
    list("Type", Type);
    list("Condition_Title_Key", Condition_Title_Key);
    list("Condition_Desc_Key", Condition_Desc_Key);
    list("Parameter1", Parameter1);
    list("Parameter2", Parameter2);
  }
};

struct BBDDQuest {
  /// Unique in its table.
  int ID = 0;
  std::string Type;
  int Parent_Levels_Menu_ID = 0;
  /// Localisation keys.
  std::string Quest_Title_Key;
  std::string Quest_Desc_Key;
  int Reward = 0;
  /// The `ID` of the quest that this one follows.
  int QuestParent = 0;
  std::vector<BBDDQuestCondition> Conditions;

  BBDDQuest() = default;
  BBDDQuest(int id, std::string type, int parent_levels_menu_id, std::string quest_title_key,
            std::string quest_desc_key, int reward, int questparent,
            std::vector<BBDDQuestCondition> conditions)
      : ID(id),
        Type(std::move(type)),
        Parent_Levels_Menu_ID(parent_levels_menu_id),
        Quest_Title_Key(std::move(quest_title_key)),
        Quest_Desc_Key(std::move(quest_desc_key)),
        Reward(reward),
        QuestParent(questparent),
        Conditions(std::move(conditions)) {}

  void ListFields(engine::FieldList& list) {
    list("ID", ID);
    list("Type", Type);
    list("Parent_Levels_Menu_ID", Parent_Levels_Menu_ID);
    list("Quest_Title_Key", Quest_Title_Key);
    list("Quest_Desc_Key", Quest_Desc_Key);
    list("Reward", Reward);
    list("QuestParent", QuestParent);
    list("Conditions", Conditions);
  }
};

/// The quests of the word database, waiting for a feature that offers them.
class QuestTable_BBDD final : public Table_BBDD {
 public:
  static constexpr auto TableName = "QUEST";

  /// Absent is no quest data at all.
  std::optional<std::vector<BBDDQuest>> Quests_list;
  /// By `ID`; made by Initialize, and absent with the list. Readers take absent for empty.
  std::optional<std::map<int, BBDDQuest>> Quests;

  /// Makes the map from the list. Of two quests with one `ID` the first counts.
  void Initialize();

  void ListFields(engine::FieldList& list) override {
    Table_BBDD::ListFields(list);
    list("Quests_list", Quests_list);
  }
  /// Refuses two quests with one `ID`.
  void AfterRead() override;
};

}  // namespace game
