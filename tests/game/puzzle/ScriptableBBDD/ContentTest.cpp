// The rules that the shipped words and phrases keep, read through the loader that the game uses.

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/base/Utf8.h"
#include "game/GameTest.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/NO_DBREADER.h"

namespace game {
namespace {

using engine::utf8::Decode;
using engine::utf8::Encode;
using testing::ElementsAre;
using testing::IsEmpty;

// Counted in code points, so an accented letter in NFC counts as one: "ELECTRODOMÉSTICO" has 16.
// The bound holds for listed words and for the search words of phrases.
constexpr int kLongest = 12;

/// The letters that the grid shows for each language, besides A to Z (А to Я for Russian).
const std::map<std::string, std::u32string> kExtraLetters{
    {"EN", U""},     {"ES", U"ÑÁÉÍÓÚÜ"},       {"FR", U"ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"},
    {"DE", U"ÄÖÜß"}, {"PT", U"ÁÀÂÃÉÊÍÓÔÕÚÜÇ"}, {"RU", U"Ё"},
};

/// At least this many words of each length; none outside 3 to 12.
const std::map<int, int> kLeastByLength{{3, 100}, {4, 300}, {5, 300},  {6, 300},  {7, 300},
                                        {8, 300}, {9, 100}, {10, 100}, {11, 100}, {12, 0}};

/// The list of words that a language's words and phrases must never ask a player to find.
std::string ExcludedSource(const std::string& language) {
  return "words/excluded/" + language + ".txt";
}

// Accepts capitals only, so a lower-case word is foreign from its first letter. For Russian, Ё has
// to come from kExtraLetters, because its code point lies outside the run from А to Я.
bool InAlphabet(char32_t letter, const std::string& language) {
  if (language == "RU") {
    if (letter >= U'А' && letter <= U'Я') return true;
  } else if (letter >= U'A' && letter <= U'Z') {
    return true;
  }
  // `at` throws for a language without an entry, so a new language needs one even if it adds no
  // letters.
  return kExtraLetters.at(language).find(letter) != std::u32string::npos;
}

/// The first code point of `text` outside the language's alphabet, if any.
std::optional<std::string> Foreign(std::string_view text, const std::string& language) {
  for (const char32_t letter : Decode(text)) {
    if (!InAlphabet(letter, language)) return Encode(letter);
  }
  return std::nullopt;
}

/// The words that no list of the language may hold, as the lists write them: in upper case and NFC.
std::set<std::string> Excluded(const std::string& language) {
  std::set<std::string> words;
  for (const auto& [line, word] : Table_BBDD::ReadSourceLines(ExcludedSource(language))) {
    // Both sides of the later lookup must be spelled alike. Raising the case and composing here
    // lets a lower-case entry such as "veado" match the word "VEADO".
    words.insert(engine::utf8::Compose(engine::utf8::ToUpper(word)));
  }
  return words;
}

/// Each failure reads "file:line: rule" or "file: rule".
std::vector<std::string> CheckWords(const DicTable_BBDD& table) {
  // Goes through the source line by line and then judges the file as a whole, so failures come in
  // line order with the totals last; the tests slice the result on that order. A word that breaks
  // several rules gives a failure for each.
  std::vector<std::string> failures;
  const auto fail = [&](int line, const std::string& rule) {
    failures.push_back(line > 0 ? fmt::format("{}:{}: {}", table.Source, line, rule)
                                : fmt::format("{}: {}", table.Source, rule));
  };
  std::map<std::string, int> firstLine;
  std::map<int, int> byLength;
  const std::set<std::string> excluded = Excluded(table.Language);
  // The file is read again here because the rules need line numbers, while `table.Words` groups
  // the words by length.
  const auto lines = Table_BBDD::ReadSourceLines(table.Source);
  for (const auto& [line, word] : lines) {
    // Compared as written: a word in lower case slips past this lookup, but then fails the
    // upper-case rule below.
    if (excluded.contains(word)) {
      fail(line, fmt::format("\"{}\" is excluded by {}", word, ExcludedSource(table.Language)));
    }
    const int length = static_cast<int>(engine::utf8::Length(word));
    ++byLength[length];
    if (engine::utf8::ToUpper(word) != word) fail(line, "\"" + word + "\" is not in upper case");
    if (engine::utf8::Compose(word) != word) fail(line, "\"" + word + "\" is not in NFC");
    if (const auto letter = Foreign(word, table.Language)) {
      fail(line, fmt::format("\"{}\" holds \"{}\", which is no letter of {}", word, *letter,
                             table.Language));
    }
    if (length < 3 || length > kLongest) {
      fail(line, fmt::format("\"{}\" has {} letters, not 3 to {}", word, length, kLongest));
    }
    // try_emplace leaves an existing entry alone, so a word listed three times has both repeats
    // pointing to its first line.
    if (const auto [first, isNew] = firstLine.try_emplace(word, line); !isNew) {
      fail(line, fmt::format("\"{}\" repeats line {}", word, first->second));
    }
  }
  // Words written into the table itself would escape the rules above.
  std::size_t held = 0;
  for (const auto& [length, list] : table.Words) held += list.Words.size();
  if (held != lines.size()) {
    fail(0, fmt::format("the table holds {} words, not its {}", held, lines.size()));
  }
  // The least counts by length add up to 1900, so a list that just meets each of them is still 100
  // words short here.
  if (lines.size() < 2000) fail(0, fmt::format("{} words, fewer than 2000", lines.size()));
  for (const auto& [length, least] : kLeastByLength) {
    // operator[] yields 0 for a length that never occurred, so an absent length is reported as "0
    // words". Lengths outside the map are caught by the line rule above.
    if (byLength[length] < least) {
      fail(0,
           fmt::format("{} words of {} letters, fewer than {}", byLength[length], length, least));
    }
  }
  return failures;
}

// Checks each phrase twice: first its raw text for marks that would stay in the words, then the
// search words that ProcessPhrase makes of it. Failures tied to lines come first and the two
// counts last.
std::vector<std::string> CheckPhrases(const PhrasesTable_BBDD& table) {
  std::vector<std::string> failures;
  const std::set<std::string> excluded = Excluded(table.Language);
  const auto lines = Table_BBDD::ReadSourceLines(table.Source);
  for (const auto& [number, phrase] : lines) {
    const auto line = number;
    const auto fail = [&](const std::string& rule) {
      failures.push_back(fmt::format("{}:{}: {}", table.Source, line, rule));
    };
    for (const char32_t mark : Decode(phrase)) {
      const std::string text = Encode(mark);
      // A mark passes if it is a space, a letter or something that SpecialReplace turns into
      // nothing, so "!" is accepted and "(" is not. Asking the game's own function keeps this rule
      // in step with what it strips.
      if (!engine::utf8::IsSpace(mark) && !engine::utf8::IsLetter(mark) &&
          !NO_DBREADER::SpecialReplace(text, true).empty()) {
        fail("\"" + text + "\" is punctuation that the game does not strip");
      }
    }
    // Counts what is left to search for, not what is written: short words such as "le" and repeats
    // are dropped, so "Le chat dort sur le tapis." gives CHAT, DORT, SUR and TAPIS.
    const std::vector<std::string> words = NO_DBREADER::ProcessPhrase(phrase);
    if (words.size() < 3 || words.size() > 8) {
      fail(fmt::format("{} search words, not 3 to 8", words.size()));
    }
    for (const std::string& word : words) {
      // The words are already in upper case, so composing is enough to match the form that
      // Excluded stores.
      if (excluded.contains(engine::utf8::Compose(word))) {
        fail(fmt::format("\"{}\" is excluded by {}", word, ExcludedSource(table.Language)));
      }
      if (engine::utf8::Length(word) > kLongest) {
        fail(fmt::format("\"{}\" is longer than {} letters", word, kLongest));
      }
      if (const auto letter = Foreign(word, table.Language)) {
        fail(fmt::format("\"{}\" holds \"{}\", which is no letter of {}", word, *letter,
                         table.Language));
      }
    }
  }
  if (table.Words.Count() != static_cast<int>(lines.size())) {
    failures.push_back(fmt::format("{}: the table holds {} phrases, not its {}", table.Source,
                                   table.Words.Count(), lines.size()));
  }
  if (lines.size() != 100) {
    failures.push_back(fmt::format("{}: {} phrases, not 100", table.Source, lines.size()));
  }
  return failures;
}

// Writes a small faulty list with its settings and loads them through the real loader, so that
// CheckWords and CheckPhrases can be shown to notice each fault.
class ContentTest : public GameTest {
 protected:
  /// `members` go into the table beside its source file.
  template <class Table>
  std::shared_ptr<Table> Fixture(std::string_view type, std::string_view language,
                                 std::string_view lines, std::string_view members = "") {
    // Every fixture shares this path, and the checks read it again by name. A table must therefore
    // be checked before the next call, or the failures would describe the newer list.
    WriteAsset("fixtures/bad.txt", lines);
    // A table once loaded is kept, so each fixture takes a name of its own.
    const std::string name = fmt::format("Fixture{}", ++fixtures_);
    // `members` is pasted straight after the source, so it has to begin with a comma; doubled
    // braces are fmt's escape for single ones.
    WriteAsset("settings/" + name + ".json",
               fmt::format(R"({{"$type": "{}", "Language": "{}", "Source": "fixtures/bad.txt"{}}})",
                           type, language, members));
    return engine::Resources::Load<Table>(name);
  }

