/*
 * Turns a shared puzzle's three values into JSON text and back. Reading is all or nothing: members
 * are copied into a fresh value, and a member of the wrong kind, or text that does not parse,
 * gives an empty result instead of a partly filled one.
 */
#include "GameFlow/RadaLink/RadaLinkData.h"

#include <limits>

#include "engine/records/Json.h"

namespace game {
namespace {

using engine::Json;

/// A present member of another kind makes the whole text unreadable.
bool ReadText(const Json& object, std::string_view name, std::string& into) {
  const Json* member = object.Find(name);
  if (!member) return true;
  if (!member->IsString()) return false;
  into = member->AsString();
  return true;
}

}  // namespace

std::string RadaLinkData::ToJson() const {
  return Json(Json::Members{{"senderUsername", senderUsername},
                            {"puzzleSignature", puzzleSignature},
                            {"originalTime", originalTime}})
      .Dump();
}

std::optional<RadaLinkData> RadaLinkData::FromJson(std::string_view json) {
  try {
    const Json object = Json::Parse(json);
    if (!object.IsObject()) return std::nullopt;
    RadaLinkData data;
    if (!ReadText(object, "senderUsername", data.senderUsername) ||
        !ReadText(object, "puzzleSignature", data.puzzleSignature)) {
      return std::nullopt;
    }
    if (const Json* time = object.Find("originalTime")) {
      if (!time->IsInteger()) return std::nullopt;
      // Compared in 64 bits before the cast narrows it: 2147483648, one more than a 32-bit int
      // holds, is refused here instead of being changed into another number.
      const std::int64_t value = time->AsInteger();
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      data.originalTime = static_cast<int>(value);
    }
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace game
