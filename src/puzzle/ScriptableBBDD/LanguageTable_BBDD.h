#pragma once

#include <string>

#include "puzzle/ScriptableBBDD/Table_BBDD.h"

namespace game {

/// A table of one language, which a text file among the assets may fill.
template <class Map>
class LanguageTable_BBDD : public Table_BBDD {
 public:
  /// As recipes and the interface name it, such as "EN".
  std::string Language;
  Map Words;
  /// Such as "words/EN.txt": its lines join `Words` when the table is read.
  std::string Source;

  void ListFields(engine::FieldList& list) override {
    Table_BBDD::ListFields(list);
    list("Language", Language);
    list("Words", Words);
    list("Source", Source);
  }
};

}  // namespace game
