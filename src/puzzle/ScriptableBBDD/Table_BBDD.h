#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scenes/Settings.h"

namespace game {

/// One table of the word database, authored as its own settings file.
class Table_BBDD : public engine::Settings {
 public:
  /// A line of a text file that a table is filled from, numbered from 1.
  struct SourceLine {
    int number = 0;
    std::string text;
  };

  std::string Table_Name;

  /// Names the table, for building one in a chain.
  Table_BBDD& init(std::string table_Name) {
    Table_Name = std::move(table_Name);
    return *this;
  }

  void ListFields(engine::FieldList& list) override { list("Table_Name", Table_Name); }

  /// The lines of a text file among the assets, such as "words/EN.txt", without their line ends;
  /// a last line end adds no line. Throws DataError, at the file, if it is missing or not UTF-8.
  static std::vector<SourceLine> ReadSourceLines(std::string_view path);
};

}  // namespace game
