#include "puzzle/ScriptableBBDD/DBReader.h"

#include "core/Trace.h"

namespace game {

// Replaced by the word queries.
std::optional<std::vector<std::string>> DBReader::GetWordsByPuzzleParams(const PuzzleParameters&,
                                                                         engine::Random&, int) {
  Trace::LogError("bbdd Instance failed");
  return std::nullopt;
}

bool DBReader::GetHidden(const std::string&, const std::string&) { return false; }

}  // namespace game
