#pragma once

#include <memory>
#include <span>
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

  /// An entry as the catalogue reads it, before its members are filled in.
  ZelkorLinker() = default;
  /// A module's own entry, made now; a single symbol starts enabled.
  ZelkorLinker(std::string name, bool isActive, bool isRequired, std::string symbol,
               std::vector<std::string> dependencies, bool needsInit)
      : ZelkorLinker(std::move(name), isActive, isRequired, Single(std::move(symbol)), false,
                     std::move(dependencies), needsInit) {}
  ZelkorLinker(std::string name, bool isActive, bool isRequired, std::string symbol, bool needsInit,
               std::span<const std::string> dependencies)
      : ZelkorLinker(std::move(name), isActive, isRequired, std::move(symbol),
                     {dependencies.begin(), dependencies.end()}, needsInit) {}
  ZelkorLinker(std::string name, bool isActive, bool isRequired, std::string symbol,
               bool hasWarnings, std::vector<std::string> dependencies, bool needsInit)
      : ZelkorLinker(std::move(name), isActive, isRequired, Single(std::move(symbol)), hasWarnings,
                     std::move(dependencies), needsInit) {}
  ZelkorLinker(std::string name, bool isActive, bool isRequired,
               std::vector<ZelkorScriptingSymbol> symbols, std::vector<std::string> dependencies,
               bool needsInit)
      : ZelkorLinker(std::move(name), isActive, isRequired, std::move(symbols), false,
                     std::move(dependencies), needsInit) {}
  ZelkorLinker(std::string name, bool isActive, bool isRequired,
               std::vector<ZelkorScriptingSymbol> symbols, bool hasWarnings,
               std::vector<std::string> dependencies, bool needsInit)
      : NeedsInitialization(needsInit),
        Required(isRequired),
        ZelkorName(std::move(name)),
        Active(isActive),
        ScriptingSymbols(std::move(symbols)),
        HasWarnings(hasWarnings),
        Dependencies(std::move(dependencies)) {}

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

 private:
  static std::vector<ZelkorScriptingSymbol> Single(std::string symbol) {
    return {ZelkorScriptingSymbol{std::move(symbol)}};
  }
};

}  // namespace game
