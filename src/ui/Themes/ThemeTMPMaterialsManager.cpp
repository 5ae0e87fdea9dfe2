/*
 * Loads the fonts of one resource folder on first request and finds one by suffix, trying the
 * prefixed name before a partial match.
 */
#include "ui/Themes/ThemeTMPMaterialsManager.h"

#include "engine/scenes/Resources.h"

namespace game {

void ThemeTMPMaterialsManager::Initialize() {
  // Engaged even if no font loads, so later lookups don't list the folder again.
  MaterialDic.emplace();
  for (const std::string& name : engine::Resources::List(TMP_FONT_RESOURCES_LOCATION, ".json")) {
    if (auto font = engine::Resources::Load<engine::Font>(name)) MaterialDic->emplace(name, font);
  }
}

std::shared_ptr<engine::Font> ThemeTMPMaterialsManager::GetTMPPresetMaterial(
    const std::string& sufix) {
  if (!MaterialDic) Initialize();
  if (const auto exact = MaterialDic->find(DEFAULT_TMP_FONT_PREFIX + sufix);
      exact != MaterialDic->end()) {
    return exact->second;
  }
  for (const auto& [name, font] : *MaterialDic) {
    if (name.find(sufix) != std::string::npos) return font;
  }
  return nullptr;
}

}  // namespace game
