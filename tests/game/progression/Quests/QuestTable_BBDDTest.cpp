/*
 * Loads a quest table from JSON through the database, and also starts one by hand, to check the
 * dictionary of quests by ID that the table builds from its list.
 */
#include "game/GameTest.h"
#include "progression/Quests/QuestTable_BBDD.h"
#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"

namespace game {
namespace {

using testing::ElementsAre;

class QuestTable_BBDDTest : public GameTest {};

TEST_F(QuestTable_BBDDTest, TheDatabaseOffersItsQuestsByID) {
  // The list is deliberately out of order, 3, 1, 2, so the ascending IDs read below come from the
  // dictionary and not from the file.
  WriteAsset("settings/BBDD/QUESTS.json", R"({"$type": "QuestTable_BBDD", "Quests_list": [
      {"ID": 3, "Type": "WORDS", "Reward": 50, "QuestParent": 1, "Conditions": [
          {"ID": 1, "Type": "FIND", "Parameter1": 20}, {"ID": 2, "Type": "IN_TIME", "Parameter2": 90}]},
      {"ID": 1, "Type": "LEVELS", "Quest_Title_Key": "<QUEST_1>"},
      {"ID": 2, "Type": "LEVELS", "Parent_Levels_Menu_ID": 4}]})");
  ScriptableBBDD bbdd;
  bbdd.Tables = {engine::Resources::Load<QuestTable_BBDD>("BBDD/QUESTS")};
  bbdd.Initialize();

  const auto& quests = *bbdd.Quests_Table->Quests;
  std::vector<int> ids;
  for (const auto& [id, quest] : quests) ids.push_back(quest.ID);
  EXPECT_THAT(ids, ElementsAre(1, 2, 3));
  EXPECT_EQ(quests.at(1).Quest_Title_Key, "<QUEST_1>");
  EXPECT_EQ(quests.at(2).Parent_Levels_Menu_ID, 4);
  const BBDDQuest& words = quests.at(3);
  EXPECT_EQ(words.Reward, 50);
  ASSERT_EQ(words.Conditions.size(), 2u);
  EXPECT_EQ(words.Conditions[0].Parameter1, 20);
  EXPECT_EQ(words.Conditions[1].Type, "IN_TIME");
  EXPECT_EQ(words.Conditions[1].Parameter2, 90);
}

TEST_F(QuestTable_BBDDTest, ATableWithoutAListOffersNoDictionary) {
  QuestTable_BBDD table;
  table.Initialize();
  // Without a list there is a null dictionary and not an empty one, so callers have to test it
  // before searching.
  EXPECT_FALSE(table.Quests);
  table.Quests_list = {
      {BBDDQuest(5, "T", 0, "", "", 0, 0, {}), BBDDQuest(5, "U", 0, "", "", 0, 0, {})}};
  // Starting the table again picks up the new list. Of two quests with the same ID the first is
  // kept: "T" stays and "U" is dropped.
  table.Initialize();
  EXPECT_EQ(table.Quests->at(5).Type, "T");
}

}  // namespace
}  // namespace game
