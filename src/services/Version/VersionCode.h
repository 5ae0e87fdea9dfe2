#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/scenes/Settings.h"
#include "engine/text/Text.h"

namespace game {

struct VersionCodeSettings final : engine::Settings {
  static constexpr auto ResourcesLocation = "VersionCode";
  // Where the asset is authored; at run time only the resource name counts.
  static constexpr auto folder = "Assets/ZelkorPlugins/BasicTools/Resources";
  static constexpr auto fileName = "VersionCode.asset";
  static std::string AssetLocation() { return std::string(folder) + "/" + fileName; }

  /// As the player sees it.
  std::string Version;
  /// The package's identifier, which nothing shows.
  std::string BundleID;

  void ListFields(engine::FieldList& list) override {
    list("Version", Version);
    list("BundleID", BundleID);
  }
};

/// A label with the game's version: the prefix, the version text of the settings "VersionCode",
/// and the suffix, written into the text on its own object whenever the label is enabled.
class VersionCode final : public engine::Component {
 public:
  std::string Version_Prefix = "v ";
  std::string Version_Sufix;

  /// The module "Basic Tools" stores them here once loaded. A label that is enabled before that
  /// reads them itself, so that it never shows an empty version.
  static inline std::shared_ptr<VersionCodeSettings> settings;

  /// Empty without settings.
  static std::string versionCode() { return settings ? settings->Version : std::string(); }
  static std::string bundleID() { return settings ? settings->BundleID : std::string(); }
  /// The same two, for authoring tools.
  static std::string LoadVersionCode_Editor() { return versionCode(); }
  static std::string LoadBundleID_Editor() { return bundleID(); }

  /// The text on this object, found on first use; null if it has none.
  engine::Text* myText();
  /// Writes the prefix, the version and the suffix into the text.
  void UpdateText();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnEnabled() override;

 private:
  engine::Handle<engine::Text> _myText;
};

}  // namespace game
