#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Modules/ZelkorInitializer.h"
#include "core/Time/DateTime.h"
#include "engine/records/Codecs.h"
#include "engine/records/Record.h"

namespace game {

class AdManager;
class AdModule;

/// The start group of an ad module. Groups start in this order, one after another.
enum class AdModuleType { NoInit = 0, MediationExtra = 1, AdFormat = 2, Extras1 = 3, Extras2 = 4 };

/// So that the module list may name the groups.
inline engine::EnumNames<AdModuleType> NamesOf(AdModuleType) {
  return {{"NoInit", AdModuleType::NoInit},
          {"MediationExtra", AdModuleType::MediationExtra},
          {"AdFormat", AdModuleType::AdFormat},
          {"Extras1", AdModuleType::Extras1},
          {"Extras2", AdModuleType::Extras2}};
}

/// One entry of the ad module list.
struct AdModuleLink {
  /// Attached at program load; none until then.
  std::shared_ptr<AdModule> module;
  std::string moduleName;
  bool active = true;
  /// Within its group, ascending.
  int order = 10;
  AdModuleType type = AdModuleType::NoInit;
  /// When it was made, as a binary date; for the list's editing only.
  std::int64_t updatedAt = 0;
  bool outdated = false;

  AdModuleLink() = default;
  /// Made now, and not outdated.
  AdModuleLink(std::string name, bool isActive, AdModuleType moduleType, int moduleOrder);

  DateTime UpdatedAt() const { return DateTime::FromBinary(updatedAt); }
  void UpdatedAt(DateTime when) { updatedAt = when.ToBinary(); }

  void ListFields(engine::FieldList& list) {
    list("moduleName", moduleName);
    list("active", active);
    list("order", order);
    list("type", type);
    list("updatedAt", updatedAt);
    list("outdated", outdated);
  }
};

/// What one start of the ad modules shares.
struct AdModulesContext {
  std::vector<AdModuleLink>* TotalList = nullptr;
  /// The first entry of that name decides; false when there is none.
  bool IsModulePresent(const std::string& moduleName) const;
};

using AdSettingsLoader = std::function<void(std::string, ZelkorInitParameters::SettingsCallback)>;

struct AdModuleInitParameters {
  AdManager* ManagerInstance = nullptr;
  /// Reports the module ready; call it exactly once.
  std::function<void()> Callback;
  AdSettingsLoader ScriptableObjectLoaderHelper;
  std::shared_ptr<AdModulesContext> Context;
};

struct AdModuleInitParametersPreInit {
  AdManager* ManagerInstance = nullptr;
  /// Answers the ad unit ids that the module needs.
  std::function<void(std::vector<std::string>)> Callback;
  AdSettingsLoader ScriptableObjectLoaderHelper;
  std::shared_ptr<AdModulesContext> Context;
};

/// One feature of the ad system, started in its group once the ad service has started.
class AdModule {
 public:
  virtual ~AdModule() = default;

  /// The module's own default entry, made anew on each call.
  virtual AdModuleLink Link() const = 0;
  virtual void Initialize(AdModuleInitParameters parameters) = 0;
  /// Answers, through the parameters' callback, the ad unit ids that the module needs; none here.
  virtual void GetAdUnitID(AdModuleInitParametersPreInit parameters);

  static void AttachToAdInitialization(const std::string& name, std::shared_ptr<AdModule> module);
};

}  // namespace game
