#pragma once

#include <vector>

#include "Ads/CMP/CMP_Response.h"

namespace game {

/// The consent answers that the profile keeps.
struct CMP_ProfileData {
  std::vector<CMP_Response> Responses;
  /// Which of them is in force; -1 if none is.
  int currentResponseIndex = -1;

  bool IsCurrentResponseSet() const { return currentResponseIndex >= 0; }

  void ListFields(engine::FieldList& list) {
    list("responses", Responses);
    list("currentResponseIndex", currentResponseIndex);
  }
};

}  // namespace game
