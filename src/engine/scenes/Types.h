#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/scenes/Settings.h"

namespace engine {

/// The component and settings classes that content may name. Each goes by its class name, without
/// its namespaces.
class Types {
 public:
  template <class... T>
  static void Register() {
    (RegisterOne<T>(), ...);
  }

  /// These throw DataError for a name that is not registered.
  static const ComponentKind& ComponentNamed(const std::string& name, Place place);
  static std::shared_ptr<Settings> MakeSettings(const Json& name);

 private:
  using SettingsFactory = std::shared_ptr<Settings> (*)();

  template <class T>
  static void RegisterOne() {
    if constexpr (std::derived_from<T, Component>) {
      Add(typeid(T), ComponentKind::Of<T>());
    } else {
      Add(typeid(T), []() -> std::shared_ptr<Settings> { return std::make_shared<T>(); });
    }
  }

  static void Add(const std::type_info& type, const ComponentKind& kind);
  static void Add(const std::type_info& type, SettingsFactory make);
};

}  // namespace engine
