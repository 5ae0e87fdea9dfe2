#pragma once

#include <string>

#include "engine/objects/Object.h"
#include "engine/records/DataError.h"

namespace engine {

/// How a clip names a field or an operation: "Card/Title:scale", or "scale" alone for the
/// animator's own object.
struct Address {
  static Address Parse(const std::string& text, Place place);

  /// Throws DataError if the path leads nowhere.
  Object& Follow(Object& root) const;
  [[noreturn]] void Fail(std::string problem) const { throw DataError(place, std::move(problem)); }

  std::string path;
  std::string name;
  Place place;
};

}  // namespace engine
