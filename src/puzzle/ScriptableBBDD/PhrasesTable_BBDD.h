#pragma once

#include "core/SerializableDictionary.h"
#include "puzzle/ScriptableBBDD/LanguageTable_BBDD.h"

namespace game {

/// Phrases by their number.
using Serialized_StringGroupDic = SerializableDictionary<int, std::string>;

/// The phrases of one language, numbered from 1 without gaps. A source file holds one phrase a
/// line, the first being number 1.
class PhrasesTable_BBDD final : public LanguageTable_BBDD<Serialized_StringGroupDic> {
 public:
  /// "%L%" stands for the language.
  static constexpr auto TableName = "PHRASE_%L%";

  /// Refuses an empty phrase, and numbers that do not run from 1 without gaps.
  void AfterRead() override;
};

}  // namespace game