 private:
  int fixtures_ = 0;
};

TEST_F(ContentTest, TheShippedWordsAndPhrasesKeepTheRules) {
  const auto bbdd = engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources);
  ASSERT_TRUE(bbdd);
  bbdd->Initialize();
  std::vector<std::string> failures;
  for (const auto& [language, letters] : kExtraLetters) {
    const auto table = bbdd->Dictionaries_Table->find(language);
    if (table == bbdd->Dictionaries_Table->end()) {
      failures.push_back("no words for " + language);
      continue;
    }
    for (std::string& failure : CheckWords(*table->second)) failures.push_back(std::move(failure));
  }
  for (const std::string language : {"EN", "ES", "FR"}) {
    const auto table = bbdd->Phrases_Table->find(language);
    if (table == bbdd->Phrases_Table->end()) {
      failures.push_back("no phrases for " + language);
      continue;
    }
    for (std::string& failure : CheckPhrases(*table->second))
      failures.push_back(std::move(failure));
  }
  EXPECT_THAT(failures, IsEmpty()) << fmt::format("{}", fmt::join(failures, "\n"));
}

TEST_F(ContentTest, EachRuleOfAWordListNamesItsLine) {
  const auto words = Fixture<DicTable_BBDD>("DicTable_BBDD", "ES",
                                            "CASA\nperro\nN\xcc\x83U\nGATO2\nLUNA\nSOL Y\nAY\n"
                                            "ELECTRODOMÉSTICO\nÇA\nÑANDÚ\n");
  ASSERT_TRUE(words);
  const std::vector<std::string> failures = CheckWords(*words);
  // The ten failures tied to lines come first. The decomposed "ÑU" has no length failure because
  // it counts as three code points, N, tilde and U, whereas "ÇA" has two.
  EXPECT_THAT(std::vector(failures.begin(), failures.begin() + 10),
              ElementsAre(R"(fixtures/bad.txt:2: "perro" is not in upper case)",
                          R"(fixtures/bad.txt:2: "perro" holds "p", which is no letter of ES)",
                          "fixtures/bad.txt:3: \"N\xcc\x83U\" is not in NFC",
                          "fixtures/bad.txt:3: \"N\xcc\x83U\" holds \"\xcc\x83\", which is no "
                          "letter of ES",
                          R"(fixtures/bad.txt:4: "GATO2" holds "2", which is no letter of ES)",
                          R"(fixtures/bad.txt:6: "SOL Y" holds " ", which is no letter of ES)",
                          R"(fixtures/bad.txt:7: "AY" has 2 letters, not 3 to 12)",
                          R"(fixtures/bad.txt:8: "ELECTRODOMÉSTICO" has 16 letters, not 3 to 12)",
                          R"(fixtures/bad.txt:9: "ÇA" holds "Ç", which is no letter of ES)",
                          R"(fixtures/bad.txt:9: "ÇA" has 2 letters, not 3 to 12)"));
  EXPECT_THAT(std::vector(failures.begin() + 10, failures.end()),
              testing::Contains("fixtures/bad.txt: 10 words, fewer than 2000"));
  EXPECT_THAT(failures,
              testing::Contains("fixtures/bad.txt: 0 words of 9 letters, fewer than 100"));

  const auto repeated = Fixture<DicTable_BBDD>("DicTable_BBDD", "RU", "ДОМ\nКОТ\nДОМ\nЁЖИК\n");
  EXPECT_THAT(CheckWords(*repeated),
              testing::Contains(R"(fixtures/bad.txt:3: "ДОМ" repeats line 1)"));

  // Held to the list of its own language, whatever case the list of excluded words is written in.
  const auto spanish = Fixture<DicTable_BBDD>("DicTable_BBDD", "ES", "CASA\nCOGER\nEFE\nAGÁ\n");
  // COGER and EFE are looked up in the shipped Spanish list, as this test writes none for ES, so
  // removing them from that asset breaks this check.
  EXPECT_THAT(
      CheckWords(*spanish),
      testing::IsSupersetOf({R"(fixtures/bad.txt:2: "COGER" is excluded by words/excluded/ES.txt)",
                             R"(fixtures/bad.txt:3: "EFE" is excluded by words/excluded/ES.txt)"}));
  // The same word is excluded in the Portuguese case below, which shows that the lists do not leak
  // between languages.
  EXPECT_THAT(CheckWords(*spanish), testing::Not(testing::Contains(testing::HasSubstr("AGÁ"))));
  WriteAsset("words/excluded/PT.txt", "ag\xc3\xa1\nveado\n");
  const auto portuguese = Fixture<DicTable_BBDD>("DicTable_BBDD", "PT", "CASA\nAGÁ\nVEADO\n");
  EXPECT_THAT(CheckWords(*portuguese),
              testing::IsSupersetOf(
                  {R"(fixtures/bad.txt:2: "AGÁ" is excluded by words/excluded/PT.txt)",
                   R"(fixtures/bad.txt:3: "VEADO" is excluded by words/excluded/PT.txt)"}));

  // "cow" breaks the upper-case rule, but CheckWords notices it only through the count, since it
  // stands in the JSON and not in the source.
  const auto written = Fixture<DicTable_BBDD>("DicTable_BBDD", "EN", "CAT\nTREE\n",
                                              R"(, "Words": {"3": {"Words": ["cow"]}})");
  ASSERT_TRUE(written);
  EXPECT_THAT(CheckWords(*written),
              testing::Contains("fixtures/bad.txt: the table holds 3 words, not its 2"));
}

TEST_F(ContentTest, EachRuleOfAPhraseFileNamesItsLine) {
  const auto phrases = Fixture<PhrasesTable_BBDD>(
      "PhrasesTable_BBDD", "FR",
      "Le chat dort sur le tapis.\n"
      "Oui !\n"
      "Le soleil (enfin) revient.\n"
      "Un anticonstitutionnellement long mot ici.\n"
      "La mer est bleue et calme ce matin d'été, avec des bateaux blancs partout là-bas.\n"
      "Qui veut une part de gâteau\u202F? Tout le monde\u00A0!\n");
  ASSERT_TRUE(phrases);
  EXPECT_THAT(
      CheckPhrases(*phrases),
      ElementsAre("fixtures/bad.txt:2: 1 search words, not 3 to 8",
                  R"(fixtures/bad.txt:3: "(" is punctuation that the game does not strip)",
                  R"-(fixtures/bad.txt:3: ")" is punctuation that the game does not strip)-",
                  R"-(fixtures/bad.txt:3: "(ENFIN)" holds "(", which is no letter of FR)-",
                  R"(fixtures/bad.txt:4: "ANTICONSTITUTIONNELLEMENT" is longer than 12 letters)",
                  "fixtures/bad.txt:5: 12 search words, not 3 to 8",
                  "fixtures/bad.txt: 6 phrases, not 100"));

  const auto spanish =
      Fixture<PhrasesTable_BBDD>("PhrasesTable_BBDD", "ES", "¡Mira cuántas conchas hay!\n");
  EXPECT_THAT(
      CheckPhrases(*spanish),
      testing::Contains(R"(fixtures/bad.txt:1: "CONCHAS" is excluded by words/excluded/ES.txt)"));

  const auto written = Fixture<PhrasesTable_BBDD>("PhrasesTable_BBDD", "EN", "",
                                                  R"(, "Words": {"1": "Hello there, my friend."})");
  ASSERT_TRUE(written);
  EXPECT_THAT(CheckPhrases(*written),
              testing::Contains("fixtures/bad.txt: the table holds 1 phrases, not its 0"));
}

}  // namespace
}  // namespace game
