/*
 * Fills, checks and indexes the tables of the word database. The AfterRead methods work on the
 * data as authored: dictionary and phrase tables first add the lines of their source file, if they
 * name one, and bad content ends in an exception. The Initialize methods then build the lookup
 * maps, by language or by level number, in which the first entry for a key stays. They do not
 * repeat the checks.
 */
#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"

#include <fmt/core.h>

#include <set>

#include "core/Trace.h"
#include "engine/base/Utf8.h"
#include "engine/scenes/Resources.h"

namespace game {
namespace {

using engine::DataError;
using engine::Place;

/// Fills `words` from a source file and checks every word, those written in the table too.
void ReadWords(const std::string& source, Serialized_WordGroupDic& words) {
  if (!source.empty()) {
    for (const auto& [number, word] : Table_BBDD::ReadSourceLines(source)) {
      // A blank line between words is refused, but the line end after the last word is not,
      // because ReadSourceLines makes no line of it.
      if (word.empty()) throw DataError(Place::In(source, number), "an empty line");
      const int length = static_cast<int>(engine::utf8::Length(word));
      // The group must exist before At can append to it: "CASA" goes to group 4, which the first
      // word of four letters creates.
      if (!words.ContainsKey(length)) words.Add(length, {});
      words.At(length).Words.push_back(word);
    }
  }
  for (const auto& [length, list] : words) {
    for (const std::string& word : list.Words) {
      const std::size_t letters = engine::utf8::Length(word);
      // Authored words come with a length given by hand, so "CASA" under 5 is refused here. The
      // test for 0 is needed as well, since an empty word listed under 0 would agree with its key.
      if (letters != static_cast<std::size_t>(length) || letters == 0) {
        throw std::runtime_error(fmt::format("Words: \"{}\" has {} letters, and is listed under {}",
                                             word, letters, length));
      }
    }
  }
}

// Lines from the file are numbered on from the phrases already in the table: after two authored
// phrases, the first line becomes number 3.
void ReadPhrases(const std::string& source, Serialized_StringGroupDic& phrases) {
  if (!source.empty()) {
    for (const auto& [number, phrase] : Table_BBDD::ReadSourceLines(source)) {
      // Trimming serves only this test; the phrase is stored with its outer spaces.
      if (engine::utf8::Trim(phrase).empty()) {
        throw DataError(Place::In(source, number), "an empty line");
      }
      phrases.Add(phrases.Count() + 1, phrase);
    }
  }
  // The keys are distinct, so finding each number from 1 to the count proves that there is no
  // other key. Phrases 1, 2 and 4 fail at 3.
  for (int number = 1; number <= phrases.Count(); ++number) {
    if (!phrases.ContainsKey(number)) {
      throw std::runtime_error(
          fmt::format("Words: the {} phrases must be numbered from 1 to {}, but {} is missing",
                      phrases.Count(), phrases.Count(), number));
    }
  }
}

/// Two tables of one kind for one language cannot both be used.
template <class Table>
void CheckOnePerLanguage(const std::vector<std::shared_ptr<Table_BBDD>>& tables, const char* kind) {
  std::map<std::string, std::string> seen;
  for (const auto& table : tables) {
    const auto typed = std::dynamic_pointer_cast<Table>(table);
    if (!typed) continue;
    // On a repeat, try_emplace leaves the first table's name in place, so the message can name
    // both tables.
    const auto [first, isNew] = seen.try_emplace(typed->Language, typed->Name());
    if (!isNew) {
      throw std::runtime_error(
          fmt::format("Tables: \"{}\" and \"{}\" are both {} tables for \"{}\"", first->second,
                      typed->Name(), kind, typed->Language));
    }
  }
}

template <class Table>
void AddByLanguage(std::map<std::string, std::shared_ptr<Table>>& map,
                   std::shared_ptr<Table> table) {
  const std::string language = table->Language;
  if (!map.try_emplace(language, std::move(table)).second) {
    Trace::LogError("BBDD: a second table for \"" + language + "\" is left out");
  }
}

}  // namespace

std::vector<Table_BBDD::SourceLine> Table_BBDD::ReadSourceLines(std::string_view path) {
  const Place file = Place::In(path);
  const std::optional<std::string> text = engine::Resources::ReadFile(path);
  if (!text) throw DataError(file, "the file is missing");
  // Checked before splitting, so that callers can count letters in the lines.
  if (!engine::utf8::IsValid(*text)) throw DataError(file, "the file is not UTF-8");

  std::vector<SourceLine> lines;
  std::string_view rest = *text;
  for (int number = 1; !rest.empty(); ++number) {
    // Without a further line end, find gives npos, and the minimum makes all the remaining text
    // the last line.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({number, std::string(line)});
    // Skips the line end too, but not past the end of the text: for "AB\nC" it removes 3, then
    // min(2, 1) = 1.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return lines;
}

void DicTable_BBDD::AfterRead() { ReadWords(Source, Words); }

void PhrasesTable_BBDD::AfterRead() { ReadPhrases(Source, Words); }

// Copies the rows, so later changes to the list do not reach the map until this runs again.
void ParamTable_BBDD::Initialize() {
  if (!LevelParameters_list) return;
  LevelParameters.emplace();
  for (const game::LevelParameters& row : *LevelParameters_list) {
    LevelParameters->try_emplace(row.ID, row);
  }
}

// Numbers within 1 to the row count and without repeats must fill that range, so gaps need no test
// of their own. Rows 1, 2, 4 fail because 4 exceeds 3; rows 1, 2, 2 fail as a repeat.
void ParamTable_BBDD::AfterRead() {
  if (!LevelParameters_list) return;
  const int count = static_cast<int>(LevelParameters_list->size());
  std::set<int> seen;
  for (const game::LevelParameters& row : *LevelParameters_list) {
    if (row.ID < 1 || row.ID > count) {
      throw std::runtime_error(
          fmt::format("LevelParameters_list: level {} is outside 1 to {}, the number of levels",
                      row.ID, count));
    }
    if (!seen.insert(row.ID).second) {
      throw std::runtime_error(
          fmt::format("LevelParameters_list: level {} is listed twice", row.ID));
    }
    if (row.ParentLevel < 1) {
      throw std::runtime_error(
          fmt::format("LevelParameters_list: level {} lies on tile {}, but tiles count from 1",
                      row.ID, row.ParentLevel));
    }
  }
}

void ScriptableBBDD::Initialize() {
  Dictionaries_Table.emplace();
  Phrases_Table.emplace();
  // The casts share ownership with Tables, and an empty slot fails all of them.
  for (const std::shared_ptr<Table_BBDD>& table : Tables) {
    if (auto phrases = std::dynamic_pointer_cast<PhrasesTable_BBDD>(table)) {
      AddByLanguage(*Phrases_Table, std::move(phrases));
    } else if (auto words = std::dynamic_pointer_cast<DicTable_BBDD>(table)) {
      AddByLanguage(*Dictionaries_Table, std::move(words));
    } else if (auto levels = std::dynamic_pointer_cast<ParamTable_BBDD>(table)) {
      LevelParameters_Table = std::move(levels);
      LevelParameters_Table->Initialize();
    } else if (auto quests = std::dynamic_pointer_cast<QuestTable_BBDD>(table)) {
      Quests_Table = std::move(quests);
      Quests_Table->Initialize();
    }
  }
}

// Several level or quest tables pass, since Initialize settles on the last of each.
void ScriptableBBDD::AfterRead() {
  CheckOnePerLanguage<DicTable_BBDD>(Tables, "dictionary");
  CheckOnePerLanguage<PhrasesTable_BBDD>(Tables, "phrase");
}

}  // namespace game
