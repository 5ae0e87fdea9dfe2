/*
 * Splits a clip's address at its last colon and finds the object its path leads to, failing with
 * the address's own place otherwise.
 */
#include "engine/animation/Address.h"

namespace engine {

Address Address::Parse(const std::string& text, Place place) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos) return {"", text, place};
  return {text.substr(0, colon), text.substr(colon + 1), place};
}

Object& Address::Follow(Object& root) const {
  if (Object* found = root.Find(path)) return *found;
  Fail("unknown path \"" + path + '"');
}

}  // namespace engine
