#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scenes/Settings.h"
#include "engine/scenes/Template.h"

namespace game {

/// A toast window template, by alias.
struct ToastPrefab {
  static constexpr auto DefaultPrefabLocation = "ToastDefaultPrefab";

  std::string Alias = "New Prefab";
  /// Its root carries a ToastObject.
  std::shared_ptr<engine::Template> Prefab;
  int ToastToInitialize = 2;
  /// One window only, which is always reused.
  bool Unique = false;
  bool IsDefault = false;
  /// Kept for the stored form; nothing uses it.
  std::optional<std::vector<std::string>> Queue;

  ToastPrefab() = default;
  /// The built-in default entry.
  explicit ToastPrefab(bool uniqueAndDefault)
      : Alias("Default"),
        Prefab(engine::Resources::Load<engine::Template>(DefaultPrefabLocation)),
        Unique(uniqueAndDefault),
        IsDefault(uniqueAndDefault) {}
  ToastPrefab(std::string alias, std::shared_ptr<engine::Template> prefab, int count,
              bool isDefault, bool unique)
      : Alias(std::move(alias)),
        Prefab(std::move(prefab)),
        ToastToInitialize(count),
        Unique(unique),
        IsDefault(isDefault) {}
  ToastPrefab(const ToastPrefab& other)
      : ToastPrefab(other.Alias, other.Prefab, other.ToastToInitialize, other.IsDefault,
                    other.Unique) {}
  ToastPrefab& operator=(const ToastPrefab&) = default;

  void ListFields(engine::FieldList& list) {
    list("Alias", Alias);
    list("Prefab", Prefab);
    list("ToastToInitialize", ToastToInitialize);
    list("Unique", Unique);
    list("IsDefault", IsDefault);
    list("Queue", Queue);
  }
};

/// The toast window templates.
class ToastSettings final : public engine::Settings {
 public:
  static constexpr auto folder = "settings/ToastSettings";
  static constexpr auto fileName = "ToastSettings";
  static constexpr auto AssetLocation = "assets/settings/ToastSettings/ToastSettings.json";

  std::vector<ToastPrefab> Prefabs;

  /// The first entry of that alias; null if there is none.
  ToastPrefab* GetPrefab(const std::string& alias);

  void ListFields(engine::FieldList& list) override { list("Prefabs", Prefabs); }

  // For whoever edits the asset.
  std::vector<std::string> GetAllPrefabAlias() const;
  void CheckDoubleNames_Prefabs();
  bool IsDefaultInPrefabs() const;
  std::string CheckPrefabName(int index, const std::string& newName) const;
  static std::string RemoveNumbers(const std::string& text);
};

}  // namespace game
