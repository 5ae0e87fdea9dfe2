/*
 * Times the localisation code at two points: parsing a large table held in memory, and translating
 * one key with two arguments. The large table is generated, while the translation uses the shipped
 * texts, loaded once into Localization's static state.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "app/Registry.h"
#include "engine/scenes/Resources.h"
#include "platform/desktop/Folders.h"
#include "ui/Localization/LoadCSVLoader.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {
namespace {

/// A file of texts as large as a finished game's: 2000 keys in six languages.
const std::string& LargeCSV() {
  static const std::string csv = [] {
    std::string text = "KEY,EN,ES,FR,DE,PT,RU\n";
    for (int i = 0; i < 2000; ++i) {
      const std::string n = std::to_string(i);
      // Each row has seven fields to match the header: the key, then one text for each language.
      // No text holds a comma, so none needs quoting.
      text += "<KEY_" + n + ">,Level #1# of #2#; " + n + ",Nivel #1# de #2#,Niveau #1# sur #2#," +
              "Level #1# von #2#,Nível #1# de #2#,Уровень #1# из #2#\n";
    }
    return text;
  }();
  return csv;
}

void ParseTexts(benchmark::State& state) {
  for (auto _ : state) {
    LoadCSVLoader::CalculateDictAndLanguages(
        std::string_view(LargeCSV()), [](auto table, auto) { benchmark::DoNotOptimize(table); });
  }
}
BENCHMARK(ParseTexts)->Unit(benchmark::kMillisecond);

/// One label's translation, with its arguments, from the shipped table.
void TranslateWithArguments(benchmark::State& state) {
  static const bool started = [] {
    app::RegisterTypes();
    engine::Resources::Mount(platform::ProgramFolder() / "assets");
    Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::German, false, {});
    return Localization::Initilized;
  }();
  // The result of the one load is kept, so a failure is reported on each run instead of timing
  // lookups in an unloaded table.
  if (!started) return state.SkipWithError("the shipped texts did not load");
  // Whichever key comes last is used, and both arguments are passed whether or not its text has
  // places for them.
  const std::string key = Localization::GetAllKeys().back();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Localization::Translate(key, {"12", "40"}));
  }
}
BENCHMARK(TranslateWithArguments);

}  // namespace
}  // namespace game
