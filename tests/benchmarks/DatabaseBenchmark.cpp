#include <benchmark/benchmark.h>

#include "app/Registry.h"
#include "engine/scenes/Resources.h"
#include "platform/desktop/Folders.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"

namespace game {
namespace {

/// The names of the database's tables, from the shipped root.
const std::vector<std::string>& TableNames() {
  static const std::vector<std::string> names = [] {
    app::RegisterTypes();
    engine::Resources::Mount(platform::ProgramFolder() / "assets");
    const auto root = engine::Resources::ReadJson("settings/BBDD/BBDD.json").value();
    std::vector<std::string> found;
    for (const engine::Json& name : root.At("Tables").AsArray()) found.push_back(name.AsString());
    return found;
  }();
  return names;
}

/// What a launch does: reads every table and its text file anew, then makes the maps.
void LoadWordDatabase(benchmark::State& state) {
  const std::vector<std::string>& names = TableNames();
  for (auto _ : state) {
    ScriptableBBDD bbdd;
    for (const std::string& name : names) {
      bbdd.Tables.push_back(
          std::dynamic_pointer_cast<Table_BBDD>(engine::Settings::LoadAsset(name)));
    }
    bbdd.AfterRead();
    bbdd.Initialize();
    benchmark::DoNotOptimize(bbdd.Dictionaries_Table);
  }
}
BENCHMARK(LoadWordDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
