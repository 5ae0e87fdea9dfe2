#pragma once

#include "core/Extensions/ListString_Wrapper.h"
#include "core/SerializableDictionary.h"
#include "puzzle/ScriptableBBDD/LanguageTable_BBDD.h"

namespace game {

/// Word lists by word length, in letters.
using Serialized_WordGroupDic = SerializableDictionary<int, ListString_Wrapper>;

/// The words of one language, as the grid shows them. A source file holds one word a line.
class DicTable_BBDD final : public LanguageTable_BBDD<Serialized_WordGroupDic> {
 public:
  /// "%L%" stands for the language.
  static constexpr auto TableName = "DICT2_%L%";

  /// Refuses an empty word, and one whose length is not its key.
  void AfterRead() override;
};

}  // namespace game
