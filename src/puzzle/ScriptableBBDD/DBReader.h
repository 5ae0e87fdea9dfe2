#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "puzzle/ScriptableBBDD/DBReader_Template.h"
#include "puzzle/WordSearch/PuzzleParameters.h"

namespace game {

/// What the generator and the level session ask of the word database.
class DBReader : public DBReader_Template {
 public:
  std::string_view DB_FILENAME() const override { return "bbdd.db"; }

  /// The words of a recipe from its language's dictionary: the listed ones, then `Hidden` more.
  /// Draws from `rnd` when PuzzleCreator::NoMainThread is set, else from the shared generator.
  /// Nothing, with a logged error, when the language has no words.
  static std::optional<std::vector<std::string>> GetWordsByPuzzleParams(
      const PuzzleParameters& PuzzleParams, engine::Random& rnd, int minOffset) {
    return NO_DBREADER::GetWordsByPuzzleParams(PuzzleParams, rnd, minOffset);
  }
  /// Whether the text is a word of that language's dictionary.
  static bool GetHidden(const std::string& s, const std::string& language) {
    return NO_DBREADER::GetHidden(s, language);
  }

  /// Without punctuation; in French an apostrophe parts two words.
  static std::string RemoveNonLettersChars(std::string_view s, std::string_view lang);
};

}  // namespace game
