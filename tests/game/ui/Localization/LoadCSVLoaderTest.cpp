/*
 * Checks how localization texts become a table of keys, each with a row of one text per language.
 * The same parsing serves CSV text and a remote JSON model, and both hand a table and a list of
 * languages to a callback. The merge then joins several such results in order of priority. An
 * absent table means that the source gave nothing to use, which differs from a table without rows.
 */
#include "engine/records/Json.h"
#include "game/GameTest.h"
#include "ui/Localization/LoadCSVLoader.h"
#include "ui/Localization/LocalizationRCData.h"

namespace game {
namespace {

using enum Language;
using testing::ElementsAre;
using testing::IsEmpty;
using Row = SerializableDictionary<Language, std::string>;

// Both stay empty if the source has nothing to parse; a header without known languages gives an
// empty table and an empty list instead.
struct Parsed {
  std::optional<LocalizationTable> table;
  std::optional<std::vector<Language>> languages;
};

template <class Input>
Parsed Parse(const Input& input) {
  Parsed parsed;
  // The callback writes to a local variable, so this relies on its being called before
  // CalculateDictAndLanguages returns.
  LoadCSVLoader::CalculateDictAndLanguages(input, [&](auto table, auto languages) {
    parsed.table = std::move(table);
    parsed.languages = std::move(languages);
  });
  return parsed;
}

Parsed ParseCSV(std::string_view text) { return Parse(text); }

Parsed ParseRemote(std::string_view json) {
  LocalizationRCData model;
  model.SetDictionary(engine::Json::Parse(json));
  return Parse(&model);
}

TEST(LoadCSVLoaderTest, RowsGiveEachLanguageOfTheHeaderItsCell) {
  struct Case {
    std::string_view name, csv;
    Row row;
  };
  // An empty or missing cell takes a text from a column before it, never from one after it:
  // Spanish stays empty when it comes first, though English follows with "Play". The first of two
  // columns for one language counts, while a later row replaces an earlier one with the same key
  // whole. Quoting does not exist, so a semicolon stands for a comma inside a text.
  const Case cases[] = {
      {"plain", "KEY,EN,ES\n<A>,Play,Jugar\n", {{English, "Play"}, {Spanish, "Jugar"}}},
      {"crlf", "KEY,EN,ES\r\n<A>,Play,Jugar\r\n", {{English, "Play"}, {Spanish, "Jugar"}}},
      {"names", "KEY,English,Spanish\n<A>,Play,Jugar", {{English, "Play"}, {Spanish, "Jugar"}}},
      {"short row takes English", "KEY,EN,ES\n<A>,Play", {{English, "Play"}, {Spanish, "Play"}}},
      {"empty English stays", "KEY,EN,ES\n<A>,,Jugar", {{English, ""}, {Spanish, "Jugar"}}},
      {"nothing before Spanish", "KEY,ES,EN\n<A>,,Play", {{Spanish, ""}, {English, "Play"}}},
      {"first column fills", "KEY,ES,FR\n<A>,Jugar,", {{Spanish, "Jugar"}, {French, "Jugar"}}},
      {"semicolon is a comma", "KEY,EN\n<A>,Yes; please", {{English, "Yes, please"}}},
      {"comma splits", "KEY,EN,ES\n<A>,Yes, please", {{English, "Yes"}, {Spanish, " please"}}},
      {"cells keep blanks", "KEY,EN,ES\n<A>, Play ,x", {{English, " Play "}, {Spanish, "x"}}},
      // A column that names no language is skipped whole, so Spanish stays Spanish.
      {"unknown column",
       "KEY,EN,Klingon,ES\n<A>,Play,Qapla,Jugar",
       {{English, "Play"}, {Spanish, "Jugar"}}},
      {"UNK column", "KEY,UNK,EN\n<A>,x,Play", {{English, "Play"}}},
      {"language twice",
       "KEY,EN,EN,ES\n<A>,Play,Other,Jugar",
       {{English, "Play"}, {Spanish, "Jugar"}}},
      {"later row wins",
       "KEY,EN,ES\n<A>,Play,Jugar\n<A>,Begin",
       {{English, "Begin"}, {Spanish, "Begin"}}},
  };
  for (const Case& test : cases) {
    const Parsed parsed = ParseCSV(test.csv);
    ASSERT_TRUE(parsed.table) << test.name;
    // A repeated key must not add a second row.
    ASSERT_EQ(parsed.table->Count(), 1) << test.name;
    EXPECT_EQ(parsed.table->At("<A>"), test.row) << test.name;
  }
}

TEST(LoadCSVLoaderTest, TheHeaderListsItsLanguagesAndBlankLinesGiveTheEmptyKey) {
  // The header is trimmed before its cells are read. Zulu and UNK name no language, yet they keep
  // their place, so the third cell of a row is skipped and Russian gets "b".
  const Parsed parsed = ParseCSV(" KEY,EN,Zulu,RU,UNK \n\n<A>,a,x,b\n   \n\r\n<B>,c,y,d");
  EXPECT_THAT(*parsed.languages, ElementsAre(English, Russian));
  // Three lines are blank but share one empty key, which stands after <A> although the first of
  // them comes before it.
  EXPECT_THAT(parsed.table->Keys(), ElementsAre("<A>", "", "<B>"));
  EXPECT_EQ(parsed.table->At("").At(Russian), "");

  const Parsed noLanguages = ParseCSV("KEY,Zulu\n<A>,a");
  EXPECT_EQ(noLanguages.table->Count(), 0);
  EXPECT_THAT(*noLanguages.languages, IsEmpty());
  EXPECT_THAT(LoadCSVLoader::GetLanguages("EN,FR,x", false), ElementsAre(English, French));
  // The flag drops the first cell, as needed for a header that starts with the name of the key
  // column.
  EXPECT_THAT(LoadCSVLoader::GetLanguages("EN,FR,x", true), ElementsAre(French));

  const Parsed missing = Parse(std::optional<std::string>());
  EXPECT_FALSE(missing.table);
  EXPECT_FALSE(missing.languages);
}

TEST(LoadCSVLoaderTest, RemoteTextsNameTheirLanguagesInAKeyMember) {
  // Remote values have no key column, so the first cell already belongs to the first language,
  // German. Rows are dropped if the key or the value is empty, if the value is no string, as with
  // 7, or if it equals the header's value, as with <E>.
  const Parsed parsed = ParseRemote(R"({"Key": "EN,DE", "Keys": " DE,EN ", "<A>": "Hallo,Hello",
    "<B>": "Nur", "": "x,y", "<C>": "", "<D>": 7, "<E>": " DE,EN "})");
  EXPECT_THAT(*parsed.languages, ElementsAre(German, English));
  // "Key" lost to "Keys", so it is a row of its own; the header's own value is no row.
  EXPECT_THAT(parsed.table->Keys(), ElementsAre("Key", "<A>", "<B>"));
  EXPECT_EQ(parsed.table->At("<A>"), (Row{{German, "Hallo"}, {English, "Hello"}}));
  EXPECT_EQ(parsed.table->At("<B>"), (Row{{German, "Nur"}, {English, "Nur"}}));

