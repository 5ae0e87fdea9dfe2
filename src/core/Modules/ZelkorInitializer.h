#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Modules/ZelkorLinker.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Settings.h"

namespace game {

/// What the loader hands to a module that it starts.
struct ZelkorInitParameters {
  using SettingsCallback = std::function<void(std::shared_ptr<engine::Settings>)>;

  /// Put the module's components here, where no change of scene takes them away.
  engine::Handle<engine::Object> gameObject;
  /// Reports the module ready. Only the first call counts.
  std::function<void()> Callback;
  /// Calls back in a later frame with the settings of that name, or with null.
  std::function<void(std::string, SettingsCallback)> ScriptableObjectLoaderHelper;

  /// The same for settings of a known class; those of another are an error, and give null.
  template <std::derived_from<engine::Settings> T>
  void LoadSettings(const std::string& name,
                    std::function<void(std::shared_ptr<T>)> callback) const {
    ScriptableObjectLoaderHelper(name, [name, callback](std::shared_ptr<engine::Settings> loaded) {
      callback(loaded ? engine::Resources::Load<T>(name) : nullptr);
    });
  }
};

/// Knows how to start one feature of the game. Derive from ZelkorModule.
class ZelkorInitializer {
 public:
  virtual ~ZelkorInitializer() = default;

  /// A catalogue entry with the module's own defaults.
  virtual ZelkorLinker Link() const = 0;
  /// Must lead to a call of `parameters.Callback`, now or later, or its dependants never start.
  virtual void Initialize(const ZelkorInitParameters& parameters) = 0;

  static void AttachToZelkorInitialization(const std::string& name,
                                           std::shared_ptr<ZelkorInitializer> initializer);
};

/// Makes a module of an initializer that describes itself so, and is listed in app/Registry.cpp:
///
///     static constexpr auto Name = "Remote Config";
///     static constexpr auto ScriptingSymbol = "Z_RC";  // or a list, ScriptingSymbols
///     static constexpr std::array Dependencies{"Firebase"};
template <class Module>
class ZelkorModule : public ZelkorInitializer {
 public:
  /// What holds unless the module says otherwise.
  static constexpr bool isRequiredZelkor = false;
  static constexpr bool NeedsInitialization = true;
  static constexpr std::array<const char*, 0> Dependencies{};

  static void AttachToInitialization() {
    AttachToZelkorInitialization(Module::Name, std::make_shared<Module>());
  }

  ZelkorLinker Link() const final {
    std::vector<std::string> dependencies(Module::Dependencies.begin(), Module::Dependencies.end());
    if constexpr (requires { Module::ScriptingSymbols; }) {
      return {Module::Name,
              true,
              Module::isRequiredZelkor,
              Module::ScriptingSymbols,
              std::move(dependencies),
              Module::NeedsInitialization};
    } else {
      return {Module::Name,
              true,
              Module::isRequiredZelkor,
              Module::ScriptingSymbol,
              std::move(dependencies),
              Module::NeedsInitialization};
    }
  }
};

/// A module with nothing to start.
template <class Module>
class ReadyAtOnceModule : public ZelkorModule<Module> {
 public:
  void Initialize(const ZelkorInitParameters& parameters) final { parameters.Callback(); }
};

}  // namespace game
