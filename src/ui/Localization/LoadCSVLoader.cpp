/*
 * Turns comma-separated lines into a table of rows by key, plus the list of languages that a
 * header names. The CSV path and the remote path both read the header into columns first, read
 * each row through those columns, and hand the result to a callback before they return. LoadCSV
 * reads a template and a child in separate frames, parses both and merges them. A missing input
 * travels on as empty optionals, and LoadCSV leaves these out of its merge.
 */
#include "ui/Localization/LoadCSVLoader.h"

#include <algorithm>
#include <array>

#include "core/Extensions/Texts.h"
#include "engine/base/Utf8.h"
#include "engine/scenes/Resources.h"
#include "engine/tasks/Waits.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/Localization/LocalizationRCData.h"

namespace game {
namespace {

using Extensions::Split;

// Must run on single cells after the split; run on the whole line, it would turn one text into two
// cells.
std::string Commas(std::string_view cell) {
  std::string text(cell);
  std::ranges::replace(text, ';', ',');
  return text;
}

/// A language of a header, and the column of the rows that holds its texts.
struct Column {
  Language language;
  std::size_t cell;
};

/// The columns that name a language, from `first` on. A cell that names none, or a language named
/// before, is no column: the rows' cells under it are skipped, so that the later ones stay with
/// their own languages.
std::vector<Column> ReadHeader(std::string_view header, std::size_t first) {
  std::vector<Column> columns;
  const auto cells = Split(header, ',');
  for (std::size_t i = first; i < cells.size(); ++i) {
    const auto found = Localization::ToLanguage().find(cells[i]);
    // "UNK" is found in the map yet names no language, so the lookup alone would let it through.
    if (found == Localization::ToLanguage().end() || found->second == Language::Unknown) continue;
    const Language language = found->second;
    if (std::ranges::any_of(columns, [&](const Column& c) { return c.language == language; })) {
      continue;
    }
    // Keeps the cell's own index: "KEY,EN,note,FR" gives English at 1 and French at 3.
    columns.push_back({language, i});
  }
  return columns;
}

/// One text for each column; an empty cell borrows as the header comment of LoadCSVLoader says.
SerializableDictionary<Language, std::string> ReadRow(const std::vector<std::string>& cells,
                                                      const std::vector<Column>& columns) {
  SerializableDictionary<Language, std::string> row;
  bool englishRead = false;
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const Column& column = columns[j];
    // A row shorter than the header counts as having empty cells at its end.
    std::string text = column.cell < cells.size() ? Commas(cells[column.cell]) : std::string();
    // With columns EN, FR, ES the row "k,Play,,Jugar" gives French "Play". With FR, EN an empty
    // French cell stays empty, because nothing stands before it to borrow from.
    if (text.empty() && englishRead) text = row.At(Language::English);
    if (text.empty() && j > 0) text = row.At(columns.front().language);
    row.Set(column.language, std::move(text));
    // Raised only once the row holds the English text, because the loan above reads it from there.
    englishRead |= column.language == Language::English;
  }
  return row;
}

LoadCSVLoader::Languages LanguagesOf(const std::vector<Column>& columns) {
  LoadCSVLoader::Languages languages;
  for (const Column& column : columns) languages.push_back(column.language);
  return languages;
}

}  // namespace

void LoadCSVLoader::CalculateDictAndLanguages(std::string_view text, const Callback& callback) {
  const auto lines = Split(text, '\n');
  // Cell 0 is the key column, so the languages start at 1.
  const auto columns = ReadHeader(engine::utf8::Trim(lines.front()), 1);
  LocalizationTable table;
  // Without a language column the rows are skipped, and the callback gets an empty table and an
  // empty list, not missing ones.
  if (!columns.empty()) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      const std::string line = engine::utf8::Trim(lines[i]);
      const auto cells = Split(line, ',');
      // A key given again takes the texts of its later row.
      table.Set(std::string(cells.front()), ReadRow(cells, columns));
    }
  }
  callback(std::move(table), LanguagesOf(columns));
}

void LoadCSVLoader::CalculateDictAndLanguages(const std::optional<std::string>& text,
                                              const Callback& callback) {
  if (!text) return callback(std::nullopt, std::nullopt);
  CalculateDictAndLanguages(std::string_view(*text), callback);
}

