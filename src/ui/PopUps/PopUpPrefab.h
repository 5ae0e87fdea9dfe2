#pragma once

#include <memory>
#include <string>

#include "engine/scenes/Template.h"

namespace game {

/// A window template of standard pop-ups, by the alias that presets name.
struct PopUpPrefab {
  static constexpr auto DefaultPrefabLocation = "PopUpPrefabs/PopUpObject";

  std::string Alias = "New Prefab";
  /// Its root carries a PopUpObject.
  std::shared_ptr<engine::Template> Prefab;
  /// Windows made when the service starts.
  int PopUpsToInitialize = 2;
  bool IsDefault = false;

  PopUpPrefab() = default;
  /// The built-in default entry.
  explicit PopUpPrefab(bool isDefault)
      : Alias("Default"),
        Prefab(engine::Resources::Load<engine::Template>(DefaultPrefabLocation)),
        IsDefault(isDefault) {}

  void ListFields(engine::FieldList& list) {
    list("Alias", Alias);
    list("Prefab", Prefab);
    list("PopUpsToInitialize", PopUpsToInitialize);
    list("IsDefault", IsDefault);
  }
};

}  // namespace game
