#pragma once

#include <string>

#include "core/SerializableDictionary.h"
#include "engine/scenes/Settings.h"

namespace game {

/// The built-in value of every remote-configuration key. A key without one is never built.
struct RemoteConfigSettings final : engine::Settings {
  static constexpr auto kResourceName = "RemoteConfigSettings";

  enum class RC_DefaultsValueTypes { Int, String };

  struct RC_DefaultsValue {
    RC_DefaultsValueTypes Type = RC_DefaultsValueTypes::Int;
    int IntValue = 0;
    std::string StringValue;

    void ListFields(engine::FieldList& list) {
      list("Type", Type);
      list("IntValue", IntValue);
      list("StringValue", StringValue);
    }
  };
  using RemoteConfigDefaultsDictionary = SerializableDictionary<std::string, RC_DefaultsValue>;

  RemoteConfigDefaultsDictionary DefaultsDictionary;
  /// Each KEY.json in this folder of the assets gives that key's default, unless the dictionary
  /// does. So a model is written as the JSON that it is, not as one long escaped text.
  std::string DefaultsFolder;

  void ListFields(engine::FieldList& list) override {
    list("DefaultsDictionary", DefaultsDictionary);
    list("DefaultsFolder", DefaultsFolder);
  }
  void AfterRead() override;
};

}  // namespace game