  // Without a key member, or with an empty one, the languages are unknown and nothing can be
  // parsed.
  for (const char* json : {R"({"<A>": "a,b"})", R"({"KEY": "", "<A>": "a"})"}) {
    const Parsed none = ParseRemote(json);
    EXPECT_FALSE(none.table) << json;
    EXPECT_FALSE(none.languages) << json;
  }
  EXPECT_FALSE(Parse(static_cast<const LocalizationRCData*>(nullptr)).table);
}

TEST(LoadCSVLoaderTest, AMergeTakesEachKeyWholeFromTheFirstSourceThatHasIt) {
  const auto remote = ParseRemote(R"({"Key": "EN", "<PLAY>": "Go"})");
  const auto child = ParseCSV("KEY,EN,ES\n<PLAY>,Begin,Empezar\n<CHILD>,c,c");
  const auto parent =
      ParseCSV("KEY,EN,ES,FR\n<PLAY>,Play,Jugar,Jouer\n<BASE>,b,b,b\n<CHILD>,x,x,x");
  const LocalizationTable merged =
      LoadCSVLoader::MergeLocalizationDict(remote.table, {*child.table, *parent.table});
  EXPECT_THAT(merged.Keys(), ElementsAre("<PLAY>", "<CHILD>", "<BASE>"));
  // The remote row has English only. It is not filled up with the child's Spanish, because a key
  // is taken whole or not at all.
  EXPECT_EQ(merged.At("<PLAY>"), (Row{{English, "Go"}}));
  EXPECT_EQ(merged.At("<CHILD>"), (Row{{English, "c"}, {Spanish, "c"}}));
  // The languages are joined over all sources, so French is listed even though the merged <PLAY>
  // and <CHILD> lack it.
  EXPECT_THAT(LoadCSVLoader::MergeAvalaibleLanguage(remote.languages,
                                                    {*child.languages, *parent.languages}),
              ElementsAre(English, Spanish, French));

  // With no first source the others still make the table.
  const LocalizationTable fromFiles =
      LoadCSVLoader::MergeLocalizationDict(std::nullopt, {*child.table, *parent.table});
  EXPECT_THAT(fromFiles.Keys(), ElementsAre("<PLAY>", "<CHILD>", "<BASE>"));
  EXPECT_EQ(fromFiles.At("<PLAY>").At(Spanish), "Empezar");
}

}  // namespace
}  // namespace game
