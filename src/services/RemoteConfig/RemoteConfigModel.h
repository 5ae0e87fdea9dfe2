#pragma once

#include <string_view>

#include "engine/records/Record.h"

namespace game {

/// The value of one remote-configuration key, as a record. A member that the value leaves out keeps
/// the field's own default. Derive from KeyedModel.
class RemoteConfigModel {
 public:
  virtual ~RemoteConfigModel() = default;

  virtual std::string_view key() const = 0;
};

/// For a model that names its key so: `static constexpr auto RC_KEY = "GAME_PLAY";`.
template <class Model, class Base = RemoteConfigModel>
class KeyedModel : public Base {
 public:
  std::string_view key() const final { return Model::RC_KEY; }
};

/// Stands for a value that has gone elsewhere. It is never stored.
struct RemoteConfigModel_Empty final : KeyedModel<RemoteConfigModel_Empty> {
  static constexpr auto RC_KEY = "Empty";
};

}  // namespace game
