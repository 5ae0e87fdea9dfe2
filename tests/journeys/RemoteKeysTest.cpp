// Every remote key given values that no sound server sends: the game still starts, a level can be
// won, and the menu comes back. The keys are those whose defaults the game ships, so a new key is
// checked as soon as it has one.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/base/Files.h"
#include "journeys/Board.h"
#include "journeys/Journey.h"
#include "platform/desktop/Folders.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;
using driver::Player;
using engine::Json;

constexpr auto kVersionKey = "LAST_APP_VERSION";

/// Each leaf of `value`, at any depth, as `change` makes it.
Json EveryLeaf(const Json& value, const std::function<Json(const Json&)>& change) {
  if (value.IsArray()) {
    Json::Array items;
    for (const Json& item : value.AsArray()) items.push_back(EveryLeaf(item, change));
    return items;
  }
  if (value.IsObject()) {
    Json::Members members;
    for (const auto& [name, member] : value.AsObject()) {
      members.emplace_back(name, EveryLeaf(member, change));
    }
    return members;
  }
  return change(value);
}

/// Each array, at any depth, emptied.
Json NoArrays(const Json& value) {
  if (value.IsArray()) return Json::Array{};
  if (!value.IsObject()) return value;
  Json::Members members;
  for (const auto& [name, member] : value.AsObject()) members.emplace_back(name, NoArrays(member));
  return members;
}

struct Garbage {
  const char* name;
  /// From a key's shipped value, what the server sends in its place.
  std::function<Json(const Json&)> value;
};

const Garbage kGarbage[] = {
    {"MalformedText", [](const Json&) { return Json("{\"broken\": [1,"); }},
    {"EmptyText", [](const Json&) { return Json(""); }},
    {"Null", [](const Json&) { return Json(nullptr); }},
    {"ANumber", [](const Json&) { return Json(-1); }},
    {"AnArray",
     [](const Json&) {
       return Json(Json::Array{1, "two", Json::Array{}});
     }},
    {"NoMembers", [](const Json&) { return Json(Json::Members{}); }},
    {"EmptyArrays", NoArrays},
    {"NegativeLeaves",
     [](const Json& shipped) { return EveryLeaf(shipped, [](const Json&) { return Json(-7); }); }},
    {"ZeroLeaves",
     [](const Json& shipped) { return EveryLeaf(shipped, [](const Json&) { return Json(0); }); }},
    {"HugeLeaves",
     [](const Json& shipped) {
       return EveryLeaf(shipped, [](const Json& leaf) {
         return leaf.IsInteger() ? Json(std::int64_t{1} << 62) : Json(1e300);
       });
     }},
    {"NotANumber",
     [](const Json& shipped) {
       return EveryLeaf(shipped, [](const Json&) { return Json("NaN"); });
     }},
    {"WrongTypes",
     [](const Json& shipped) {
       return EveryLeaf(
           shipped, [](const Json& leaf) { return leaf.IsString() ? Json(12) : Json("twelve"); });
     }},
    {"NestedGarbage",
     [](const Json& shipped) {
       return EveryLeaf(shipped, [](const Json&) {
         return Json(Json::Members{{"a", Json::Array{Json::Array{Json::Members{}}, nullptr}}});
       });
     }},
};

/// Every key that the game ships a default for, with that default.
std::vector<std::pair<std::string, Json>> ShippedKeys() {
  std::vector<std::pair<std::string, Json>> keys;
  for (const auto& file :
       fs::directory_iterator(platform::ProgramFolder() / "assets/settings/remote")) {
    const std::string key = file.path().stem();
    keys.emplace_back(key, Json::Parse(engine::ReadWholeFile(file.path()).value(), key));
  }
  std::ranges::sort(keys, {}, &std::pair<std::string, Json>::first);
  return keys;
}

class RemoteKeysTest : public Journey, public testing::WithParamInterface<Garbage> {
 protected:
  /// Launches the game with these remote values; it must play a level through to the menu.
  void PlayWith(const Json& values) {
    SetDevice(Json(Json::Members{{"remoteConfig", values}}).Dump());
    // What the game says as it refuses the values, or the tables built from them, is its own
    // affair; here it only has to go on.
    for (const char* refusal : {"está mal!", "no son validos", "los datos de los torneos",
                                "INTERSTITIAL_CHECKS", "PuzzleParameters not found"}) {
      problems.Allow(refusal);
    }
    Launch([](Player& player) { WinALevelAndGoToTheMenu(player); });
  }
};

// Every key but the version, which decides whether the rest is taken at all: at once, or with
// REMOTE_KEYS_APART set, one launch for each key.
TEST_P(RemoteKeysTest, EveryKeyLeavesTheGamePlayable) {
  Json::Members values{{kVersionKey, 0}};
  const bool apart = std::getenv("REMOTE_KEYS_APART") != nullptr;
  for (const auto& [key, shipped] : ShippedKeys()) {
    if (key == kVersionKey) continue;
    if (!apart) {
      values.emplace_back(key, GetParam().value(shipped));
      continue;
    }
    SCOPED_TRACE(key);
    // Each from a first start of its own.
    setup.dataFolder = setup.dataFolder.parent_path() / ("data-" + key);
    PlayWith(Json::Members{{kVersionKey, 0}, {key, GetParam().value(shipped)}});
  }
  if (!apart) PlayWith(values);
}

// The same values for the version, along with a sound value of another key.
TEST_P(RemoteKeysTest, TheVersionKeyLeavesTheGamePlayable) {
  const Json shipped =
      Json::Parse(engine::ReadWholeFile(platform::ProgramFolder() / "assets/settings/remote" /
                                        fmt::format("{}.json", kVersionKey))
                      .value());
  PlayWith(Json::Members{{kVersionKey, GetParam().value(shipped)},
                         {"GAME_PLAY", Json::Members{{"HINT_LETTER_COST", 5}}}});
}

INSTANTIATE_TEST_SUITE_P(Garbage, RemoteKeysTest, testing::ValuesIn(kGarbage),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace journeys
