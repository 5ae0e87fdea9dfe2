#pragma once

#include <cstddef>
#include <string>

#include "engine/records/Record.h"

namespace game {

/// Something to do about a consent answer. What the parameters mean depends on the action.
struct CMP_ActionData {
  std::string ActionType;
  /// Above 0 it runs at every start, with 0 only for a new answer; below 0 the action decides.
  int Repeatable = -1;
  std::string Parameter1, Parameter2, Parameter3, Parameter4, Parameter5, Parameter6, Parameter7;

  /// The type and the seven parameters; `Repeatable` takes no part.
  bool operator==(const CMP_ActionData& other) const;
  std::size_t Hash() const;
  std::string ToString() const {
    return "ActionData: " + ActionType + "=> " + Parameter1 + ", " + Parameter2 + ", " + Parameter3;
  }

  void ListFields(engine::FieldList& list) {
    list("actionType", ActionType);
    list("repeatable", Repeatable);
    list("parameter1", Parameter1);
    list("parameter2", Parameter2);
    list("parameter3", Parameter3);
    list("parameter4", Parameter4);
    list("parameter5", Parameter5);
    list("parameter6", Parameter6);
    list("parameter7", Parameter7);
  }
};

}  // namespace game
