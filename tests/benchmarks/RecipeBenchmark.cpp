/*
 * Times the making of a puzzle from shipped settings, with one benchmark argument for each
 * language. Hardest() loads the word database and settings once and keeps the recipe; each
 * iteration copies it, sets the language and seed, and leaves the timing to TimeCreators.
 */
#include <benchmark/benchmark.h>

#include "CreatorTimings.h"
#include "app/Registry.h"
#include "engine/records/Record.h"
#include "engine/scenes/Resources.h"
#include "platform/desktop/Folders.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/WordSearch/GeneratorConfig.h"
#include "puzzle/WordSearch/PuzzleCreator.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {
namespace {

/// The hardest recipe that the game ships, the large hard custom game, with the shipped words.
const PuzzleParameters& Hardest() {
  static const PuzzleParameters recipe = [] {
    // The types and the mounted assets come first, because the loads below depend on them.
    app::RegisterTypes();
    engine::Resources::Mount(platform::ProgramFolder() / "assets");
    BBDDManager::Initialize(
        engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
    // The word lengths of each size, as shipped.
    auto lengths = std::make_shared<GeneratorConfig>();
    engine::ReadValue(*lengths,
                      engine::Resources::ReadJson(std::string("settings/remote/") +
                                                  GeneratorConfig::RC_KEY + ".json")
                          .value(),
                      engine::ReadContext());
    // Installed before GetCustomParameters runs, so that the recipe is made with these lengths in
    // force. The move leaves `lengths` null.
    RemoteConfigManager::Profile_RCSettings().RC_GeneratorData = std::move(lengths);
    GameModesDifficulty_RCSettings modes;
    engine::ReadValue(
        modes, engine::Resources::ReadJson("settings/remote/GAMEMODES_DIFFICULTY.json").value(),
        engine::ReadContext());
    return modes.GetCustomParameters(9);
  }();
  return recipe;
}

/// One level start for each seed, in each language.
void CreateHardestShippedPuzzle(benchmark::State& state) {
  static const char* const kLanguages[] = {"EN", "ES", "FR", "DE", "PT", "RU"};
  const char* language = kLanguages[state.range(0)];
  // CreatePuzzle sets this static flag too; without this line the result could depend on which
  // benchmark ran before.
  PuzzleCreator::NoMainThread = false;
  TimeCreators(state, [language](int seed) {
    // TimeCreators calls this before it reads its clock, so the loading on the first call stays
    // out of the median and the 99th percentile.
    PuzzleParameters recipe = Hardest();
    recipe.Language = language;
    recipe.Seed = seed;
    return recipe;
  });
  state.SetLabel(language);
}
// Seeds run from 1 to 1,000 in each language, and p99 is entry 989 of the sorted times: 0.99 x 999
// = 989.01, cut to a whole number.
BENCHMARK(CreateHardestShippedPuzzle)
    ->DenseRange(0, 5)
    ->ArgName("language")
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
