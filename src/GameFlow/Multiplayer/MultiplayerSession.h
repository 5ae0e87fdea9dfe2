#pragma once

#include "core/Saves/Data.h"

namespace game {

/// The player's side of a match.
class MultiplayerSession final : public Data<MultiplayerSession> {
 public:
  /// No match has been set.
  bool NewSession = true;

  std::string_view SAVE_FILE() const override { return "MPFile.dat"; }

  void ListFields(engine::FieldList& list) {
    Data::ListFields(list);
    list("NewSession", NewSession);
  }
};

}  // namespace game
