/*
 * Checks that the database is read from JSON assets, sorted into maps by kind and language, and
 * refused with a telling message when a file is wrong. The fixture first writes a small valid
 * database; the tests then start the module on it, spoil one file at a time, or build tables in
 * code. What is loaded reaches the queries through BBDDManager, whose shared database is set by
 * the module or by Initialize.
 */
#include "game/GameTest.h"
#include "puzzle/ScriptableBBDD/BBDDInitializer.h"
#include "puzzle/ScriptableBBDD/DBReader.h"
#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"

namespace game {
namespace {

using engine::Resources;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A table of no kind that the database knows.
class OtherTable final : public Table_BBDD {};

/// A database of English words and Spanish phrases, with levels and quests, written among the
/// assets in place of the game's own.
class ScriptableBBDDTest : public GameTest {
 protected:
  // The different line ending after HOUSE and the missing one after the last phrase must not show
  // in the loaded text, and the null among the root's tables must be passed over.
  ScriptableBBDDTest() {
    Table("DICT2_EN", R"("DicTable_BBDD", "Language": "EN", "Source": "words/EN.txt")");
    WriteAsset("words/EN.txt", "CAT\nDOG\nHOUSE\r\nGARDEN\n");
    Table("PHRASE_ES", R"("PhrasesTable_BBDD", "Language": "ES", "Source": "phrases/ES.txt")");
    WriteAsset("phrases/ES.txt", "¿Qué es esto?\nBuenos días, amigo.");
    Table("LEVELS", R"("ParamTable_BBDD", "LevelParameters_list": [
        {"ID": 2, "ParentLevel": 1}, {"ID": 1, "ParentLevel": 1}, {"ID": 3, "ParentLevel": 2}])");
    Table("QUESTS", R"("QuestTable_BBDD")");
    Root(R"("BBDD/DICT2_EN", null, "BBDD/PHRASE_ES", "BBDD/LEVELS", "BBDD/QUESTS")");
  }

