#include "puzzle/WordSearch/GeneratorConfig.h"

#include "core/Trace.h"

namespace game {

// Replaced by the word-length distributions.
std::vector<PuzzleParameters::WordGroup> GeneratorConfig::ResolveAmount(const std::string&, int,
                                                                        int) {
  Trace::LogError("GeneratorConfig: word-length distributions are not built yet");
  return {};
}

}  // namespace game
