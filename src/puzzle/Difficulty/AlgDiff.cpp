/*
 * Turns a level number into a recipe name, and that name into a recipe, through two maps filled
 * from one shared model. Callers take the block from GetLevelDiff and pass its name to
 * GetPuzzleParametersByName. Either map is built on demand if it is absent, so both look-ups also
 * work before Initialize.
 */
#include "puzzle/Difficulty/AlgDiff.h"

#include "core/Trace.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

void AlgDiff::Initialize() {
  GenerateDiff();
  GeneratePuzzles();
  // The exchange registers the listener once, however often Initialize runs.
  if (!std::exchange(listening_, true)) RemoteConfigManager::OnUpdated.Add(&AlgDiff::OnUpdated);
}

// Only the ladders go; the next GetLevelDiff builds them again from Data().
void AlgDiff::OnUpdated(bool) { dic_Levels.reset(); }

const DiffData& AlgDiff::Data() {
  if (!_data) _data = RemoteConfigManager::DifficultySettings();
  return *_data;
}

void AlgDiff::GenerateDiff() {
  auto& levels = dic_Levels.emplace();
  for (const auto& set : Data().LangSets) levels.try_emplace(set.Language, set.Blocks);
}

void AlgDiff::GeneratePuzzles() {
  auto& parameters = dic_Parameters.emplace();
  for (const auto& recipe : Data().PuzzleParams) parameters.try_emplace(recipe.Block_Name, recipe);
}

DiffBlock AlgDiff::GetLevelDiff(int levelID, const std::string& lang) {
  if (!dic_Levels) GenerateDiff();
  std::string language = lang;
  auto found = dic_Levels->find(language);
  if (found == dic_Levels->end()) {
    found = dic_Levels->find(default_Lang);
    if (found == dic_Levels->end()) return defaultBlock();
    language = default_Lang;
  }
  const auto& blocks = found->second;
  // A language whose own ladder is empty gets the default block, not the ladder of `default_Lang`.
  if (blocks.empty()) return defaultBlock();

  // The ladder is taken as it is written, sorted or not.
  const DiffBlock* choice = &blocks.front();
  for (const auto& block : blocks) {
    if (block.Level > choice->Level && block.Level <= levelID) choice = &block;
  }
  return DiffBlock(choice->Block_Name, language, choice->Level);
}

PuzzleParameters AlgDiff::GetPuzzleParametersByName(const std::string& Diff_Block,
                                                    const std::string& setLang,
                                                    std::optional<int> seed) {
  if (!dic_Parameters) GeneratePuzzles();
  const auto found = dic_Parameters->find(Diff_Block);
  if (found == dic_Parameters->end()) {
    Trace::LogError("PuzzleParameters not found: " + Diff_Block);
    return PuzzleParameters::DefaultParameters();
  }
  // A copy, so that the language and seed set below do not reach the stored recipe.
  PuzzleParameters recipe = found->second;
  if (!setLang.empty()) recipe.Language = setLang;
  // Drawn even when a seed is given, so that the draws that follow do not depend on it.
  recipe.SetSeed();
  if (seed) recipe.Seed = *seed;
  return recipe;
}

}  // namespace game
