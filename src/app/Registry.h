#pragma once

namespace app {

/// Makes the game's component and settings classes known to the content loader.
void RegisterTypes();

/// Gives the module loader every module's initializer. The types must be registered and the assets
/// mounted. The order of starting is the catalogue's:
/// assets/settings/ZelkorControllerSettings.json.
void AttachModules();

}  // namespace app
