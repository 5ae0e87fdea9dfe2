/*
 * Works out a level's place among tiles of five by arithmetic alone, and strips punctuation from
 * words.
 */
#include "puzzle/ScriptableBBDD/DBReader.h"

#include <cmath>

namespace game {

std::array<int, 3> DBReader_Template::GetRelativeLevelAndTile(int levelID) {
  constexpr int kTile = 5;
  // Level 7 counts as 6: one full tile lies before it, so the result is {1, 2, 5}.
  const int level = std::max(levelID - 1, 1);
  const int tile = static_cast<int>(std::floor((level - 1) / static_cast<double>(kTile)));
  return {level - kTile * tile, tile + 1, kTile};
}

void DBReader_Template::Initialize(const engine::Handle<engine::Object>&,
                                   const std::function<void()>& callback) {
  if (callback) callback();
}

std::string DBReader::RemoveNonLettersChars(std::string_view s, std::string_view lang) {
  using NO_DBREADER::ReplaceEach;
  std::string text = ReplaceEach(s, {",", ";", ":", "¡", "!", "¿", "?", "."});
  text = ReplaceEach(text, {"’", "'"}, lang == "FR" ? " " : "");
  // These marks leave no gap: "A-B" becomes "AB".
  return ReplaceEach(text, {"-", "_", "…", "\""});
}

}  // namespace game
