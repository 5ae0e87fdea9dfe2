#pragma once

#include "engine/base/Log.h"
#include "engine/records/Record.h"

namespace engine {

/// The rules for the game's own files: an unknown member is a mistake, colours may be named, and
/// "@Name" or "@Name:Inner/Path" refers to a template or to an object in one.
class ContentContext : public ReadContext {
 public:
  bool RejectsUnknownMembers() const override { return true; }
  Color NamedColor(const Json& name) const override;
  Object& NamedObject(const Json& path) const override;

 protected:
  /// Throws DataError at `reference` if `path` leads nowhere.
  static Object& Follow(Object& start, std::string_view path, const Json& reference);
};

/// Runs a check of what was read from `json`, giving that place to a failure that has none.
template <class Check>
void CheckAt(const Json& json, Check&& check) {
  try {
    check();
  } catch (const DataError&) {
    throw;
  } catch (...) {
    json.Fail(CurrentExceptionMessage());
  }
}

}  // namespace engine
