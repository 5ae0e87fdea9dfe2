#pragma once

#include "engine/scenes/Resources.h"

namespace engine {

/// The base of a record that is authored as assets/settings/NAME.json. The file names its class in
/// "$type", which must be registered with Types.
class Settings : public Asset {
 public:
  static std::shared_ptr<Settings> LoadAsset(const std::string& name);

  virtual void ListFields(FieldList& list) = 0;
  /// Throw to refuse the file.
  virtual void AfterRead() {}
};

}  // namespace engine
