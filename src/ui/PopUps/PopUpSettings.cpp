/*
 * Forwards the alias checks for templates and presets to the shared AliasRules, each list with its
 * own default flag. CheckPresetName alone has its own rule: it changes a name only on an exact
 * clash.
 */
#include "ui/PopUps/PopUpSettings.h"

namespace game {

// Strips trailing digits only: "A1B22" gives "A1B", and "123" gives an empty text.
std::string AliasRules::RemoveNumbers(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] >= '0' && text[end - 1] <= '9') --end;
  return text.substr(0, end);
}

std::vector<std::string> PopUpSettings::GetAllPrefabAlias() const {
  return AliasRules::Aliases(Prefabs);
}

std::vector<std::string> PopUpSettings::GetAllPresetsAlias() const {
  return AliasRules::Aliases(Presets);
}

bool PopUpSettings::IsDefaultInPrefabs() const { return AliasRules::HasDefault(Prefabs); }
bool PopUpSettings::IsDefaultInPresets() const { return AliasRules::HasDefault(Presets); }

// Three entries called "Info" become "Info", "Info1" and "Info2".
void PopUpSettings::CheckDoubleNames_Prefabs() {
  AliasRules::CheckDoubleNames(Prefabs, [](const PopUpPrefab& each) { return each.IsDefault; });
}

void PopUpSettings::CheckDoubleNames_Presets() {
  AliasRules::CheckDoubleNames(Presets, [](const PopUpPreset& each) { return each._IsDefault; });
}

// Counts the entries with the same stem: beside "Info" and "Info1", a new "Info" becomes "Info2".
// An index below 1 leaves no entry out.
std::string PopUpSettings::CheckPrefabName(int index, const std::string& newName) const {
  return AliasRules::CheckPrefabName(Prefabs, index, newName);
}

std::string PopUpSettings::CheckPresetName(int index, const std::string& newName) const {
  bool taken = false;
  for (std::size_t i = 0; i < Presets.size(); ++i) {
    if (index >= 1 && static_cast<int>(i) == index) continue;
    if (Presets[i].Alias == newName) taken = true;
  }
  if (!taken) return newName;
  // Unlike a template's, the count is of the entries whose stem is the whole new name.
  int count = 0;
  for (const PopUpPreset& preset : Presets) {
    // A stem never ends in a digit, so a taken "Info1" counts 0 and becomes "Info10".
    if (RemoveNumbers(preset.Alias) == newName) ++count;
  }
  return newName + std::to_string(count);
}

std::string PopUpSettings::RemoveNumbers(const std::string& text) {
  return AliasRules::RemoveNumbers(text);
}

}  // namespace game
