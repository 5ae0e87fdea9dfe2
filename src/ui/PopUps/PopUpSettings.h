#pragma once

#include <string>
#include <vector>

#include "engine/scenes/Settings.h"
#include "ui/PopUps/PopUpPrefab.h"
#include "ui/PopUps/PopUpPreset.h"

namespace game {

/// The window templates and the presets of standard pop-ups.
class PopUpSettings final : public engine::Settings {
 public:
  static constexpr auto folder = "settings";
  static constexpr auto fileName = "PopUpSettings";
  static constexpr auto AssetLocation = "assets/settings/PopUpSettings.json";

  std::vector<PopUpPrefab> Prefabs;
  std::vector<PopUpPreset> Presets;

  PopUpSettings() = default;
  /// Shares nothing but the lists' contents, which it copies: a copy is made by code, so it has no
  /// resource name. NOLINTBEGIN(bugprone-copy-constructor-init)
  explicit PopUpSettings(const PopUpSettings& other)
      : Settings(), Prefabs(other.Prefabs), Presets(other.Presets) {}
  // NOLINTEND(bugprone-copy-constructor-init)

  void ListFields(engine::FieldList& list) override {
    list("Prefabs", Prefabs);
    list("Presets", Presets);
  }

  // For whoever edits the asset.
  std::vector<std::string> GetAllPrefabAlias() const;
  std::vector<std::string> GetAllPresetsAlias() const;
  bool IsDefaultInPrefabs() const;
  bool IsDefaultInPresets() const;
  /// Renames a "Default" that is not marked so, then numbers the later twins of each alias.
  void CheckDoubleNames_Prefabs();
  void CheckDoubleNames_Presets();
  std::string CheckPrefabName(int index, const std::string& newName) const;
  std::string CheckPresetName(int index, const std::string& newName) const;
  static std::string RemoveNumbers(const std::string& text);
};

/// The numbering rules that pop-up and toast settings share, over any list of entries with an
/// `Alias` and a default mark.
namespace AliasRules {

std::string RemoveNumbers(const std::string& text);

template <class Entry, class IsDefault>
void CheckDoubleNames(std::vector<Entry>& entries, IsDefault isDefault) {
  for (Entry& entry : entries) {
    if (!isDefault(entry) && entry.Alias == "Default") entry.Alias = "CannotBeDefault";
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int number = 0;
    const std::string alias = entries[i].Alias;
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[j].Alias == alias) entries[j].Alias += std::to_string(++number);
    }
  }
}

template <class Entry>
std::string CheckPrefabName(const std::vector<Entry>& entries, int index,
                            const std::string& newName) {
  const std::string stem = RemoveNumbers(newName);
  int count = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (index >= 1 && static_cast<int>(i) == index) continue;
    if (RemoveNumbers(entries[i].Alias) == stem) ++count;
  }
  return count > 0 ? newName + std::to_string(count) : newName;
}

template <class Entry>
std::vector<std::string> Aliases(const std::vector<Entry>& entries) {
  std::vector<std::string> aliases;
  for (const Entry& entry : entries) aliases.push_back(entry.Alias);
  return aliases;
}

template <class Entry>
bool HasDefault(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    if (entry.Alias == "Default") return true;
  }
  return false;
}

}  // namespace AliasRules

}  // namespace game
