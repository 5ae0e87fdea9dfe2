#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Time/DateTime.h"

namespace game {

class ZelkorInitializer;

/// The short name by which build tools know a module. The loader does not use it.
struct ZelkorScriptingSymbol {
  std::string Symbol;
  bool StartEnabled = true;

  bool operator==(const ZelkorScriptingSymbol&) const = default;

  void ListFields(engine::FieldList& list) {
    list("_symbol", Symbol);
    list("_startEnabled", StartEnabled);
  }
};

/// One entry of the module catalogue.
struct ZelkorLinker {
  /// Null if no code has claimed this name; the entry then counts as ready from the outset.
  std::shared_ptr<ZelkorInitializer> Initializer;
  /// The loader starts this module.
  bool NeedsInitialization = true;
  /// Play cannot begin before this module is ready.
  bool Required = false;
  std::string ZelkorName;
  /// An inactive module is neither started nor required.
  bool Active = true;
  DateTime UpdatedAt = DateTime::Now();
  bool Outdated = false;
  std::vector<ZelkorScriptingSymbol> ScriptingSymbols;
  bool HasWarnings = false;
  /// By name. A name that the catalogue lacks holds nothing up.
  std::vector<std::string> Dependencies;

  void ListFields(engine::FieldList& list) {
    list("needsInitialization", NeedsInitialization);
    list("required", Required);
    list("zelkorName", ZelkorName);
    list("active", Active);
    list("updatedAt", UpdatedAt);
    list("outdated", Outdated);
    list("_scriptingSymbols", ScriptingSymbols);
    list("_hasWarnings", HasWarnings);
    list("_dependencies", Dependencies);
  }
};

}  // namespace game
