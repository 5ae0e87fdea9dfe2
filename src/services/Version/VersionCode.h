#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/scenes/Settings.h"

namespace game {

struct VersionCodeSettings final : engine::Settings {
  static constexpr auto ResourcesLocation = "VersionCode";

  /// As the player sees it.
  std::string Version;
  std::string BundleID;

  void ListFields(engine::FieldList& list) override {
    list("Version", Version);
    list("BundleID", BundleID);
  }
};

/// The label with the game's version.
class VersionCode final : public engine::Component {
 public:
  /// Null until the module "Basic Tools" is ready.
  static inline std::shared_ptr<VersionCodeSettings> settings;
};

}  // namespace game