  // `members` begins with the quoted name of the type, as it is pasted right after "$type" and
  // before the closing brace.
  void Table(std::string_view name, std::string_view members) {
    WriteAsset(fmt::format("settings/BBDD/{}.json", name),
               fmt::format(R"({{"$type": {}}})", members));
  }
  void Root(std::string_view tables) {
    WriteAsset("settings/BBDD/BBDD.json",
               fmt::format(R"({{"$type": "ScriptableBBDD", "Tables": [{}]}})", tables));
  }
  /// The error that loading logs, or "" if the database loads.
  std::string Refusal() {
    if (Resources::Load<ScriptableBBDD>("BBDD/BBDD")) return "";
    const std::vector<std::string> log = TakeLog();
    // A refusal should log a single line; a cascade of errors comes back as text that no expected
    // message matches.
    return log.size() == 1 ? log[0] : "several errors";
  }
};

TEST_F(ScriptableBBDDTest, TheModuleLoadsTheTablesAndMakesTheirMaps) {
  StartModules<BBDDInitializer>();
  const ScriptableBBDD& bbdd = *BBDDManager::BBDD;
  ASSERT_EQ(bbdd.Dictionaries_Table->size(), 1u);
  const DicTable_BBDD& words = *bbdd.Dictionaries_Table->at("EN");
  // Source words are grouped by their length, in file order within a group.
  EXPECT_THAT(words.Words.Keys(), ElementsAre(3, 5, 6));
  EXPECT_THAT(words.Words.At(3).Words, ElementsAre("CAT", "DOG"));
  EXPECT_THAT(words.Words.At(5).Words, ElementsAre("HOUSE"));
  EXPECT_EQ(NO_DBREADER::GetPhraseByPhraseID("ES", 2)->FullPhrase, "Buenos días, amigo.");
  EXPECT_EQ(NO_DBREADER::MaxPhraseID("ES"), 2);
  EXPECT_EQ(DBReader::GetMaxLevel(), 3);
  // Levels of a tile keep the order of the list, where 2 stands before 1.
  EXPECT_THAT(*DBReader::GetLevelsAtTile(1), ElementsAre(2, 1));
  // The JSON gives no scene, so this is the default.
  EXPECT_EQ(NO_DBREADER::GetLevelParameters(3)->SceneName, "Game");
  ASSERT_TRUE(bbdd.Quests_Table);
  EXPECT_FALSE(bbdd.Quests_Table->Quests);

  // A language with phrases and no words.
  PuzzleParameters recipe;
  recipe.Language = "ES";
  engine::Random rnd(1);
  EXPECT_FALSE(DBReader::GetWordsByPuzzleParams(recipe, rnd, 0));
  EXPECT_THAT(TakeLog(), ElementsAre("bbdd key ES failed"));
}

TEST_F(ScriptableBBDDTest, WhatIsWrongWithTheDatabaseIsNamedWithItsPlace) {
  const struct {
    std::string file, bytes, error;
  } cases[] = {
      {"words/EN.txt", "", "words/NONE.txt: | the file is missing"},
      {"words/EN.txt", "CAT\n\nDOG\n", "words/EN.txt:2: | an empty line"},
      {"words/EN.txt", "CAT\n\xff\n", "words/EN.txt: | the file is not UTF-8"},
      {"settings/BBDD/DICT2_EN.json",
       R"({"$type": "DicTable_BBDD", "Language": "EN", "Words": {"4": {"Words": ["TREE", "OWL"]}}})",
       R"(settings/BBDD/DICT2_EN.json:1: | Words: "OWL" has 3 letters, and is listed under 4)"},
      {"phrases/ES.txt", "Hola amigo\n \nAdiós\n", "phrases/ES.txt:2: | an empty line"},
      {"settings/BBDD/PHRASE_ES.json",
       R"({"$type": "PhrasesTable_BBDD", "Language": "ES", "Words": {"1": "Uno", "3": "Tres"}})",
       "settings/BBDD/PHRASE_ES.json:1: | the 2 phrases must be numbered from 1 to 2, but 2 is "
       "missing"},
      {"settings/BBDD/LEVELS.json",
       R"({"$type": "ParamTable_BBDD", "LevelParameters_list": [{"ID": 1, "ParentLevel": 1},
           {"ID": 1, "ParentLevel": 1}]})",
       "settings/BBDD/LEVELS.json:1: | LevelParameters_list: level 1 is listed twice"},
      {"settings/BBDD/LEVELS.json",
       R"({"$type": "ParamTable_BBDD", "LevelParameters_list": [{"ID": 2, "ParentLevel": 1}]})",
       "LEVELS.json | level 2 is outside 1 to 1, the number of levels"},
      {"settings/BBDD/LEVELS.json",
       R"({"$type": "ParamTable_BBDD", "LevelParameters_list": [{"ID": 1}]})",
       "LEVELS.json | level 1 lies on tile 0, but tiles count from 1"},
      {"settings/BBDD/QUESTS.json",
       R"({"$type": "QuestTable_BBDD", "Quests_list": [{"ID": 4}, {"ID": 4}]})",
       "QUESTS.json:1: | Quests_list: quest 4 is listed twice"},
      {"settings/BBDD/BBDD.json",
       R"({"$type": "ScriptableBBDD", "Tables": ["BBDD/DICT2_EN", "BBDD/SECOND_EN"]})",
       R"(settings/BBDD/BBDD.json:1: | "BBDD/DICT2_EN" and "BBDD/SECOND_EN" are both dictionary tables for "EN")"},
      {"settings/BBDD/BBDD.json", R"({"$type": "ScriptableBBDD", "Tables": ["BBDD/NONE"]})",
       R"(settings/BBDD/BBDD.json:1: | unknown Table_BBDD "BBDD/NONE")"},
  };
  // The root does not list this table, so it does no harm until the case that names it beside
  // DICT2_EN.
  Table("SECOND_EN", R"("DicTable_BBDD", "Language": "EN")");
  const std::string good = Resources::ReadFile("settings/BBDD/BBDD.json").value();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.error);
    // Each case must leave the assets as it found them, or its fault would turn up in the next
    // one's error.
    const std::string before = Resources::ReadFile(each.file).value_or("");
    WriteAsset("settings/BBDD/BBDD.json", good);
    // Empty bytes mark the missing-file case: the table is pointed at a source that does not
    // exist, instead of the word file being emptied.
    if (each.file == "words/EN.txt" && each.bytes.empty()) {
      Table("DICT2_EN", R"("DicTable_BBDD", "Language": "EN", "Source": "words/NONE.txt")");
    } else {
      WriteAsset(each.file, each.bytes);
    }
    // "file:line: | problem"
    const std::size_t bar = each.error.find(" | ");
    // The place may stand anywhere in the line, but the problem must end it. The separator is
    // three characters long, hence the 3 skipped: "words/EN.txt:2: | an empty line" splits into
    // "words/EN.txt:2:" and "an empty line".
    EXPECT_THAT(Refusal(), testing::AllOf(testing::StartsWith("Cannot load \"BBDD/BBDD\": "),
                                          HasSubstr(each.error.substr(0, bar)),
                                          testing::EndsWith(each.error.substr(bar + 3))));
    if (each.file == "words/EN.txt" && each.bytes.empty()) {
      Table("DICT2_EN", R"("DicTable_BBDD", "Language": "EN", "Source": "words/EN.txt")");
    }
    WriteAsset(each.file, before);
  }
  WriteAsset("settings/BBDD/BBDD.json", good);
  // Shows that the files were restored and that a refused load is not remembered.
  EXPECT_EQ(Refusal(), "");
}

