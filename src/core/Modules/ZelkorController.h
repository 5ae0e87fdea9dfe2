#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Modules/ZelkorInitializer.h"

namespace game {

/// The module catalogue. What it says of a module holds over that module's own defaults.
struct ZelkorControllerSettings final : engine::Settings {
  std::vector<ZelkorLinker> Links;

  void ListFields(engine::FieldList& list) override { list("Links", Links); }
};

/// The module loader. It starts each module of the catalogue as soon as those that it depends on
/// are ready, and waits for them without any limit.
class ZelkorController final : public engine::Component {
 public:
  static constexpr auto prefsPathFromResources = "ZelkorControllerSettings";
  /// As a dependency, stands for every required module.
  static constexpr auto kRequireds = "Requireds";

  /// Play may begin: nothing required is outstanding.
  static inline bool RequiredZelkorsReady = false;
  static inline bool AllZelkorsFinished = false;
  /// In the order in which they reported.
  static inline std::vector<std::string> ZelkorsReady;

  /// Null if the catalogue is missing.
  static std::shared_ptr<ZelkorControllerSettings> mySettings();
  /// Gives the first entry of that name its initializer, or appends the module's own entry. Every
  /// module does this before the loader starts.
  static void AttachInitialization(const std::string& zelkorName,
                                   std::shared_ptr<ZelkorInitializer> initializer);

  bool CheckIfDependenciesReady(const ZelkorLinker& link) const;
  bool ZelkorExist(const std::string& name) const;
  void ScriptableObjectLoader(std::string location,
                              ZelkorInitParameters::SettingsCallback callback);

 private:
  struct LoadSingleZelkorReturn {
    std::string Name;
    bool Required = false;
  };

  void OnCreated() override;
  void OnStart() override;

  std::vector<ZelkorLinker>& TotalList() const { return catalogue_->Links; }
  void NewLoadZelkors();
  engine::Task LoadSingleZelkor(ZelkorLinker link);
  void OnZelkorReady(const LoadSingleZelkorReturn& module);

  /// The required modules that are not ready yet.
  static inline std::vector<std::string> RequiredZelkors;

  std::shared_ptr<ZelkorControllerSettings> catalogue_;
  int unfinished_ = 0;
};

}  // namespace game