void LoadCSVLoader::CalculateDictAndLanguages(const LocalizationRCData* remote,
                                              const Callback& callback) {
  if (!remote) return callback(std::nullopt, std::nullopt);
  const auto& members = remote->ExtraKeysDic;
  // When several are there, the last of these wins.
  static constexpr std::array kHeaderNames{"Key", "key", "KEY", "KEYS", "keys", "Keys"};
  const std::string* header = nullptr;
  for (const char* name : kHeaderNames) {
    if (const std::string* value = members.TryGetValue(name)) header = value;
  }
  // A header that is there but empty counts as missing.
  if (!header || header->empty()) return callback(std::nullopt, std::nullopt);

  // The member's name is the key here, so its value starts with a language at cell 0, unlike a CSV
  // line.
  const auto columns = ReadHeader(engine::utf8::Trim(*header), 0);
  LocalizationTable table;
  if (!columns.empty()) {
    for (const auto& [key, value] : members) {
      // The header is recognised by its value, not its name, so a copy of it under another header
      // name is skipped as well.
      if (key.empty() || value.empty() || value == *header) continue;
      const std::string trimmed = engine::utf8::Trim(value);
      table.Set(key, ReadRow(Split(trimmed, ','), columns));
    }
  }
  callback(std::move(table), LanguagesOf(columns));
}

LoadCSVLoader::Languages LoadCSVLoader::GetLanguages(std::string_view line, bool skipFirst) {
  return LanguagesOf(ReadHeader(line, skipFirst ? 1 : 0));
}

LocalizationTable LoadCSVLoader::MergeLocalizationDict(const std::optional<LocalizationTable>& l,
                                                       const std::vector<LocalizationTable>& par) {
  LocalizationTable merged = l.value_or(LocalizationTable{});
  for (const LocalizationTable& table : par) {
    for (const auto& [key, texts] : table) {
      // Rows are taken whole: a key that is already there gains no languages from a later table.
      if (!merged.ContainsKey(key)) merged.Set(key, texts);
    }
  }
  return merged;
}

LoadCSVLoader::Languages LoadCSVLoader::MergeAvalaibleLanguage(const std::optional<Languages>& l,
                                                               const std::vector<Languages>& par) {
  Languages merged = l.value_or(Languages{});
  for (const Languages& languages : par) {
    for (const Language language : languages) {
      // Keeps the order of first mention: {English, French} and {French, Spanish} give {English,
      // French, Spanish}.
      if (std::ranges::find(merged, language) == merged.end()) merged.push_back(language);
    }
  }
  return merged;
}

std::optional<std::string> LoadCSVLoader::ReadCSVResource(std::string_view name) {
  return engine::Resources::ReadFile("localization/" + std::string(name) + ".csv");
}

// The parameters are values because the task goes on after the caller has returned; references
// could dangle after the first wait.
engine::Task LoadCSVLoader::LoadCSV(std::string path, std::string path_child, Callback callback) {
  co_await engine::NextFrame();
  const std::optional<std::string> parent = ReadCSVResource(path);
  co_await engine::NextFrame();
  const std::optional<std::string> child = ReadCSVResource(path_child);

  std::optional<LocalizationTable> parentTable, childTable;
  std::optional<Languages> parentLanguages, childLanguages;
  // The parse calls back before it returns, so the lambdas may hold these locals by reference.
  CalculateDictAndLanguages(parent, [&](auto table, auto languages) {
    parentTable = std::move(table);
    parentLanguages = std::move(languages);
  });
  CalculateDictAndLanguages(child, [&](auto table, auto languages) {
    childTable = std::move(table);
    childLanguages = std::move(languages);
  });
  std::vector<LocalizationTable> under;
  if (parentTable) under.push_back(std::move(*parentTable));
  std::vector<Languages> underLanguages;
  if (parentLanguages) underLanguages.push_back(std::move(*parentLanguages));
  // The child is the base and the template only adds keys that it lacks. With neither file, the
  // callback still gets a table and a list, both empty.
  callback(MergeLocalizationDict(childTable, under),
           MergeAvalaibleLanguage(childLanguages, underLanguages));
}

engine::Task LoadCSVLoader::LoadPrefs(
    std::string name, std::function<void(std::shared_ptr<LocalizationPrefs>)> callback) {
  co_await engine::NextFrame();
  callback(engine::Resources::Load<LocalizationPrefs>(name));
}

}  // namespace game
