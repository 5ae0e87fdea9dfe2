#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scenes/Resources.h"

namespace engine {

/// The named colours and styles of every file in assets/styles. A style is a set of component
/// fields, and may itself begin with a "style".
class Styles {
 public:
  /// Reads the files on first use. Throws DataError if one is broken.
  static const Styles& Get();

  std::optional<Color> FindColor(const std::string& name) const;
  /// These throw DataError for an unknown name.
  Color NamedColor(const Json& name) const;
  /// The field sets to read, in order, for a set that may name one style or a list of them.
  std::vector<const Json*> Expand(const Json& fields) const;

 private:
  Styles();

  void Expand(const Json& fields, std::vector<const Json*>& layers, std::size_t depth) const;

  std::map<std::string, Color> colors_;
  std::map<std::string, Json> styles_;
};

}  // namespace engine
