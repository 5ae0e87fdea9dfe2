#pragma once

#include <string>

#include "core/SerializableDictionary.h"
#include "engine/objects/Component.h"
#include "progression/Tournaments/TournamentUIManager.h"

namespace game {

/// The tournament looks by event id, one of TournamentsEventIDs.
using TournamentUISerialized =
    SerializableDictionary<std::string, engine::Handle<TournamentUIManager>>;

/// Holds a look for each tournament event, of which a panel shows at most one.
class ContestPanelContainer : public engine::Component {
 public:
  TournamentUISerialized tournamentsUIMgr;

  /// Hides every look.
  void DisableAllTournamentsUI();

  void ListFields(engine::FieldList& list) override;
};

}  // namespace game
