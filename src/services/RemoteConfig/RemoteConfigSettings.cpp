/*
 * Completes the built-in defaults after the settings are read, adding one entry for each JSON file
 * in the defaults folder, with the file's name as its key.
 */
#include "services/RemoteConfig/RemoteConfigSettings.h"

namespace game {
namespace {

using engine::Resources;

RemoteConfigSettings::RC_DefaultsValue DefaultFrom(const engine::Json& json) {
  RemoteConfigSettings::RC_DefaultsValue value;
  if (json.IsInteger()) {
    ReadValue(value.IntValue, json, engine::ReadContext());
  } else {
    value.Type = RemoteConfigSettings::RC_DefaultsValueTypes::String;
    // Objects and other non-integer values are kept as JSON text, to be parsed when a model is
    // built.
    value.StringValue = json.IsString() ? json.AsString() : json.Dump();
  }
  return value;
}

}  // namespace

void RemoteConfigSettings::AfterRead() {
  if (DefaultsFolder.empty()) return;
  for (const std::string& key : Resources::List(DefaultsFolder, ".json")) {
    // An entry in the settings themselves wins over a file of the same name.
    if (DefaultsDictionary.ContainsKey(key)) continue;
    const auto json = Resources::ReadJson(DefaultsFolder + '/' + key + ".json");
    DefaultsDictionary.Add(key, DefaultFrom(json.value()));
  }
}

}  // namespace game