TEST_F(ScriptableBBDDTest, TablesAreSortedByKindAndTheLastLevelTableCounts) {
  const auto first = std::make_shared<ParamTable_BBDD>();
  first->LevelParameters_list = {{{1, "Game", 1}}};
  const auto absent = std::make_shared<ParamTable_BBDD>();
  const auto empty = std::make_shared<ParamTable_BBDD>();
  empty->LevelParameters_list.emplace();
  const auto words = std::make_shared<DicTable_BBDD>();
  words->Language = "EN";
  const auto again = std::make_shared<DicTable_BBDD>();
  again->Language = "EN";

  ScriptableBBDD bbdd;
  // The unknown kind and the null are skipped without a log line. For levels the last table wins,
  // even though it has no list; for a language the first one stays and the second is reported.
  bbdd.Tables = {first, std::make_shared<OtherTable>(), nullptr, words, again, absent};
  bbdd.Initialize();
  EXPECT_EQ(bbdd.LevelParameters_Table, absent);
  EXPECT_FALSE(absent->LevelParameters);
  EXPECT_EQ(bbdd.Dictionaries_Table->at("EN"), words);
  EXPECT_THAT(TakeLog(), ElementsAre(R"(BBDD: a second table for "EN" is left out)"));
  EXPECT_THAT(*bbdd.Phrases_Table, IsEmpty());

  bbdd.Tables = {empty};
  // Initialize gets a copy, so `bbdd` can be given other tables afterwards.
  BBDDManager::Initialize(std::make_shared<ScriptableBBDD>(bbdd));
  // An empty list and an absent one differ: the first means 0 levels, the second an unknown
  // number, given as -1.
  EXPECT_EQ(DBReader::GetMaxLevel(), 0);
  EXPECT_EQ(DBReader::GetMaxTile(), 0);
  bbdd.Tables = {absent};
  BBDDManager::Initialize(std::make_shared<ScriptableBBDD>(bbdd));
  EXPECT_EQ(DBReader::GetMaxLevel(), -1);
  EXPECT_FALSE(DBReader::GetLevelsAtTile(1));
}

TEST_F(ScriptableBBDDTest, WithoutADatabaseTheModuleIsReadyAndNothingIsAnswered) {
  WriteAsset("settings/BBDD/BBDD.json", R"({"$type": "ScriptableBBDD", "Tables": ["BBDD/NONE"]})");
  StartModules<BBDDInitializer>();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("unknown Table_BBDD"),
                                     "BBDD: settings/BBDD/BBDD.json is missing or broken"));
  EXPECT_FALSE(BBDDManager::BBDD);
  // Ready is set even after the failed load; code that waits for this flag would otherwise never
  // go on.
  EXPECT_TRUE(ZelkorController::RequiredZelkorsReady);
}

}  // namespace
}  // namespace game
